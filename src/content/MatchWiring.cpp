/*
 * Forwards the board's outgoing calls to whichever turn controller, match controller, spell
 * manager or popup manager exists at that moment. Small lookup helpers fetch the manager anew on
 * each call, and the null check after them turns a missing one into a no-op or a neutral result.
 * The hero, rank, league and camera calls have a second source instead: the board itself or
 * MatchBootstrap. WelkoPlaced feeds the hero reference that Welko reads first.
 */
#include "content/MatchWiring.h"

#include "actors/Actor.h"
#include "board/Board.h"
#include "content/MatchScene.h"
#include "core/EnemyTurnModule.h"
#include "core/Game.h"
#include "core/InputManager.h"
#include "core/PowerManager.h"
#include "core/PowerTargeting.h"
#include "interface/PopupManager.h"
#include "progression/RankManager.h"

namespace {
InputManager* TurnController() { return InputManager::GetPrivateInstance(); }
// The enemy turn belongs to the turn controller, so this is null when either of the two is
// missing.
EnemyTurnModule* EnemyTurn() {
  InputManager* input = TurnController();
  return input ? input->enemyTurn.get() : nullptr;
}
Game* MatchController() { return Game::GetPrivateInstance(); }
PowerManager* Spells() { return PowerManager::GetPrivateInstance(); }
}  // namespace

// ---------------------------------------------------------------- the hero

Actor* MatchWiring::Welko() {
  if (InputManager* input = TurnController())
    if (Actor* hero = input->welkoRef.Get()) return hero;
  // Before the board has told the turn controller of him (a board rebuilt by hand), or without one.
  Board* board = Board::GetPrivateInstance();
  // Can still be null, with no board or no hero on it, so callers must check the result.
  return board ? board->FirstHero() : nullptr;
}

void MatchWiring::DamageWelko(int damage) {
  if (InputManager* input = TurnController()) input->DamageWelko(damage);
}

void MatchWiring::RecenterOnWelko(float duration) {
  if (InputManager* input = TurnController()) input->RecenterOnWelko(duration);
}

void MatchWiring::RespawnWelko() {
  if (InputManager* input = TurnController()) input->RespawnWelko();
}

// ---------------------------------------------------------------- the enemy turn

void MatchWiring::PauseEnemyTurn() {
  if (EnemyTurnModule* turn = EnemyTurn()) turn->PauseEnemyTurn();
}

void MatchWiring::UnpauseEnemyTurn() {
  if (EnemyTurnModule* turn = EnemyTurn()) turn->UnpauseEnemyTurn();
}

void MatchWiring::TryRemoveEnemy(Actor* actor) {
  if (EnemyTurnModule* turn = EnemyTurn()) turn->TryRemoveEnemy(actor);
}

// ---------------------------------------------------------------- scoring and sound

int MatchWiring::KilledUnit(ActorType type) {
  Game* game = MatchController();
  return game ? game->KilledUnit(type) : 0;
}

bool MatchWiring::IsGameOver() {
  Game* game = MatchController();
  return game && game->IsGameOver();
}

void MatchWiring::PlaySound(const std::string& name) { Game::PlayMatchSound(name); }

// ---------------------------------------------------------------- the spells

void MatchWiring::AdvanceCooldowns() {
  if (PowerManager* spells = Spells()) spells->AdvanceCooldowns();
}

bool MatchWiring::HasCandy() {
  PowerManager* spells = Spells();
  return spells && spells->HasCandy();
}

void MatchWiring::AddCandy(PowerType type) {
  if (PowerManager* spells = Spells()) spells->AddCandy(type);
}

// The clean-up is a static call; the spell manager serves only as a presence test here.
void MatchWiring::RemoveAbilityTempVisuals() {
  if (Spells()) PowerTargeting::RemoveAbilityTempVisuals();
}

// ---------------------------------------------------------------- the match's set-up

std::optional<int> MatchWiring::MatchRank() {
  if (MatchController()) return RankManager::GetRank(Game::Mode());
  if (MatchBootstrap* bootstrap = MatchBootstrap::Current()) return bootstrap->rank;
  return std::nullopt;
}

std::optional<LeagueType> MatchWiring::MatchLeague() {
  if (Game* game = MatchController()) return game->Score().league;
  if (MatchBootstrap* bootstrap = MatchBootstrap::Current()) return bootstrap->currentLeague;
  return std::nullopt;
}

// Without a turn controller nothing is stored, and Welko keeps finding the hero through the board.
void MatchWiring::WelkoPlaced(Actor* hero) {
  if (InputManager* input = TurnController()) input->welkoRef = hero;
}

void MatchWiring::FrameIslandOnWelko(float duration) {
  // The turn controller takes precedence, and the early return keeps the board from centring the
  // camera a second time.
  if (InputManager* input = TurnController()) {
    input->RecenterOnWelko(duration);
    return;
  }
  if (Board* board = Board::GetPrivateInstance()) board->CenterOnWelko(duration);
}

// ---------------------------------------------------------------- the pointer

bool MatchWiring::GameActionsBlocked() {
  PopupManager* popups = PopupManager::GetPrivateInstance();
  return popups && popups->BlockGameActions();
}
