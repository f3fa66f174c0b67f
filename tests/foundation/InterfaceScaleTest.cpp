#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "foundation/InterfaceScale.h"

namespace {

class InterfaceScaleTest : public EngineFixture {};

TEST_F(InterfaceScaleTest, OnlyTheThreeChoicesAreTakenAndTheRestReadsAsTheDefault) {
  for (int stored : {100, 125, 150}) EXPECT_EQ(InterfaceScale::FromStored(stored), stored);
  for (int stored : {0, -150, 99, 101, 137, 200, 15000}) EXPECT_EQ(InterfaceScale::FromStored(stored), 100) << stored;
  InterfaceScale::SetPercent(137);
  EXPECT_EQ(InterfaceScale::Percent(), 100);
}

// The scale drawn never leaves fewer than 960 units across (a 4:3 screen at 100 %), and never less
// than 100 %; the screen's edges follow it.
TEST_F(InterfaceScaleTest, TheScaleDrawnLeavesAFourByThreeScreensWidth) {
  struct Case {
    int w, h, percent;
    float drawn;
  } cases[] = {{1280, 720, 100, 1.f},   {1280, 720, 125, 1.25f}, {1280, 720, 150, 4.f / 3},
               {960, 720, 150, 1.f},    {1024, 768, 125, 1.f},   {1680, 720, 150, 1.5f},
               {2560, 1080, 150, 1.5f}, {844, 390, 150, 1.5f},   {844, 390, 125, 1.25f},
               {720, 720, 150, 1.f}};
  for (const Case& c : cases) {
    engine.screenWidth = c.w;
    engine.screenHeight = c.h;
    InterfaceScale::SetPercent(c.percent);
    const std::string what = std::to_string(c.w) + "x" + std::to_string(c.h) + " at " + std::to_string(c.percent);
    EXPECT_NEAR(InterfaceScale::Factor(), c.drawn, 1e-4f) << what;
    EXPECT_NEAR(InterfaceScale::HalfHeight(), 360.f / c.drawn, 1e-2f) << what;
    EXPECT_NEAR(InterfaceScale::HalfWidth(), 360.f / c.drawn * float(c.w) / float(c.h), 1e-2f) << what;
    if (float(c.w) / float(c.h) >= 4.f / 3) {
      EXPECT_GE(2 * InterfaceScale::HalfWidth(), 960.f - 1e-2f) << what;
    }
    EXPECT_GE(InterfaceScale::LayoutHalfWidth(), 480.f - 1e-2f) << what;
  }
}

}  // namespace
