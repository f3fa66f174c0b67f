// A save file found damaged when the game starts is told to the player on the first screen, not
// only written to the log: the notice shows what was restored and where the damaged copy is.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "persistence/ErrorHandler.h"
#include "persistence/SaveManager.h"
#include "platform/Engine.h"
#include "platform/Files.h"
#include "platform/Session.h"
#include "platform/StoredSettings.h"
#include "sim/AppCommon.h"

TEST(SaveNotice, ADamagedSaveFileIsToldOnTheFirstScreen) {
  if (SaveManager::IsMobileBuild()) GTEST_SKIP() << "the touch build keeps no save files";
  char pattern[] = "/tmp/welko-notice-XXXXXX";
  ASSERT_NE(mkdtemp(pattern), nullptr);
  const std::string dir = pattern;
  {
    Session session;
    Files::SetDataFolder(dir, true);
    StoredSettings::Reload();
    SaveManager::Reload();
    // Saved once (the day's pair is written beside the main pair), then the main file cut short
    // in its last record, as a crash of the disk might leave it.
    SaveManager::SetInt("noticeFirst", 1);
    SaveManager::SetInt("noticeSecond", 2);
    SaveManager::SetInt("noticeThird", 3);
    SaveManager::SaveGame(true);
    const std::string main = SaveManager::GetIntsPath(0);
    std::vector<char> bytes;
    {
      std::ifstream in(main, std::ios::binary);
      bytes.assign(std::istreambuf_iterator<char>(in), {});
    }
    ASSERT_GT(bytes.size(), 16u);
    bytes.resize(bytes.size() - 3);
    std::ofstream(main, std::ios::binary | std::ios::trunc).write(bytes.data(), std::streamsize(bytes.size()));
    SaveManager::Reload();

    Engine engine;
    App::RegisterContent(App::NoReplays());
    engine.LoadSceneNow(App::FIRST_SCENE);
    for (int i = 0; i < 3; ++i) engine.Step(1.0 / 60);
    const std::vector<ErrorHandler*> handlers = engine.FindObjectsOfType<ErrorHandler>();
    ASSERT_EQ(handlers.size(), 1u);
    EXPECT_TRUE(handlers[0]->NoticeShown());
    EXPECT_NE(handlers[0]->ShownText().find(".damaged-"), std::string::npos) << handlers[0]->ShownText();
    EXPECT_EQ(SaveManager::GetInt("noticeThird", 0), 3);
    SaveManager::Reload();
    StoredSettings::Reload();
    Files::SetDataFolder("");
  }
  std::error_code ec;
  std::filesystem::remove_all(dir, ec);
}
