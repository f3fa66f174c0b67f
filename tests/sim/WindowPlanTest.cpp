#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <string>
#include <vector>

#include "sim/AppCommon.h"
#include "platform/Display.h"
#include "platform/Files.h"
#include "platform/StoredSettings.h"
#include "platform/Session.h"

namespace {
// A data folder of the test's own, so the stored settings start empty.
class WindowPlanTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = ::testing::TempDir() + "welko-window-XXXXXX";
    std::vector<char> buf(pattern.begin(), pattern.end());
    buf.push_back('\0');
    ASSERT_NE(::mkdtemp(buf.data()), nullptr);
    dir_ = buf.data();
    Files::SetDataFolder(dir_);
    StoredSettings::Reload();
  }
  void TearDown() override {
    Display::Get().SetFullscreen(false);
    Files::SetDataFolder("");
    StoredSettings::Reload();
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
  }
  Session session_;
  std::string dir_;
};
}  // namespace

TEST_F(WindowPlanTest, TheStoredFullScreenChoiceSurvivesARestartAndAFlagOverridesItOnce) {
  EXPECT_FALSE(App::PlanWindow(std::nullopt).fullscreen);
  // F11 and Alt+Enter take this road, and so does the settings' Apply.
  Display::ToggleFullscreenRemembered();
  EXPECT_TRUE(Display::Get().IsFullscreen());
  // A restart: the settings are read back from the disk.
  StoredSettings::Reload();
  EXPECT_TRUE(App::PlanWindow(std::nullopt).fullscreen);
  EXPECT_FALSE(App::PlanWindow(false).fullscreen);  // --windowed, this run only
  EXPECT_TRUE(App::PlanWindow(std::nullopt).fullscreen);
  Display::ToggleFullscreenRemembered();
  StoredSettings::Reload();
  EXPECT_FALSE(App::PlanWindow(std::nullopt).fullscreen);
  EXPECT_TRUE(App::PlanWindow(true).fullscreen);  // --fullscreen
}

TEST_F(WindowPlanTest, AStoredSizeIsUsedWhenItIsReasonable) {
  struct Case {
    int w, h;
    int plannedW, plannedH;  // 0 x 0: fit the desktop
  };
  const Case cases[] = {{1600, 900, 1600, 900}, {0, 0, 0, 0}, {100, 100, 0, 0}, {99999, 720, 0, 0}};
  for (const Case& c : cases) {
    StoredSettings::SetInt(Display::KEY_WIDTH, c.w);
    StoredSettings::SetInt(Display::KEY_HEIGHT, c.h);
    App::WindowPlan plan = App::PlanWindow(std::nullopt);
    EXPECT_EQ(plan.width, c.plannedW) << c.w << "x" << c.h;
    EXPECT_EQ(plan.height, c.plannedH) << c.w << "x" << c.h;
  }
}

TEST(FirstWindowSizeTest, EightyPerCentOfTheDesktopHeightAtSixteenByNine) {
  struct Case {
    int dw, dh, w, h;
  };
  const Case cases[] = {
      {1920, 1080, 1536, 864},  // a full-HD desktop
      {3840, 2160, 3072, 1728}, // a 4K desktop: the window scales with it
      {1280, 1024, 1152, 648},  // narrower than 16:9: held to 90 % of the width
      {800, 480, 682, 384},
      {640, 400, 640, 360},     // never below 640 x 360
      {0, 0, 1280, 720},        // unknown desktop
  };
  for (const Case& c : cases) {
    auto [w, h] = Display::FirstWindowSize(c.dw, c.dh);
    EXPECT_EQ(w, c.w) << c.dw << "x" << c.dh;
    EXPECT_EQ(h, c.h) << c.dw << "x" << c.dh;
  }
}
