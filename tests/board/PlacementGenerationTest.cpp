// The placement match draws its start from the rank-0 lists plus the stored rank's league, and
// its first two monsters wait awake on the ring three steps from the hero, like any match's; no
// other monster starts that near. (So a placement island from rank 1 holds 28 monsters, 6 water
// squids and 5 pillars, and two Lord Vargas on that ring are bad luck, not a fault.)
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <sstream>
#include <string>

#include "sim/SimCommandGroups.h"
#include "sim/SimJson.h"
#include "sim/SimProgram.h"

namespace {

int HexDistance(int dx, int dy) { return std::max({std::abs(dx), std::abs(dy), std::abs(dx + dy)}); }

TEST(PlacementGenerationTest, TheStartFollowsTheRankZeroListsAndTheRing) {
  SimCommandGroups::RegisterAll();
  struct Case {
    int storedRank;
    int land;     // monsters on the island: rank 0's 28, plus the league's
    int squids;   // water squids: rank 0's 6, plus the league's
  };
  // Bronze adds nothing; Gold adds 30 on land and 3 in the water.
  const Case cases[] = {{1, 28, 6}, {12, 58, 9}};
  for (const Case& c : cases) {
    for (int seed : {1, 2, 3, 4, 5}) {
      std::istringstream in("store int currentRank " + std::to_string(c.storedRank) + "\nseed " + std::to_string(seed) +
                            "\nscene game placement\ndump\n");
      std::ostringstream out, err;
      ASSERT_EQ(SimProgram::Main({"-"}, in, out, err), 0) << err.str();
      std::string text = out.str();
      auto dump = SimJson::Parse(text.substr(text.rfind("{\"frame\"")));
      ASSERT_TRUE(dump) << text;
      ASSERT_EQ(dump->At("/mode")->AsString(), "Placement");
      const SimJson* hero = dump->At("/hero");
      const int hx = int(hero->At("/x")->AsInt()), hy = int(hero->At("/y")->AsInt());
      int land = 0, squids = 0, pillars = 0, awake = 0;
      for (const SimJson& a : dump->At("/actors")->Items()) {
        const std::string type = a.At("/type")->AsString();
        if (type == "Welko") continue;
        if (type == "Pillar") {
          ++pillars;
          continue;
        }
        if (type == "WaterSquid") {
          ++squids;
          continue;
        }
        ++land;
        const int d = HexDistance(int(a.At("/x")->AsInt()) - hx, int(a.At("/y")->AsInt()) - hy);
        EXPECT_GE(d, 3) << "seed " << seed;
        const bool isAwake = a.At("/state")->AsString() != "Sleeping";
        if (isAwake) ++awake;
        EXPECT_EQ(isAwake, d == 3) << type << " seed " << seed;
      }
      EXPECT_EQ(land, c.land) << "rank " << c.storedRank << " seed " << seed;
      EXPECT_EQ(squids, c.squids) << "rank " << c.storedRank << " seed " << seed;
      EXPECT_EQ(pillars, 5) << "seed " << seed;
      EXPECT_EQ(awake, 2) << "seed " << seed;
      EXPECT_EQ(dump->At("/scoreGoal")->AsInt(), 0);
    }
  }
}

}  // namespace
