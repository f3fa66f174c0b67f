#include "content/MatchScene.h"

#include "actors/ActorTemplates.h"
#include "board/Board.h"
#include "board/BoardGeneration.h"
#include "board/BoardTemplates.h"
#include "content/templates/EffectTemplates.h"
#include "core/Game.h"
#include "persistence/WorldManager.h"
#include "platform/Handle.h"
#include "platform/Object.h"
#include "platform/Templates.h"
#include "progression/GenerationValues.h"
#include "progression/LeagueDef.h"
#include "progression/RankManager.h"

namespace {
Ref<MatchBootstrap> current;
}  // namespace

void MatchScene::RegisterTemplates() {
  // Effects first: the cells' and actors' templates use them.
  if (!Templates::Has("TempAnim")) EffectTemplates::Register();
  if (!Templates::Has("Cell") || !Templates::Has("Effect") || !Templates::Has("CellVisual")) BoardTemplates::Register();
  if (!Templates::Has("Actor")) ActorTemplates::Register();
}

void MatchScene::BuildBoard() {
  RegisterTemplates();
  if (!Board::HasPrivateInstance()) Object::Create("Board")->AddComponent<Board>();
  WorldManager::EnsureExists(nullptr);
}

void MatchScene::Build() {
  BuildBoard();
  Object::Create("MatchBootstrap")->AddComponent<MatchBootstrap>();
}

void MatchScene::StartMatchBoard() {
  Board& board = Board::Instance();
  board.Init();
  WorldManager::Instance().BuildNewWorld();
  board.UpdateFogOfWar();
  board.SetupBoard();
}

MatchBootstrap* MatchBootstrap::Current() { return current.Get(); }

void MatchBootstrap::Start() {
  if (BoardGeneration::rankSource) return;
  current = this;
  ranSetup = true;
  rank = RankManager::GetRank(Game::Mode());
  scoreGoal = GenerationValues::ScoreGoal(rank);
  // The league follows the stored ranked rank, in a placement match too.
  currentLeague = LeagueDef::GetLeagueForRank(RankManager::GetRank(GameMode::Ranked));
  Ref<MatchBootstrap> self(this);
  BoardGeneration::rankSource = [self] { return self ? self->rank : RankManager::GetRank(Game::Mode()); };
  BoardGeneration::leagueSource = [self] {
    return self ? self->currentLeague : LeagueDef::GetLeagueForRank(RankManager::GetRank(GameMode::Ranked));
  };
  RankManager::scoreGoal = [self] { return self ? self->scoreGoal : 0; };
  MatchScene::StartMatchBoard();
}

void MatchBootstrap::OnDestroy() {
  if (current.Get() != this) return;
  current.Reset();
  BoardGeneration::rankSource = nullptr;
  BoardGeneration::leagueSource = nullptr;
  RankManager::scoreGoal = nullptr;
}
