/*
 * Pins down the arithmetic of hex coordinates and the mapping between steps and named directions.
 * Fixed tables give exact answers, while the laws are tried on combinations of sample points, so
 * an error that depends on sign or position shows up. The later tests tie Direction values to
 * steps and back, including values that have no step.
 */
#include <gtest/gtest.h>

#include <unordered_set>
#include <vector>

#include "platform/hex/HexPoint.h"

namespace {

// Mixed signs and zeros matter here, because distance treats offsets of equal and of opposite sign
// differently.
const std::vector<HexPoint> SAMPLE_POINTS = {{0, 0},  {7, 12}, {9, 8},   {-6, 12}, {19, 13},
                                             {-7, 13}, {1, -1}, {-3, 25}, {25, 0},  {-12, 25}};

// The offset is (2, -4). With opposite signs the diagonal steps cover both axes at once, so the
// distance is the larger part, 4, and not the sum, 6.
TEST(HexPoint, DistanceBetweenBoardCentreAndHeroStartIsFour) {
  EXPECT_EQ(HexPoint::Distance({7, 12}, {9, 8}), 4);
  EXPECT_EQ(HexPoint(9, 8).DistanceTo({7, 12}), 4);
}

TEST(HexPoint, DistanceTable) {
  struct Case {
    HexPoint a, b;
    int distance;
  };
  // Offsets of equal sign add up, as (3, 4) gives 7, while opposite signs overlap, as (2, -2)
  // gives 2.
  const Case cases[] = {
      {{0, 0}, {0, 0}, 0},  {{0, 0}, {1, 0}, 1},  {{0, 0}, {1, -1}, 1}, {{0, 0}, {1, 1}, 2},
      {{0, 0}, {-1, -1}, 2}, {{0, 0}, {2, -2}, 2}, {{0, 0}, {3, 4}, 7},  {{-6, 12}, {19, 12}, 25},
  };
  for (const Case& c : cases) EXPECT_EQ(HexPoint::Distance(c.a, c.b), c.distance) << c.a.ToString() << c.b.ToString();
}

TEST(HexPoint, LawsHoldForEveryPairOfSamplePoints) {
  for (HexPoint a : SAMPLE_POINTS) {
    EXPECT_EQ(-(-a), a);
    EXPECT_EQ(a + (-a), HexPoint::Zero());
    EXPECT_EQ(HexPoint::Distance(a, a), 0);
    for (HexPoint b : SAMPLE_POINTS) {
      EXPECT_EQ(HexPoint::Distance(a, b), HexPoint::Distance(b, a));
      EXPECT_EQ((a + b) - b, a);
      EXPECT_EQ(a - b, -(b - a));
      // Distance does not depend on where the pair sits.
      EXPECT_EQ(HexPoint::Distance(a, b), HexPoint::Distance(a - b, HexPoint::Zero()));
      // The triangle inequality: a detour through b is never shorter than the direct way from a to
      // c.
      for (HexPoint c : SAMPLE_POINTS)
        EXPECT_LE(HexPoint::Distance(a, c), HexPoint::Distance(a, b) + HexPoint::Distance(b, c));
    }
  }
}

TEST(HexPoint, NeighboursComeRightThenCounterClockwise) {
  const std::array<HexPoint, 6> expected{{{1, 0}, {0, 1}, {-1, 1}, {-1, 0}, {0, -1}, {1, -1}}};
  EXPECT_EQ(HexPoint::NeighbourSteps(), expected);
  auto around = HexPoint(7, 12).Neighbours();
  for (size_t i = 0; i < 6; ++i) {
    EXPECT_EQ(around[i], HexPoint(7, 12) + expected[i]);
    EXPECT_EQ(HexPoint::Distance(around[i], {7, 12}), 1);
    // Consecutive neighbours touch each other: the order goes round, not across.
    EXPECT_EQ(HexPoint::Distance(around[i], around[(i + 1) % 6]), 1);
  }
}

TEST(HexPoint, MultiplyingAStepWalksThatManyCells) {
  EXPECT_EQ(HexPoint(1, -1) * 3, HexPoint(3, -3));
  EXPECT_EQ(HexPoint::Distance(HexPoint(-1, 1) * 5, HexPoint::Zero()), 5);
}

TEST(HexPoint, ExtremeValuesWrapInsteadOfOverflowing) {
  HexPoint big(INT32_MAX, INT32_MIN);
  // Both coordinates wrap: INT32_MAX + 1 becomes INT32_MIN, and INT32_MIN - 1 becomes INT32_MAX.
  EXPECT_EQ(big + HexPoint(1, -1), HexPoint(INT32_MIN, INT32_MAX));
  // INT32_MIN has no positive counterpart in 32 bits, so its negation is itself.
  EXPECT_EQ(-HexPoint(INT32_MIN, 0), HexPoint(INT32_MIN, 0));
  // Distance saturates where addition wraps. The true value, 8589934590, does not fit, and a
  // wrapped one could come out small or negative.
  EXPECT_EQ(HexPoint::Distance({INT32_MIN, INT32_MIN}, {INT32_MAX, INT32_MAX}), INT32_MAX);
}

TEST(HexPoint, HashKeepsDistinctPointsApart) {
  std::unordered_set<HexPoint> set;
  for (int y = -20; y < 20; ++y)
    for (int x = -20; x < 20; ++x) set.insert({x, y});
  // 40 x 40 points: a set that took two different points for equal would hold fewer. The upper
  // bound 20 is excluded, so (20, 0) must be absent.
  EXPECT_EQ(set.size(), 1600u);
  EXPECT_EQ(set.count({-20, 19}), 1u);
  EXPECT_EQ(set.count({20, 0}), 0u);
  // Equal points must hash alike however they were computed, or lookups in the set would miss
  // them.
  EXPECT_EQ(std::hash<HexPoint>{}({3, 4}), std::hash<HexPoint>{}(HexPoint(1, 1) + HexPoint(2, 3)));
}

TEST(HexPoint, TextFormShowsBothCoordinates) {
  EXPECT_EQ(HexPoint(-7, 13).ToString(), "(-7, 13)");
}

TEST(Direction, StepsOfDirections) {
  struct Case {
    Direction dir;
    HexPoint step;
  };
  // The last six rows have no single-cell step on this grid, vertical directions and values
  // outside the enumeration among them. They must yield the zero step.
  const Case cases[] = {
      {Direction::Right, {1, 0}},     {Direction::UpRight, {0, 1}},    {Direction::UpLeft, {-1, 1}},
      {Direction::Left, {-1, 0}},     {Direction::DownLeft, {0, -1}},  {Direction::DownRight, {1, -1}},
      {Direction::Up, {0, 0}},        {Direction::Down, {0, 0}},       {Direction::None, {0, 0}},
      {static_cast<Direction>(2), {0, 0}}, {static_cast<Direction>(9), {0, 0}}, {static_cast<Direction>(-1), {0, 0}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(HexPoint::Step(c.dir), c.step) << DirectionName(c.dir);
}

TEST(Direction, DirectionOfAStepIsTheInverse) {
  for (Direction d : kMainDirections)
    EXPECT_EQ(HexPoint::DirectionOf(HexPoint::Step(d)), d);
  // Only a step of exactly one cell has a direction. (2, 0) points right but is too long, and (1,
  // 1) is two cells away.
  EXPECT_EQ(HexPoint::DirectionOf({0, 0}), Direction::None);
  EXPECT_EQ(HexPoint::DirectionOf({2, 0}), Direction::None);
  EXPECT_EQ(HexPoint::DirectionOf({1, 1}), Direction::None);
}

TEST(Direction, MainDirectionsGoClockwiseFromRightAndTheirStepsAreFresh) {
  const std::vector<Direction> expected{Direction::Right, Direction::DownRight, Direction::DownLeft,
                                        Direction::Left,  Direction::UpLeft,    Direction::UpRight};
  EXPECT_EQ(std::vector<Direction>(kMainDirections.begin(), kMainDirections.end()), expected);

  const std::vector<HexPoint> steps{{1, 0}, {1, -1}, {0, -1}, {-1, 0}, {-1, 1}, {0, 1}};
  auto first = HexPoint::MainSteps();
  EXPECT_EQ(first, steps);
  // Emptying the returned list must not reach the next caller, so each call has to give a full
  // list of its own.
  first.clear();
  EXPECT_EQ(HexPoint::MainSteps(), steps);
}

TEST(Direction, DirectionNamesMatchTheEnumeration) {
  EXPECT_EQ(DirectionName(Direction::DownLeft), "DownLeft");
  EXPECT_EQ(DirectionName(Direction::Right), "Right");
  // A value without a name is shown as its number, so a log line still tells which one it was.
  EXPECT_EQ(DirectionName(static_cast<Direction>(4)), "4");
  EXPECT_EQ(static_cast<int32_t>(Direction::Right), 11);
  EXPECT_EQ(static_cast<int32_t>(Direction::DownRight), 5);
}

}  // namespace
