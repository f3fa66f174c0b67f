#include "content/MatchScene.h"

#include "actors/ActorTemplates.h"
#include "board/Board.h"
#include "board/BoardGeneration.h"
#include "board/BoardTemplates.h"
#include "content/templates/EffectTemplates.h"
#include "platform/Handle.h"
#include "platform/Object.h"
#include "platform/Templates.h"
#include "progression/GenerationValues.h"
#include "progression/LeagueDef.h"

#if __has_include("persistence/WorldManager.h")
#include "persistence/WorldManager.h"
#define WELKO_HAVE_WORLD_MANAGER 1
#endif

namespace {
Ref<MatchBootstrap> current;
}  // namespace

void MatchScene::RegisterTemplates() {
  if (!Templates::Has("Cell") || !Templates::Has("Effect") || !Templates::Has("CellVisual")) BoardTemplates::Register();
  if (!Templates::Has("Actor")) ActorTemplates::Register();
  if (!Templates::Has("TempAnim")) EffectTemplates::Register();
}

void MatchScene::BuildBoard() {
  RegisterTemplates();
  Object::Create("Board")->AddComponent<Board>();
}

void MatchScene::Build() {
  BuildBoard();
  Object::Create("MatchBootstrap")->AddComponent<MatchBootstrap>();
}

void MatchScene::StartMatchBoard() {
  Board& board = Board::Instance();
  board.Init();
#ifdef WELKO_HAVE_WORLD_MANAGER
  WorldManager::Instance().BuildNewWorld();
#endif
  board.UpdateFogOfWar();
  board.SetupBoard();
}

MatchBootstrap* MatchBootstrap::Current() { return current.Get(); }

void MatchBootstrap::Start() {
  current = this;
  // A placement match plays the rank-0 monsters with the league of the stored ranked rank.
  rank = MatchScene::placementMode ? 0 : BoardGeneration::StoredRankedRank();
  scoreGoal = GenerationValues::ScoreGoal(rank, MatchScene::placementMode);
  currentLeague = LeagueDef::GetLeagueForRank(BoardGeneration::StoredRankedRank());
  Ref<MatchBootstrap> self(this);
  BoardGeneration::rankSource = [self] { return self ? self->rank : BoardGeneration::StoredRankedRank(); };
  BoardGeneration::leagueSource = [self] {
    return self ? self->currentLeague : LeagueDef::GetLeagueForRank(BoardGeneration::StoredRankedRank());
  };
  MatchScene::StartMatchBoard();
}

void MatchBootstrap::OnDestroy() {
  if (current.Get() == this) {
    current.Reset();
    BoardGeneration::rankSource = nullptr;
    BoardGeneration::leagueSource = nullptr;
  }
}
