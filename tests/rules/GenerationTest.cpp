// Where monsters arrive, decided over the match's state alone: which tiles may take a newcomer,
// which of them it takes, and whether it brings a power tile.
#include "rules/Generation.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AsciiBoard.h"
#include "rules/UniformInt.h"

namespace {

using rules::Generation;
using rules_test::AsciiBoard;

// One row: the hero at the left end, then the tiles one step further each.
//   1-5: too close to the hero   6, 8: floor beside a rat   7: the rat   9: water   10: a hole
//   11: ice on the water   12: a flattened slime   13: floor beside the slime
const std::vector<std::string> kRow = {"H . . . . . . r . ~ o _ s ."};

std::vector<int> Columns(const std::vector<HexPoint>& points) {
  std::vector<int> out;
  for (HexPoint p : points) out.push_back(p.x);
  return out;
}

TEST(GenerationTest, NewcomersArriveOnRoomyGroundFarFromTheHeroAndBesideNoOne) {
  AsciiBoard b(kRow);
  std::vector<HexPoint> spots = Generation::SpawnSpots(b.state, b.hero);
  // Ice over water bears a newcomer, and a flattened slime leaves room on its tile.
  EXPECT_EQ(Columns(spots), (std::vector<int>{6, 8, 11, 12, 13}));
  Generation::DropSpotsBesideAnyone(b.state, spots);
  // The slime's own tile stays: only a neighbour's occupant counts.
  EXPECT_EQ(Columns(spots), (std::vector<int>{12}));
}

TEST(GenerationTest, ASpotIsTakenWithOneDrawOfTheMatchsGenerator) {
  AsciiBoard b(kRow);
  std::vector<HexPoint> spots = Generation::SpawnSpots(b.state, b.hero);
  for (uint32_t seed : {1u, 7u, 12345u}) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::vector<HexPoint> left = spots;
    b.state.rng.seed(seed);
    RulesGenerator mirror(seed);
    std::vector<int> taken;
    while (std::optional<HexPoint> p = Generation::TakeSpot(b.state, left)) taken.push_back(p->x);
    std::vector<HexPoint> expected = spots;
    std::vector<int> want;
    while (!expected.empty()) {
      const size_t i = size_t(UniformInt(mirror, 0, int(expected.size()) - 1));
      want.push_back(expected[i].x);
      expected.erase(expected.begin() + std::ptrdiff_t(i));
    }
    EXPECT_EQ(taken, want);
    // An empty list draws nothing.
    EXPECT_EQ(b.state.rng.Draws(), spots.size());
  }
}

TEST(GenerationTest, ANewcomerBringsAPowerTileWhileFewLieAroundAndNoCandyIsThere) {
  struct Case {
    int tilesBefore;
    bool candy;
    bool brings;
  };
  const std::vector<Case> cases = {{0, false, true}, {44, false, true}, {45, false, false}, {0, true, false}};
  for (const Case& k : cases) {
    SCOPED_TRACE(std::to_string(k.tilesBefore) + (k.candy ? " with candy" : ""));
    std::vector<std::string> row(1);
    for (int i = 0; i < 50; ++i) row[0] += i ? " ." : ".";
    AsciiBoard board(row);
    for (int i = 0; i < k.tilesBefore; ++i) board.state.cells.At({i, 0}).powerTile = true;
    const HexPoint at{49, 0};
    if (k.candy) board.state.cells.At(at).candy = PowerType::Jump;
    EXPECT_EQ(Generation::ArrivalBringsPowerTile(board.state, at), k.brings);
  }
}

}  // namespace
