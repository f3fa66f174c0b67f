/*
 * Checks how the stored interface percentage turns into the scale that is drawn. Each shape case
 * sets a window size on the fixture's engine, picks a percentage and reads back the scale and the
 * screen's half sizes.
 */
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "foundation/InterfaceScale.h"

namespace {

class InterfaceScaleTest : public EngineFixture {};

TEST_F(InterfaceScaleTest, OnlyTheThreeChoicesAreTakenAndTheRestReadsAsTheDefault) {
  for (int stored : {100, 125, 150}) EXPECT_EQ(InterfaceScale::FromStored(stored), stored);
  for (int stored : {0, -150, 99, 101, 137, 200, 15000}) EXPECT_EQ(InterfaceScale::FromStored(stored), 100) << stored;
  // 137 is not rounded to a neighbouring choice; it falls back to 100.
  InterfaceScale::SetPercent(137);
  EXPECT_EQ(InterfaceScale::Percent(), 100);
}

// The scale drawn is the choice on every shape from 4:3 to 21:9 and a phone's; only a window
// narrower than 4:3 draws less, keeping 640 units across. The screen's edges follow it.
TEST_F(InterfaceScaleTest, TheChoiceIsDrawnFromFourByThreeToTwentyOneByNine) {
  // At 720 x 720 the screen is 720 units wide, so 720 / 640 = 1.125 caps the 150 choice. At 400 x
  // 720 that cap would be 0.625, but the scale stops at 1.
  struct Case {
    int w, h, percent;
    float drawn;
  } cases[] = {{1280, 720, 100, 1.f},    {1280, 720, 125, 1.25f}, {1280, 720, 150, 1.5f},
               {1024, 768, 150, 1.5f},   {1024, 768, 125, 1.25f}, {1720, 720, 150, 1.5f},
               {2560, 1080, 150, 1.5f},  {844, 390, 150, 1.5f},   {844, 390, 125, 1.25f},
               {720, 720, 150, 1.125f},  {720, 720, 100, 1.f},    {400, 720, 150, 1.f}};
  for (const Case& c : cases) {
    engine.screenWidth = c.w;
    engine.screenHeight = c.h;
    InterfaceScale::SetPercent(c.percent);
    const std::string what = std::to_string(c.w) + "x" + std::to_string(c.h) + " at " + std::to_string(c.percent);
    EXPECT_NEAR(InterfaceScale::Factor(), c.drawn, 1e-4f) << what;
    EXPECT_NEAR(InterfaceScale::HalfHeight(), 360.f / c.drawn, 1e-2f) << what;
    EXPECT_NEAR(InterfaceScale::HalfWidth(), 360.f / c.drawn * float(c.w) / float(c.h), 1e-2f) << what;
    // At 400 x 720 HalfWidth() is 200, yet the layout still gets 320.
    EXPECT_GE(InterfaceScale::LayoutHalfWidth(), 320.f - 1e-2f) << what;
  }
}

}  // namespace
