#include "board/BoardGeneration.h"

#include <algorithm>
#include <cmath>
#include <unordered_set>

#include "actors/Actor.h"
#include "board/Board.h"
#include "board/Cell.h"
#include "board/GridHelpers.h"
#include "board/MatchSetup.h"
#include "foundation/Helpers.h"
#include "foundation/LiveMatch.h"
#include "platform/SpriteRenderer.h"
#include "progression/LeagueBags.h"
#include "progression/RankMath.h"
#include "rules/Generation.h"
#include "rules/LeagueDef.h"

// ---------------------------------------------------------------- the match's inputs

int BoardGeneration::StoredRankedRank() { return RankMath::StoredRank(); }

int BoardGeneration::MatchRank(MatchSetup& setup) { return setup.MatchRank().value_or(StoredRankedRank()); }

LeagueType BoardGeneration::MatchLeague(MatchSetup& setup) {
  if (std::optional<LeagueType> league = setup.MatchLeague()) return *league;
  return LeagueDef::GetLeagueForRank(StoredRankedRank());
}

std::vector<PowerType> BoardGeneration::BasicPowers() {
  return {PowerType::Floe, PowerType::Firebomb, PowerType::Snowball,
          PowerType::Rotisserie, PowerType::Jump, PowerType::Dash};
}

// ---------------------------------------------------------------- helpers of the board

namespace {
void RemoveFromSetup(std::vector<Ref<Cell>>& setupCells, const Cell* c) {
  std::erase_if(setupCells, [c](const Ref<Cell>& r) { return !r || r.Get() == c; });
}

std::vector<Cell*> Raw(const std::vector<Ref<Cell>>& cells) {
  std::vector<Cell*> out;
  out.reserve(cells.size());
  for (const auto& r : cells)
    if (Cell* c = r.Get()) out.push_back(c);
  return out;
}

}  // namespace

Cell* Board::NextSetupCell() {
  std::erase_if(setupCells, [](const Ref<Cell>& r) { return !r; });
  if (setupCells.empty()) return nullptr;
  return Helpers::PopRandom(setupCells).Get();
}

int Board::NumEnemiesOnBoard() const { return int(GetEnemyUnits().size()); }

std::vector<Cell*> Board::GetWaterBorder() const {
  std::vector<Cell*> border;
  for (Cell* c : AllCells()) {
    if (c->State().terrain != TerrainType::Water) continue;
    int water = 0;
    int other = 0;
    for (Cell* n : GetAdjacent(c)) (n->State().terrain == TerrainType::Water ? water : other)++;
    if (water >= 3 && other >= 1) border.push_back(c);
  }
  return border;
}

// ---------------------------------------------------------------- set-up

void Board::SetupBoard() {
  setupCells = AllCellsDontModify();
  Cell* start = GetStartCell();
  if (!start) return;

  // Open water all round, and the lake in the middle.
  for (Cell* c : AllCells()) {
    int d = HexPoint::Distance(c->point, CENTER_POINT);
    if (d >= BoardGeneration::OPEN_WATER_DISTANCE || d <= BoardGeneration::LAKE_RADIUS) {
      c->SetTerrainType(TerrainType::Water);
      RemoveFromSetup(setupCells, c);
    }
  }

  start->SpawnActor(ActorType::Welko, false, -1);
  deps_.setup.WelkoPlaced(start->GetFirstActor());
  deps_.setup.FrameIslandOnWelko(2);

  for (Cell* c : AllCells())
    if (Actor* a = c->GetFirstActor()) a->SetEnemyState(EnemyState::Following);

  for (HexPoint p : PointsWithinDistance(START_POINT, BoardGeneration::START_CLEARING))
    RemoveFromSetup(setupCells, GetCell(p));
  std::erase_if(setupCells, [](const Ref<Cell>& r) { return !r || r->isOccupied(); });

  for (int i = 0; i < BoardGeneration::NUM_PONDS; ++i)
    if (Cell* pond = NextSetupCell()) pond->SetTerrainType(TerrainType::Water);

  const int rank = BoardGeneration::MatchRank(deps_.setup);
  const LeagueType league = BoardGeneration::MatchLeague(deps_.setup);
  LeagueDef::ResetSetupSpawnList(LeagueBags::Live());
  std::vector<ActorType> kinds = LeagueDef::GetSetupActorSpawnDistribution(LeagueBags::Live(), rank, league);
  Helpers::Shuffle(kinds);

  // The first two monsters wait on the ring just out of the hero's reach, awake.
  std::vector<Cell*> near;
  for (HexPoint p : PointsAtDistance(START_POINT, BoardGeneration::START_CLEARING, nullptr))
    if (Cell* c = GetCell(p); c && c->IsTerrainWalkable() && c->HasRoomForActor()) near.push_back(c);

  int waterSquids = 0;
  int firstTwo = BoardGeneration::NUM_FIRST_MONSTERS;
  for (ActorType kind : kinds) {
    if (kind == ActorType::WaterSquid) {
      ++waterSquids;
      continue;
    }
    Cell* c = nullptr;
    if (firstTwo > 0 && !near.empty()) {
      c = Helpers::PopRandom(near);
      --firstTwo;
    } else {
      std::erase_if(setupCells, [](const Ref<Cell>& r) { return !r; });
      if (setupCells.empty()) continue;
      c = Helpers::RandomElement(setupCells).Get();
      // One second draw keeps most monsters from starting side by side.
      if (c->NumAdjacentEnemies() >= 1) c = Helpers::RandomElement(setupCells).Get();
      RemoveFromSetup(setupCells, c);
    }
    Actor* monster = c->SpawnActor(kind, false, -1);
    if (monster && HexPoint::Distance(c->point, START_POINT) <= BoardGeneration::START_CLEARING)
      monster->SetEnemyState(EnemyState::Following);
  }

  // The shore: every cell beside water, a hole or the grid's end.
  for (Cell* c : AllCells())
    for (Direction d : kMainDirections) {
      Cell* n = GetCell(c->point + HexPoint::Step(d));
      if (!n || !n->IsTerrainWalkable()) c->SetToEdgeCell();
    }

  const std::vector<PowerType> candyKinds = BoardGeneration::BasicPowers();
  for (Cell* c : GetSpacedCells(BoardGeneration::CANDY_SPACING, BoardGeneration::NUM_CANDIES, Raw(setupCells))) {
    if (!candyKinds.empty()) {
      std::vector<PowerType> pool = candyKinds;
      c->AddCandy(Helpers::RandomElement(pool));
    }
    RemoveFromSetup(setupCells, c);
  }

  Actor* welko = Board::Welko();
  Cell* heroCell = welko ? welko->cell.Get() : start;
  std::vector<Cell*> pillarSpots;
  for (Cell* c : AllCells())
    if (c->State().edge && c->IsTerrainWalkable() && c->HasRoomForActor() && c->State().candy == PowerType::None &&
        !c->State().powerTile && HexPoint::Distance(c->point, heroCell->point) >= BoardGeneration::PILLAR_HERO_DISTANCE)
      pillarSpots.push_back(c);
  for (Cell* c : GetSpacedCells(BoardGeneration::PILLAR_SPACING, BoardGeneration::NUM_PILLARS, pillarSpots))
    c->SpawnActor(ActorType::Pillar, false, -1);

  // The lake's rim reaches within two steps of the start: no squid waits there for the hero.
  std::vector<Cell*> border = GetWaterBorder();
  std::erase_if(border, [](Cell* c) {
    return HexPoint::Distance(c->point, START_POINT) <= BoardGeneration::START_CLEARING;
  });
  for (int i = 0; i < waterSquids && !border.empty(); ++i)
    Helpers::PopRandom(border)->SpawnActor(ActorType::WaterSquid, false, -1);

  // Power tiles go anywhere but right beside the start: on water they wait for a kill's floor.
  setupCells = AllCellsDontModify();
  for (HexPoint p : PointsWithinDistance(START_POINT, BoardGeneration::POWER_TILE_START_CLEARING))
    RemoveFromSetup(setupCells, GetCell(p));
  const int numPowerTiles = int(std::floor(BoardGeneration::POWER_TILE_SHARE * float(setupCells.size())));
  for (int i = 0; i < numPowerTiles; ++i)
    if (Cell* c = NextSetupCell()) c->AddPowerTile();
  // Now that the island has its shape, the camera frames all of it.
  deps_.setup.FrameIslandOnWelko(2);
}

// ---------------------------------------------------------------- arrivals

void Board::TryMonsterSpawn() {
  if (!monsterArrivals) return;
  Actor* welko = Board::Welko();
  Cell* heroCell = welko ? welko->cell.Get() : nullptr;
  if (!heroCell) return;
  if (NumEnemiesOnBoard() > BoardGeneration::MAX_ENEMIES_FOR_SPAWN && !spawnTest) return;

  rules::MatchState& m = LiveMatch::State();
  std::vector<HexPoint> spots = rules::Generation::SpawnSpots(m, heroCell->point);
  const int rank = BoardGeneration::MatchRank(deps_.setup);
  const LeagueType league = BoardGeneration::MatchLeague(deps_.setup);
  for (int i = 0; i < BoardGeneration::SPAWN_ATTEMPTS; ++i) {
    // Also keeps a newcomer off the tiles beside the one that arrived in the pass before.
    rules::Generation::DropSpotsBesideAnyone(m, spots);
    std::optional<HexPoint> at = rules::Generation::TakeSpot(m, spots);
    Cell* c = at ? GetCell(*at) : nullptr;
    if (!c) continue;
    c->SpawnActor(rules::Generation::NextArrival(m, rank, league), false, -1);
    if (rules::Generation::ArrivalBringsPowerTile(m, c->point)) c->AddPowerTile();
    if (spawnTest)
      if (SpriteRenderer* t = c->terrainSprite.Get()) t->color = Color{0, 1, 0, 1};
  }
}
