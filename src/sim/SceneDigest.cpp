#include "sim/SceneDigest.h"

#include <variant>

#include "actors/Actor.h"
#include "board/Board.h"
#include "board/Cell.h"
#include "core/EnemyTurnModule.h"
#include "core/Game.h"
#include "core/InputManager.h"
#include "core/Power.h"
#include "core/PowerManager.h"
#include "foundation/Helpers.h"
#include "foundation/LiveMatch.h"
#include "platform/Engine.h"
#include "platform/Hash.h"

namespace {

template <class E>
std::vector<int32_t> Numbers(const std::vector<E>& list) {
  std::vector<int32_t> out;
  out.reserve(list.size());
  for (E e : list) out.push_back(int32_t(e));
  return out;
}

// The board's tiles and its actors in the board's order, from the match's state.
void BoardDigest(const rules::MatchState& match, rules::Digest& d) {
  d.Read(match.cells);
  for (const rules::ActorState& a : match.actors)
    if (a.onBoard) d.Read(a);
}

void TurnDigest(const InputManager& input, rules::Digest& d) {
  d.barrierCheckPending = input.GameOverCheckPending();
  if (const EnemyTurnModule* turn = input.enemyTurn.get()) d.enemyTurnRunning = turn->IsRunning();
}

}  // namespace

rules::Digest SceneDigest::Extract(const Engine& engine) {
  rules::Digest d;
  const rules::MatchState& match = LiveMatch::State();
  d.seed = match.rng.Seed();
  d.draws = match.rng.Draws();
  Board* board = engine.ActiveSceneName() == "game" ? Board::GetPrivateInstance() : nullptr;
  if (!board) return d;
  d.inMatch = true;
  BoardDigest(match, d);
  // The score has moved into the match's state; the match controller keeps it while it is there.
  if (Game::HasPrivateInstance()) d.Read(match.score);
  const InputManager* input = InputManager::GetPrivateInstance();
  // A spell's targets are the tiles of its clickable marks while it is aimed.
  if (PowerManager::HasPrivateInstance() || input)
    d.Read(match.spells, input && input->inputState == InputState::UsingPower);
  if (input) {
    d.Read(match.turn);
    TurnDigest(*input, d);
  }
  d.monsterSetupBag = Numbers(match.monsterBags.setupActorsToSpawn);
  d.monsterTripletBag = Numbers(match.monsterBags.nextTripletActors);
  d.basicSpellBag = Numbers(match.spellBags.basic);
  d.ultimateSpellBag = Numbers(match.spellBags.ultimate);
  return d;
}

uint64_t SceneDigest::Hash(const rules::Digest& digest, std::string& text) {
  digest.Write(text);
  return Fnv1a64(text);
}
