// The island's set-up and the monsters' arrival, decided over the match's state alone: a seed's
// whole island, which tiles may take a newcomer, which of them it takes, and whether it brings a
// power tile.
#include "rules/Generation.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "AsciiBoard.h"
#include "platform/hex/HexShape.h"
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

// Carries the set-up out on the state alone, as the board does on its cells and actors.
class StateSink final : public rules::SetupSink {
 public:
  explicit StateSink(rules::MatchState& m) : m_(m) {}
  void SetWater(HexPoint at) override { m_.cells.At(at).terrain = TerrainType::Water; }
  void Place(HexPoint at, ActorType kind) override {
    rules::ActorState& a = m_.actors.emplace_back();
    a.id = m_.nextActorId++;
    a.kind = kind;
    a.cell = at;
    a.onBoard = true;
    m_.cells.At(at).occupants.push_back(a.id);
  }
  void Wake(HexPoint at) override {
    for (rules::ActorState& a : m_.actors)
      if (a.cell == at) a.enemyState = EnemyState::Following;
  }
  void MakeShore(HexPoint at) override { m_.cells.At(at).edge = true; }
  void AddCandy(HexPoint at, PowerType kind) override { m_.cells.At(at).candy = kind; }
  void AddPowerTile(HexPoint at) override { m_.cells.At(at).powerTile = true; }

 private:
  rules::MatchState& m_;
};

TEST(GenerationTest, ATurnsArrivalsComeAwayFromTheHeroBesideNoOneWithAPowerTileEach) {
  std::vector<std::string> row(1);
  for (int i = 0; i < 30; ++i) row[0] += i == 0 ? "H" : " .";
  for (uint32_t seed = 1; seed <= 10; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    AsciiBoard b(row);
    b.state.rng.seed(seed);
    StateSink sink(b.state);
    Generation::Arrive(b.state, b.hero, 1, LeagueType::Bronze, sink);
    ASSERT_EQ(b.state.actors.size(), 4u);
    std::vector<int> columns;
    for (const rules::ActorState& a : b.state.actors) {
      if (a.kind == ActorType::Welko) continue;
      EXPECT_TRUE(a.kind == ActorType::Rat || a.kind == ActorType::Slime) << ActorTypeName(a.kind);
      EXPECT_GT(HexPoint::Distance(*a.cell, b.hero), Generation::SPAWN_HERO_CLEARING);
      EXPECT_TRUE(b.state.cells.At(*a.cell).powerTile);
      for (int c : columns) EXPECT_GT(std::abs(c - a.cell->x), 1) << "side by side at " << c;
      columns.push_back(a.cell->x);
    }
  }
}

// Two seeds' islands as the match scene builds them on its 26 by 26 grid: the generator's draws,
// every actor in the order it was placed, the candies, and how many tiles are water, shore and
// power tiles.
TEST(GenerationTest, ASeedsIslandIsTheOneTheSceneBuilds) {
  struct Case {
    int rank;
    LeagueType league;
    uint32_t seed;
    uint64_t draws;
    const char* actors;
    const char* candies;
    int water, shore, power;
  };
  const std::vector<Case> cases = {
      {1, LeagueType::Bronze, 62, 341,
       "Welko@(9, 8) KissyRat@(6, 9) KissyRat@(11, 9) KissyRat@(10, 13) Rat@(3, 19) KissyRat@(14, 7) Rat@(3, 15) "
       "Rat@(2, 11) KissyRat@(6, 19) Rat@(5, 17) Rat@(4, 12) KissyRat@(4, 9) KissyRat@(1, 11) KissyRat@(0, 15) "
       "KissyRat@(3, 12) KissyRat@(6, 7) Pillar@(13, 13) Pillar@(0, 13) Pillar@(3, 9) Pillar@(4, 13) Pillar@(14, 9)",
       "(8, 5)Snowball (14, 8)Dash (5, 11)Jump (12, 14)Dash (7, 17)Floe", 549, 628, 268},
      {12, LeagueType::Gold, 31, 390,
       "Welko@(9, 8) Slime@(11, 5) Slime@(11, 9) Troggle@(4, 12) Brute@(12, 12) Lich@(0, 14) Rat@(10, 13) "
       "CurseKid@(6, 15) Foxy@(0, 16) Bat@(9, 15) Brute@(6, 7) Troggle@(1, 18) Brute@(5, 16) Foxy@(2, 14) "
       "KissyRat@(14, 6) Troggle@(5, 9) Bat@(4, 15) Foxy@(13, 8) Foxy@(3, 17) Brute@(6, 18) Lich@(7, 17) "
       "Trickster@(1, 11) Bat@(1, 15) Troggle@(2, 18) Rat@(0, 13) CurseKid@(13, 5) KissyRat@(12, 13) "
       "LordVargas@(14, 12) Trickster@(8, 16) Slime@(13, 11) Slime@(14, 7) Pillar@(2, 11) Pillar@(3, 16) "
       "Pillar@(7, 18) Pillar@(0, 15) Pillar@(13, 12) WaterSquid@(-1, 13) WaterSquid@(15, 10) WaterSquid@(6, 5)",
       "(7, 5)Rotisserie (13, 13)Floe (1, 14)Firebomb (6, 16)Jump (2, 19)Snowball", 549, 626, 268},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE("rank " + std::to_string(k.rank) + " seed " + std::to_string(k.seed));
    rules::MatchState m;
    m.cells = HexGrid<rules::CellState>(HexShape::Rectangle(26, 26));
    m.rng.seed(k.seed);
    StateSink sink(m);
    Generation::SetUp(m, k.rank, k.league, sink);

    EXPECT_EQ(m.rng.Draws(), k.draws);
    std::string actors;
    for (const rules::ActorState& a : m.actors)
      actors += (actors.empty() ? "" : " ") + ActorTypeName(a.kind) + "@" + a.cell->ToString();
    EXPECT_EQ(actors, k.actors);
    std::string candies;
    int water = 0, shore = 0, power = 0;
    for (HexPoint p : m.cells.Points()) {
      const rules::CellState& c = m.cells.At(p);
      if (c.candy != PowerType::None) candies += (candies.empty() ? "" : " ") + p.ToString() + PowerTypeName(c.candy);
      water += c.terrain == TerrainType::Water;
      shore += c.edge;
      power += c.powerTile;
    }
    EXPECT_EQ(candies, k.candies);
    EXPECT_EQ(water, k.water);
    EXPECT_EQ(shore, k.shore);
    EXPECT_EQ(power, k.power);
    // The hero and the first two monsters, on the ring just out of his reach, start awake.
    int awake = 0;
    for (const rules::ActorState& a : m.actors) awake += a.enemyState == EnemyState::Following;
    EXPECT_EQ(awake, 3);
  }
}

}  // namespace
