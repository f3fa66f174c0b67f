// The controller's geometry: a stick's angle to the nearest of the six directions, the D-pad's
// arms to a direction, and a step from one lit target to the next.
#include <gtest/gtest.h>

#include <vector>

#include "core/PadControl.h"

namespace {
struct StickCase {
  float x, y;
  Direction want;
};

TEST(PadControlTest, TheStickPicksTheNearestOfTheSixDirections) {
  const StickCase cases[] = {
      {1, 0, Direction::Right},          {0.9f, 0.45f, Direction::Right},   // 26.6 degrees
      {0.8f, 0.6f, Direction::UpRight},  {0.5f, 0.87f, Direction::UpRight}, // 36.9, 60
      {0, 1, Direction::UpRight},        {-0.05f, 1, Direction::UpLeft},    // straight up: the right one
      {-0.5f, 0.87f, Direction::UpLeft}, {-1, 0.1f, Direction::Left},
      {-1, -0.1f, Direction::Left},      {-0.5f, -0.87f, Direction::DownLeft},
      {0, -1, Direction::DownRight},     {-0.05f, -1, Direction::DownLeft},
      {0.6f, -0.8f, Direction::DownRight}, {0.9f, -0.45f, Direction::Right},
      {0.3f, 0.3f, Direction::None},     {0, 0, Direction::None},
  };
  for (const StickCase& c : cases)
    EXPECT_EQ(PadControl::StickDirection(c.x, c.y, PadControl::STICK_PRESS), c.want)
        << c.x << ", " << c.y << " gave " << DirectionName(PadControl::StickDirection(c.x, c.y, 0.5f));
}

struct DpadCase {
  bool up, down, left, right;
  Direction previous, want;
};

TEST(PadControlTest, TheDpadGoesSidewaysAloneAndDiagonallyWithUpOrDown) {
  const Direction none = Direction::None;
  const DpadCase cases[] = {
      {false, false, true, false, none, Direction::Left},
      {false, false, false, true, none, Direction::Right},
      {true, false, true, false, none, Direction::UpLeft},
      {true, false, false, true, Direction::Left, Direction::UpRight},
      {false, true, true, false, none, Direction::DownLeft},
      {false, true, false, true, none, Direction::DownRight},
      // Up or Down alone keep to the side of the last choice, the right one by default.
      {true, false, false, false, none, Direction::UpRight},
      {true, false, false, false, Direction::Left, Direction::UpLeft},
      {false, true, false, false, Direction::UpLeft, Direction::DownLeft},
      {false, true, false, false, Direction::UpRight, Direction::DownRight},
      {true, false, false, false, Direction::DownRight, Direction::UpRight},
      // Opposite arms cancel.
      {false, false, true, true, none, none},
      {true, true, false, false, none, none},
      {true, true, true, false, none, Direction::Left},
  };
  for (const DpadCase& c : cases)
    EXPECT_EQ(PadControl::DpadDirection(c.up, c.down, c.left, c.right, c.previous), c.want)
        << c.up << c.down << c.left << c.right << " after " << DirectionName(c.previous);
}

TEST(PadControlTest, AStepReachesTheNearestLitTargetThatWay) {
  // Dash's targets round a hero at (9, 8): one and two tiles out in five directions.
  const std::vector<HexPoint> lit{{9, 6}, {11, 6}, {9, 7}, {10, 7}, {7, 8}, {8, 8}, {10, 8}, {11, 8}, {9, 9}};
  auto at = [&](HexPoint from, Direction d) -> HexPoint {
    int i = PadControl::StepIndex(from, lit, d);
    return i < 0 ? HexPoint{-1, -1} : lit[size_t(i)];
  };
  EXPECT_EQ(at({9, 8}, Direction::Right), (HexPoint{10, 8}));
  EXPECT_EQ(at({10, 8}, Direction::Right), (HexPoint{11, 8}));
  EXPECT_EQ(at({11, 8}, Direction::Right), (HexPoint{-1, -1}));
  EXPECT_EQ(at({9, 8}, Direction::DownLeft), (HexPoint{9, 7}));
  EXPECT_EQ(at({9, 7}, Direction::DownLeft), (HexPoint{9, 6}));
  EXPECT_EQ(at({9, 8}, Direction::UpRight), (HexPoint{9, 9}));
  // Nothing lit straight up-left: the nearest within 60 degrees of it.
  EXPECT_EQ(at({9, 8}, Direction::UpLeft), (HexPoint{8, 8}));
  // Back again from the far end.
  EXPECT_EQ(at({11, 8}, Direction::Left), (HexPoint{10, 8}));
  EXPECT_EQ(PadControl::StepIndex({0, 0}, {}, Direction::Right), -1);
}

TEST(PadControlTest, FaceButtonsShouldersAndTriggersAimTheFiveSlots) {
  EXPECT_EQ(PadControl::SpellSlotOf(ControllerButton::West), 0);
  EXPECT_EQ(PadControl::SpellSlotOf(ControllerButton::North), 1);
  EXPECT_EQ(PadControl::SpellSlotOf(ControllerButton::LeftShoulder), 2);
  EXPECT_EQ(PadControl::SpellSlotOf(ControllerButton::RightShoulder), 3);
  EXPECT_EQ(PadControl::SpellSlotOf(ControllerButton::LeftTrigger), 4);
  EXPECT_EQ(PadControl::SpellSlotOf(ControllerButton::RightTrigger), 4);
  for (ControllerButton b : {ControllerButton::South, ControllerButton::East, ControllerButton::Start,
                             ControllerButton::Back, ControllerButton::DpadUp})
    EXPECT_EQ(PadControl::SpellSlotOf(b), -1) << ControllerButtonLabel(b);
}
}  // namespace
