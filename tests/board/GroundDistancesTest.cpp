#include "rules/GroundDistances.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>
#include <vector>

#include "board/GridHelpers.h"

namespace {

constexpr int UNREACHED = GroundDistances::UNREACHED;

// Ring after ring from the origin over the open points, on points alone: the walk as a player
// would count it.
std::vector<int> CountSteps(const HexShape& shape, int origin, const std::vector<uint8_t>& openAt) {
  std::vector<int> d(shape.Size(), UNREACHED);
  if (origin < 0) return d;
  d[size_t(origin)] = 0;
  std::vector<int> ring{origin};
  for (int step = 1; step <= GroundDistances::MAX_STEPS; ++step) {
    std::vector<int> next;
    for (int i : ring)
      for (HexPoint q : shape.Points()[size_t(i)].Neighbours())
        if (int j = shape.IndexOf(q); j >= 0 && openAt[size_t(j)] && d[size_t(j)] == UNREACHED) {
          d[size_t(j)] = step;
          next.push_back(j);
        }
    ring = next;
  }
  return d;
}

std::vector<uint8_t> FlagsInReach(GroundDistances& walk, int origin, const std::vector<uint8_t>& openAt) {
  std::vector<uint8_t> out;
  for (int i : walk.Reach(origin)) out.push_back(openAt[size_t(i)]);
  return out;
}

TEST(GroundDistancesTest, ReachHoldsThePointsWithinSixStepsOriginFirst) {
  auto shape = GridHelpers::BoardShape();
  GroundDistances walk(shape);
  // Well inside the grid, and at a corner where much of the round lies off it.
  for (HexPoint at : {HexPoint{7, 12}, HexPoint{0, 0}}) {
    const int origin = shape->IndexOf(at);
    const std::vector<int> reach = walk.Reach(origin);
    std::set<int> expected;
    for (HexPoint p : shape->Points())
      if (HexPoint::Distance(p, at) <= GroundDistances::MAX_STEPS) expected.insert(shape->IndexOf(p));
    ASSERT_FALSE(reach.empty());
    EXPECT_EQ(reach.front(), origin);
    EXPECT_EQ(reach.size(), expected.size()) << at.ToString();
    EXPECT_EQ(std::set<int>(reach.begin(), reach.end()), expected) << at.ToString();
  }
  EXPECT_EQ(walk.Reach(shape->IndexOf({7, 12})).size(), 127u);
}

TEST(GroundDistancesTest, FirstWalkReportsEveryPointAndAnUnchangedBoardIsNotWalkedAgain) {
  auto shape = GridHelpers::BoardShape();
  GroundDistances walk(shape);
  const int origin = shape->IndexOf({9, 8});
  std::vector<uint8_t> openAt(shape->Size(), 1);
  EXPECT_EQ(walk.Update(origin, FlagsInReach(walk, origin, openAt)).size(), shape->Size());
  EXPECT_EQ(walk.Distances(), CountSteps(*shape, origin, openAt));
  EXPECT_TRUE(walk.Update(origin, FlagsInReach(walk, origin, openAt)).empty());
  // A closed point beyond reach changes nothing either; one inside does.
  openAt[size_t(shape->IndexOf({20, 8}))] = 0;
  EXPECT_TRUE(walk.Update(origin, FlagsInReach(walk, origin, openAt)).empty());
  // Closing the point beside the origin puts everything straight behind it one step farther,
  // and the last of them out of reach.
  openAt[size_t(shape->IndexOf({10, 8}))] = 0;
  const std::vector<int> changed = walk.Update(origin, FlagsInReach(walk, origin, openAt));
  std::vector<int> behind;
  for (int x = 10; x <= 15; ++x) behind.push_back(shape->IndexOf({x, 8}));
  EXPECT_EQ(std::set<int>(changed.begin(), changed.end()), std::set<int>(behind.begin(), behind.end()));
  EXPECT_EQ(walk.Distance(shape->IndexOf({10, 8})), UNREACHED);
  EXPECT_EQ(walk.Distance(shape->IndexOf({11, 8})), 3);
  EXPECT_EQ(walk.Distance(shape->IndexOf({15, 8})), UNREACHED);
  // Without an origin everything reads unreached, and saying so twice changes nothing.
  EXPECT_FALSE(walk.Clear().empty());
  EXPECT_EQ(walk.Distances(), std::vector<int>(shape->Size(), UNREACHED));
  EXPECT_TRUE(walk.Clear().empty());
}

// Long random sequences of boards that change a little between walks, as monsters move, tiles
// drown and the hero steps: every walk must equal a fresh count, and the reported changes, applied
// to a copy of the previous distances, must give exactly the new ones.
TEST(GroundDistancesTest, EveryWalkEqualsAFreshCountAndReportsExactlyWhatChanged) {
  auto shape = GridHelpers::BoardShape();
  const unsigned n = unsigned(shape->Size());
  std::mt19937 gen(2027);
  for (int density : {35, 65, 90}) {
    GroundDistances walk(shape);
    std::vector<int> mirror(shape->Size(), -1);
    std::vector<uint8_t> openAt(shape->Size());
    for (auto& f : openAt) f = int(gen() % 100) < density;
    int origin = shape->IndexOf({7, 12});
    for (int round = 0; round < 400; ++round) {
      const int roll = int(gen() % 100);
      if (roll < 15) {
        origin = int(gen() % n);
      } else if (roll < 20) {
        origin = -1;
      } else if (origin < 0) {
        origin = shape->IndexOf({7, 12});
      }
      const int flips = int(gen() % 4);
      for (int f = 0; f < flips; ++f) openAt[gen() % n] ^= 1;

      const std::vector<int> before = walk.Distances();
      const std::vector<int> changed =
          origin < 0 ? walk.Clear() : walk.Update(origin, FlagsInReach(walk, origin, openAt));
      ASSERT_EQ(walk.Distances(), CountSteps(*shape, origin, openAt)) << "density " << density << " round " << round;
      ASSERT_EQ(std::set<int>(changed.begin(), changed.end()).size(), changed.size());
      for (int i : changed) mirror[size_t(i)] = walk.Distance(i);
      ASSERT_EQ(mirror, walk.Distances()) << "density " << density << " round " << round;
      if (round > 0) {
        for (int i : changed) ASSERT_NE(before[size_t(i)], walk.Distance(i)) << "reported unchanged index " << i;
      }
    }
  }
}

}  // namespace
