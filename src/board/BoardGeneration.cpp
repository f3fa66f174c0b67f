/*
 * Carries out on real cells and actors what rules::Generation decides for the island's set-up and
 * for later arrivals. SetupBoard and TryMonsterSpawn hand the rules the live match state, the rank
 * and the league, along with a sink; the rules call the sink back step by step, and the sink
 * changes the cells. The rank and league come from the match's set-up, or from the stored rank
 * where it names none.
 */
#include "board/BoardGeneration.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "actors/Actor.h"
#include "board/Board.h"
#include "board/Cell.h"
#include "board/GridHelpers.h"
#include "board/MatchSetup.h"
#include "foundation/Helpers.h"
#include "foundation/LiveMatch.h"
#include "platform/SpriteRenderer.h"
#include "platform/Log.h"
#include "progression/RankMath.h"
#include "rules/Generation.h"
#include "rules/LeagueDef.h"

// ---------------------------------------------------------------- the match's inputs

int BoardGeneration::StoredRankedRank() { return RankMath::StoredRank(); }

int BoardGeneration::MatchRank(MatchSetup& setup) { return setup.MatchRank().value_or(StoredRankedRank()); }

// The league falls back on its own: a match that gives a rank but no league takes the league of
// the stored rank, not that of the match's rank.
LeagueType BoardGeneration::MatchLeague(MatchSetup& setup) {
  if (std::optional<LeagueType> league = setup.MatchLeague()) return *league;
  return LeagueDef::GetLeagueForRank(StoredRankedRank());
}

std::vector<PowerType> BoardGeneration::BasicPowers() { return rules::Generation::BasicPowers(); }

// ---------------------------------------------------------------- helpers of the board

int Board::NumEnemiesOnBoard() const { return int(GetEnemyUnits().size()); }

std::vector<Cell*> Board::GetWaterBorder() const {
  std::vector<Cell*> border;
  // Points without a cell on this board are dropped, so the result holds no null.
  for (HexPoint p : rules::Generation::WaterBorder(LiveMatch::State()))
    if (Cell* c = GetCell(p)) border.push_back(c);
  return border;
}

// ---------------------------------------------------------------- set-up

namespace {
// The set-up's steps carried out on the board's cells and actors, pictures and all.
class BoardSetupSink final : public rules::SetupSink {
 public:
  BoardSetupSink(Board& board, MatchSetup& setup) : board_(board), setup_(setup) {}
  // As in the other steps, the point must have a cell: GetCell's answer is used unchecked.
  void SetWater(HexPoint at) override { board_.GetCell(at)->SetTerrainType(TerrainType::Water); }
  void Place(HexPoint at, ActorType kind) override { board_.GetCell(at)->SpawnActor(kind, false, -1); }
  // The hero must already stand on the start cell when this is called, since he is read from there
  // as its first actor.
  void HeroPlaced() override {
    setup_.WelkoPlaced(board_.GetStartCell()->GetFirstActor());
    setup_.FrameIslandOnWelko(2);
  }
  void Wake(HexPoint at) override {
    if (Actor* a = board_.GetCell(at)->GetFirstActor()) a->SetEnemyState(EnemyState::Following);
  }
  void MakeShore(HexPoint at) override { board_.GetCell(at)->SetToEdgeCell(); }
  void AddCandy(HexPoint at, PowerType kind) override { board_.GetCell(at)->AddCandy(kind); }
  void AddPowerTile(HexPoint at) override { board_.GetCell(at)->AddPowerTile(); }
  void SpacingReduced(int to) override { Log::Warning("Reduced walking distance to " + std::to_string(to)); }
  void SearchGaveUp() override { Log::Error("Insanity in while loop"); }

 private:
  Board& board_;
  MatchSetup& setup_;
};
}  // namespace

void Board::SetupBoard() {
  // Without a start cell nothing is generated; HeroPlaced reads that cell without a check of its
  // own.
  if (!GetStartCell()) return;
  BoardSetupSink sink(*this, deps_.setup);
  rules::Generation::SetUp(LiveMatch::State(), BoardGeneration::MatchRank(deps_.setup),
                           BoardGeneration::MatchLeague(deps_.setup), sink);
  // Now that the island has its shape, the camera frames all of it.
  deps_.setup.FrameIslandOnWelko(2);
}

// ---------------------------------------------------------------- arrivals

namespace {
// The newcomers put on the board's cells, pictures and all; with the spawn test on, their tiles
// show green.
class BoardArrivalSink final : public rules::ArrivalSink {
 public:
  explicit BoardArrivalSink(Board& board) : board_(board) {}
  void Place(HexPoint at, ActorType kind) override { board_.GetCell(at)->SpawnActor(kind, false, -1); }
  void AddPowerTile(HexPoint at) override { board_.GetCell(at)->AddPowerTile(); }
  void Arrived(HexPoint at) override {
    if (board_.spawnTest)
      if (SpriteRenderer* t = board_.GetCell(at)->terrainSprite.Get()) t->color = Color{0, 1, 0, 1};
  }

 private:
  Board& board_;
};
}  // namespace

void Board::TryMonsterSpawn() {
  if (!monsterArrivals) return;
  Actor* welko = Board::Welko();
  Cell* heroCell = welko ? welko->cell.Get() : nullptr;
  if (!heroCell) return;
  // A count equal to the limit still lets monsters in; only one above it stops them. The spawn
  // test lifts the limit, but still needs arrivals switched on and a hero on a cell.
  if (NumEnemiesOnBoard() > BoardGeneration::MAX_ENEMIES_FOR_SPAWN && !spawnTest) return;
  BoardArrivalSink sink(*this);
  rules::Generation::Arrive(LiveMatch::State(), heroCell->point, BoardGeneration::MatchRank(deps_.setup),
                            BoardGeneration::MatchLeague(deps_.setup), sink);
}
