#include <algorithm>
#include <map>
#include <set>

#include "BoardFixture.h"
#include "board/BoardGeneration.h"
#include "board/GridHelpers.h"
#include "progression/LeagueBags.h"
#include "rules/ActorDef.h"
#include "rules/LeagueDef.h"

namespace {

constexpr HexPoint CENTER{7, 12};
constexpr HexPoint START{9, 8};

int Dist(HexPoint a, HexPoint b) { return HexPoint::Distance(a, b); }

class GenerationTest : public BoardFixture {
 protected:
  void UseMatch(int rank, LeagueType league) {
    deps.matchRank = [rank] { return rank; };
    deps.matchLeague = [league] { return league; };
  }
  // A fresh board, generated from the given seed.
  void Generate(uint32_t seed) {
    board->Init();
    Step(1.0 / 60);
    Helpers::rng.seed(seed);
    board->SetupBoard();
  }
  std::vector<Actor*> ActorsOf(ActorType type) const {
    std::vector<Actor*> out;
    for (const auto& r : board->actorsOnBoard)
      if (Actor* a = r.Get(); a && a->type == type) out.push_back(a);
    return out;
  }
  static bool InWaterBorder(const Cell* c) {
    if (c->State().terrain != TerrainType::Water) return false;
    int water = 0, other = 0;
    for (Cell* n : c->GetAdjacent()) (n->State().terrain == TerrainType::Water ? water : other)++;
    return water >= 3 && other >= 1;
  }
  // The set-up list's land monsters and water squids, as the generation will draw them.
  static std::pair<int, int> ExpectedCounts(int rank, LeagueType league) {
    LeagueDef::ResetSetupSpawnList(LeagueBags::Live());
    int land = 0, squids = 0;
    for (ActorType t : LeagueDef::GetSetupActorSpawnDistribution(LeagueBags::Live(), rank, league))
      (t == ActorType::WaterSquid ? squids : land)++;
    LeagueDef::ResetSetupSpawnList(LeagueBags::Live());
    return {land, squids};
  }
};

struct MatchCase {
  int rank;
  LeagueType league;
};

// Every guarantee of the set-up, over many seeds and every mix from the gentlest to the fullest.
TEST_F(GenerationTest, SetupKeepsItsGuaranteesOverManySeeds) {
  const std::vector<MatchCase> cases = {{1, LeagueType::Bronze}, {3, LeagueType::Bronze},  {4, LeagueType::Bronze},
                                        {7, LeagueType::Silver}, {12, LeagueType::Gold},   {20, LeagueType::Platinum},
                                        {0, LeagueType::Gold},   {0, LeagueType::Platinum}};
  int boards = 0;
  for (const MatchCase& m : cases) {
    UseMatch(m.rank, m.league);
    auto [land, squids] = ExpectedCounts(m.rank, m.league);
    for (uint32_t seed = 1; seed <= 12; ++seed) {
      SCOPED_TRACE("rank " + std::to_string(m.rank) + " league " + LeagueDef::GetLeagueName(m.league) + " seed " +
                   std::to_string(seed));
      Generate(seed * 7919u + uint32_t(m.rank));
      ++boards;

      // The hero stands on the start cell and is the only hero.
      Actor* welko = Board::Welko();
      ASSERT_NE(welko, nullptr);
      EXPECT_EQ(welko->cell->point, START);
      EXPECT_EQ(ActorsOf(ActorType::Welko).size(), 1u);

      int ponds = 0;
      for (Cell* c : board->AllCells()) {
        int fromCenter = Dist(c->point, CENTER);
        if (fromCenter >= 8 || fromCenter <= 2) {
          EXPECT_EQ(c->State().terrain, TerrainType::Water) << c->point.ToString();
        } else if (c->State().terrain == TerrainType::Water) {
          ++ponds;
          EXPECT_GT(Dist(c->point, START), 3) << "pond at " << c->point.ToString();
        }
      }
      EXPECT_EQ(ponds, 10);

      // Near the start: the hero and the first two monsters only, on the ring of 3, awake.
      int firstTwo = 0;
      for (const auto& r : board->actorsOnBoard) {
        Actor* a = r.Get();
        ASSERT_NE(a, nullptr);
        int d = Dist(a->cell->point, START);
        if (a->type == ActorType::Welko) continue;
        EXPECT_GE(d, 3) << ActorTypeName(a->type) << " at " << a->cell->point.ToString();
        if (d == 3 && ActorDef::IsEnemy(a->type) && a->type != ActorType::WaterSquid) {
          ++firstTwo;
          // Awake; some kinds wake with their move resting.
          EXPECT_NE(a->State().enemyState, EnemyState::Sleeping) << ActorTypeName(a->type);
        } else if (a->type != ActorType::Pillar) {
          EXPECT_EQ(a->State().enemyState, EnemyState::Sleeping) << ActorTypeName(a->type);
        }
      }
      EXPECT_EQ(firstTwo, std::min(land, 2));

      // Every set-up monster is placed: land ones on walkable floor, squids in the water border.
      int landPlaced = 0;
      for (Actor* a : board->GetEnemyUnits()) {
        Cell* c = a->cell.Get();
        EXPECT_EQ(c->GetActors().size(), 1u) << c->point.ToString();
        if (a->type == ActorType::WaterSquid) {
          EXPECT_TRUE(InWaterBorder(c)) << c->point.ToString();
        } else {
          ++landPlaced;
          EXPECT_EQ(c->State().terrain, TerrainType::Floor);
        }
      }
      EXPECT_EQ(landPlaced, land);
      EXPECT_EQ(int(ActorsOf(ActorType::WaterSquid).size()), squids);

      // Candies: five, on free floor, away from the start.
      std::vector<Cell*> candies;
      for (Cell* c : board->AllCells())
        if (c->State().candy != PowerType::None) candies.push_back(c);
      EXPECT_EQ(candies.size(), 5u);
      for (Cell* c : candies) {
        EXPECT_GT(Dist(c->point, START), 3);
        EXPECT_EQ(c->State().terrain, TerrainType::Floor);
        EXPECT_FALSE(c->isOccupied());
      }

      // Pillars: five, on walkable shore, at least 5 from the hero and 3 from each other.
      std::vector<Actor*> pillars = ActorsOf(ActorType::Pillar);
      EXPECT_EQ(pillars.size(), 5u);
      for (size_t i = 0; i < pillars.size(); ++i) {
        Cell* c = pillars[i]->cell.Get();
        EXPECT_TRUE(c->State().edge);
        EXPECT_TRUE(c->IsTerrainWalkable());
        EXPECT_EQ(c->State().candy, PowerType::None);
        EXPECT_GE(Dist(c->point, START), 5);
        for (size_t j = 0; j < i; ++j) EXPECT_GE(Dist(c->point, pillars[j]->cell->point), 3);
      }

      // Power tiles: 40 % of the 670 cells outside 2 steps of the start.
      EXPECT_EQ(board->NumPowerTiles(), 268);
      for (HexPoint p : board->PointsWithinDistance(START, 2)) EXPECT_FALSE(At(p.x, p.y)->State().powerTile);
    }
  }
  EXPECT_EQ(boards, 96);
}

TEST_F(GenerationTest, ShoreMarksEveryCellBesideWaterOrTheGridsEnd) {
  UseMatch(1, LeagueType::Bronze);
  Generate(5);
  int floorShore = 0, waterShore = 0;
  for (Cell* c : board->AllCells()) {
    bool beside = false;
    for (Direction d : kMainDirections) {
      Cell* n = board->GetCell(c->point + HexPoint::Step(d));
      if (!n || !n->IsTerrainWalkable()) beside = true;
    }
    EXPECT_EQ(c->State().edge, beside) << c->point.ToString();
    if (!c->State().edge) continue;
    if (c->State().terrain == TerrainType::Floor) {
      ++floorShore;
      // A walkable shore cell shows the edge tile, whatever lies on it.
      EXPECT_EQ(c->terrainSprite->SpriteName(), "castle_edge_tile");
    } else {
      ++waterShore;
    }
  }
  // The island's outer ring and the lake's rim (42 + 18 cells, less the ponds among them), and
  // the open water itself.
  EXPECT_GE(floorShore, 42 + 18 - 10);
  EXPECT_GT(waterShore, 400);
}

TEST_F(GenerationTest, WaterBorderIsWaterBesideLandWithWaterAround) {
  FloodAllBut({{5, 5}, {6, 5}});
  std::vector<Cell*> border = board->GetWaterBorder();
  std::set<HexPoint> got;
  for (Cell* c : border) got.insert(c->point);
  // The eight water cells round the two-cell island each touch it and have 3+ water neighbours.
  std::set<HexPoint> want = {{7, 5}, {6, 6}, {5, 6}, {4, 6}, {4, 5}, {5, 4}, {6, 4}, {7, 4}};
  EXPECT_EQ(got, want);
  // In grid order.
  EXPECT_TRUE(std::is_sorted(border.begin(), border.end(), [&](Cell* a, Cell* b) {
    auto pts = board->GetGridPoints();
    return std::find(pts.begin(), pts.end(), a->point) < std::find(pts.begin(), pts.end(), b->point);
  }));
  // Water hemmed in by land is not border: fewer than 3 water neighbours.
  FloodAllBut({{5, 5}, {6, 5}, {4, 6}, {5, 6}, {6, 6}, {4, 7}, {6, 7}});
  EXPECT_FALSE(InWaterBorder(At(5, 7)));
  for (Cell* c : board->GetWaterBorder()) EXPECT_NE(c->point, HexPoint(5, 7));
}

TEST_F(GenerationTest, CandiesHoldABasicSpell) {
  UseMatch(2, LeagueType::Bronze);
  std::set<PowerType> basic = {PowerType::Floe,       PowerType::Firebomb, PowerType::Snowball,
                               PowerType::Rotisserie, PowerType::Jump,     PowerType::Dash};
  std::set<PowerType> seen;
  for (uint32_t seed = 1; seed <= 10; ++seed) {
    Generate(seed);
    for (Cell* c : board->AllCells())
      if (c->State().candy != PowerType::None) {
        EXPECT_TRUE(basic.count(c->State().candy)) << PowerTypeName(c->State().candy);
        seen.insert(c->State().candy);
      }
  }
  EXPECT_EQ(seen, basic);
}

TEST_F(GenerationTest, TheHeroIsToldAndTheCameraGoesToHim) {
  UseMatch(1, LeagueType::Bronze);
  Actor* told = nullptr;
  float recentre = -1;
  deps.welkoPlaced = [&](Actor* a) { told = a; };
  deps.recenterOnWelko = [&](float d) { recentre = d; };
  Generate(3);
  ASSERT_NE(told, nullptr);
  EXPECT_EQ(told->type, ActorType::Welko);
  EXPECT_EQ(told->cell->point, START);
  EXPECT_FLOAT_EQ(recentre, 2);
  // The first occupant of every occupied cell was woken, the hero among them.
  EXPECT_EQ(told->State().enemyState, EnemyState::Following);
}

TEST_F(GenerationTest, SameSeedSameIsland) {
  UseMatch(7, LeagueType::Silver);
  auto snapshot = [&] {
    std::vector<std::string> out;
    for (Cell* c : board->AllCells()) {
      std::string s = std::to_string(int(c->State().terrain)) + (c->State().powerTile ? "p" : "") +
                      PowerTypeName(c->State().candy);
      for (ActorType t : c->GetActorTypes()) s += "," + ActorTypeName(t);
      out.push_back(s);
    }
    return out;
  };
  Generate(42);
  auto first = snapshot();
  Generate(42);
  EXPECT_EQ(snapshot(), first);
  Generate(43);
  EXPECT_NE(snapshot(), first);
}

// ---------------------------------------------------------------- arrivals

class SpawnTest : public GenerationTest {
 protected:
  void SetUp() override {
    GenerationTest::SetUp();
    UseMatch(1, LeagueType::Bronze);
    welko = Spawn(9, 8, ActorType::Welko);
  }
  // Enemies on a row far from the hero, two cells apart.
  void PlaceEnemies(int n) {
    for (int i = 0; i < n; ++i) Spawn(-4 + 2 * (i % 8), 20 + 2 * (i / 8), ActorType::Rat);
  }
  std::vector<Actor*> Newcomers(size_t before) const {
    std::vector<Actor*> out;
    for (size_t i = before; i < board->actorsOnBoard.size(); ++i) out.push_back(board->actorsOnBoard[i].Get());
    return out;
  }
  Actor* welko = nullptr;
};

TEST_F(SpawnTest, FifteenEnemiesStopArrivals) {
  PlaceEnemies(15);
  ASSERT_EQ(board->NumEnemiesOnBoard(), 15);
  size_t before = board->actorsOnBoard.size();
  board->TryMonsterSpawn();
  EXPECT_EQ(board->actorsOnBoard.size(), before);
  // The test switch lets them come anyway.
  board->spawnTest = true;
  board->TryMonsterSpawn();
  EXPECT_EQ(board->actorsOnBoard.size(), before + 3);
}

TEST_F(SpawnTest, FourteenEnemiesLetThreeArriveAwayFromTheHeroAndFromEveryone) {
  // Pillars are not enemies: five of them do not stop arrivals.
  for (int i = 0; i < 5; ++i) Spawn(14 - i * 2, 1, ActorType::Pillar);
  PlaceEnemies(14);
  ASSERT_EQ(board->NumEnemiesOnBoard(), 14);
  for (uint32_t seed = 1; seed <= 20; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    Helpers::rng.seed(seed);
    size_t before = board->actorsOnBoard.size();
    board->TryMonsterSpawn();
    std::vector<Actor*> added = Newcomers(before);
    ASSERT_EQ(added.size(), 3u);
    for (Actor* a : added) {
      EXPECT_TRUE(a->type == ActorType::Rat || a->type == ActorType::Slime) << ActorTypeName(a->type);
      EXPECT_EQ(a->State().enemyState, EnemyState::Sleeping);
      EXPECT_GT(Dist(a->cell->point, START), 5);
      for (Cell* n : a->cell->GetAdjacent()) EXPECT_FALSE(n->isOccupied()) << "beside " << a->cell->point.ToString();
    }
    for (Actor* a : added) a->cell->DestroyActor(a, DeathAnimation::None, HexPoint::Zero(), false);
    Step(1.0 / 60);
  }
}

TEST_F(SpawnTest, OnlyWalkableRoomyCellsFarFromTheHeroTakeANewcomer) {
  // Land: the hero's cell, a cell within 5 steps, a cell on ice over water, and a cell already
  // taken; only the ice floe is a place to arrive.
  FloodAllBut({{9, 8}, {12, 8}, {3, 20}});
  At(3, 20)->SpawnActor(ActorType::Rat, false, -1);
  At(-2, 20)->AddEffect(EffectType::Ice);
  size_t before = board->actorsOnBoard.size();
  board->TryMonsterSpawn();
  std::vector<Actor*> added = Newcomers(before);
  ASSERT_EQ(added.size(), 1u);
  EXPECT_EQ(added[0]->cell->point, HexPoint(-2, 20));
}

TEST_F(SpawnTest, APassWithNoCellLeftIsSkipped) {
  FloodAllBut({{9, 8}});
  size_t before = board->actorsOnBoard.size();
  board->TryMonsterSpawn();
  EXPECT_EQ(board->actorsOnBoard.size(), before);
  // Without a hero nothing arrives at all.
  welko->cell->DestroyActor(welko, DeathAnimation::None, HexPoint::Zero(), false);
  Step(1.0 / 60);
  for (Cell* c : board->AllCells()) c->SetTerrainType(TerrainType::Floor);
  board->TryMonsterSpawn();
  EXPECT_TRUE(board->actorsOnBoard.empty());
}

TEST_F(SpawnTest, NewcomersBringPowerTilesWhileFewLieAround) {
  struct Case {
    int tilesBefore;
    bool candy;
    int tilesAfter;
  };
  // At most 44 on the board before a pass: the newcomer's cell gets one, unless it has a candy.
  const std::vector<Case> cases = {{0, false, 3}, {43, false, 45}, {44, false, 45}, {45, false, 45}, {0, true, 0}};
  for (const Case& k : cases) {
    SCOPED_TRACE("tiles " + std::to_string(k.tilesBefore) + (k.candy ? " candy" : ""));
    board->ClearBoard();
    Step(1.0 / 60);
    welko = Spawn(9, 8, ActorType::Welko);
    // Far-apart land cells, each alone in the water; tiles on water elsewhere.
    std::vector<HexPoint> land = {{9, 8}, {-4, 20}, {0, 20}, {4, 20}};
    if (k.candy) land = {{9, 8}, {-4, 20}};
    FloodAllBut(land);
    if (k.candy) At(-4, 20)->AddCandy(PowerType::Jump);
    int laid = 0;
    for (Cell* c : board->AllCells())
      if (laid < k.tilesBefore && c->point.y < 5) {
        c->AddPowerTile();
        ++laid;
      }
    ASSERT_EQ(board->NumPowerTiles(), k.tilesBefore);
    board->TryMonsterSpawn();
    EXPECT_EQ(board->NumPowerTiles(), k.tilesAfter);
    if (k.candy) {
      EXPECT_TRUE(At(-4, 20)->isOccupied());
      EXPECT_FALSE(At(-4, 20)->State().powerTile);
    }
  }
}

}  // namespace
