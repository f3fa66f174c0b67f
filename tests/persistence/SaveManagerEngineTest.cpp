/*
 * Runs the save store under a real Engine, where stepping frames, not a direct Tick, makes a
 * change reach the disk. The tests read the main integer file themselves, since SaveManager would
 * answer from memory.
 */
#include <gtest/gtest.h>

#include "SaveStoreFixture.h"
#include "foundation/PersistentGameController.h"
#include "persistence/SaveFile.h"
#include "platform/Engine.h"
#include "platform/Session.h"

#ifndef WELKO_TOUCH_BUILD
namespace {

class SaveStoreInEngine : public SaveStoreFixture {
 protected:
  void SetUp() override {
    SaveStoreFixture::SetUp();
    Engine::RegisterScene("save-a", [] {});
    Engine::RegisterScene("save-b", [] {});
    engine = std::make_unique<Engine>();
    // A scene has to be loaded for the frames to run in.
    engine->LoadSceneNow("save-a");
  }
  // The engine goes first, while the fixture's store is still set up.
  void TearDown() override {
    engine.reset();
    SaveStoreFixture::TearDown();
  }

  // Gives -999 for a file that cannot be read or decoded, -1 for a key not yet written.
  int StoredOnDisk(const std::string& key) {
    SaveFile::IntTable table;
    std::string error;
    auto bytes = Files::ReadAll(SaveManager::GetIntsPath(0));
    if (!bytes || !SaveFile::DecodeInts(*bytes, table, error)) return -999;
    const int32_t* v = table.Find(key);
    return v ? *v : -1;
  }

  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine->Step(1.0 / 60.0);
  }

  std::unique_ptr<Engine> engine;
};

// 20 frames are a third of a second, too short for the save delay; 40 are two thirds, which is
// enough.
TEST_F(SaveStoreInEngine, TheAnchorWritesAChangeWithinASecondAcrossSceneLoads) {
  SaveManager::SetInt("numWins", 4);
  ASSERT_TRUE(PersistentGameController::HasPrivateInstance());
  Frames(20);
  EXPECT_EQ(StoredOnDisk("numWins"), -1);
  Frames(20);
  EXPECT_EQ(StoredOnDisk("numWins"), 4);

  engine->LoadScene("save-b");
  Frames(2);
  SaveManager::SetInt("numWins", 5);
  Frames(60);
  EXPECT_EQ(StoredOnDisk("numWins"), 5);
  EXPECT_EQ(engine->FindObjectsOfType<PersistentGameController>().size(), 1u);
}

// One frame is far below the delay, so the write comes from Quit.
TEST_F(SaveStoreInEngine, QuittingWritesAHeldBackChange) {
  SaveManager::SetInt("numLosses", 2);
  Frames(1);
  engine->Quit();
  EXPECT_EQ(StoredOnDisk("numLosses"), 2);
  EXPECT_FALSE(SaveManager::SaveWaiting());
}

}  // namespace
#endif
