#include "content/MatchScene.h"

#include "actors/ActorTemplates.h"
#include "board/Board.h"
#include "board/BoardCamera.h"
#include "board/BoardTemplates.h"
#include "content/MatchWiring.h"
#include "content/templates/EffectTemplates.h"
#include "core/Game.h"
#include "persistence/WorldManager.h"
#include "platform/Handle.h"
#include "platform/Object.h"
#include "platform/Session.h"
#include "platform/Templates.h"
#include "progression/RankManager.h"
#include "rules/GenerationValues.h"
#include "rules/LeagueDef.h"

namespace {
// The scene's bootstrap, kept by the live Session.
struct Bootstrap {
  Ref<MatchBootstrap> current;
};
Ref<MatchBootstrap>& CurrentBootstrap() { return Session::Get().State<Bootstrap>().current; }
}  // namespace

void MatchScene::RegisterTemplates() {
  // Effects first: the cells' and actors' templates use them.
  if (!Templates::Has("TempAnim")) EffectTemplates::Register();
  if (!Templates::Has("Cell") || !Templates::Has("Effect") || !Templates::Has("CellVisual")) BoardTemplates::Register();
  if (!Templates::Has("Actor")) ActorTemplates::Register();
}

void MatchScene::BuildBoard() {
  RegisterTemplates();
  if (!Board::HasPrivateInstance()) {
    // The board's calls out go through the wiring, made first on the same object so that it
    // lasts as long as the board.
    Object* o = Object::Create("Board");
    MatchWiring* wiring = o->AddComponent<MatchWiring>();
    o->AddComponent<Board>(wiring->Deps());
    o->AddComponent<BoardCamera>();
  }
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

std::optional<int> MatchScene::ScoreGoal() {
  if (Game* game = Game::GetPrivateInstance()) return game->Score().goal;
  if (MatchBootstrap* bootstrap = MatchBootstrap::Current()) return bootstrap->scoreGoal;
  return std::nullopt;
}

MatchBootstrap* MatchBootstrap::Current() { return CurrentBootstrap().Get(); }

void MatchBootstrap::Start() {
  // A match controller, or an earlier stand-in, sets the board up itself.
  if (Game::GetPrivateInstance() || Current()) return;
  CurrentBootstrap() = this;
  ranSetup = true;
  rank = RankManager::GetRank(Game::Mode());
  scoreGoal = GenerationValues::ScoreGoal(rank);
  // The league follows the stored ranked rank, in a placement match too.
  currentLeague = LeagueDef::GetLeagueForRank(RankManager::GetRank(GameMode::Ranked));
  MatchScene::StartMatchBoard();
}

void MatchBootstrap::OnDestroy() {
  if (CurrentBootstrap().Get() != this) return;
  CurrentBootstrap().Reset();
}
