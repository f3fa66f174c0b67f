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

rules::Digest::Actor ActorDigest(const Actor& a) {
  rules::Digest::Actor d;
  d.id = a.actorId;
  d.type = int32_t(a.type);
  if (const Cell* c = a.cell.Get()) {
    d.onCell = true;
    d.cell = c->point;
  }
  d.state = int32_t(a.State().enemyState);
  d.startOfTurnState = int32_t(a.State().startOfTurnState);
  for (const Status& s : a.State().activeStatuses) d.statuses.push_back({int32_t(s.statusType), s.turnsRemaining});
  d.afterBounceStatuses = Numbers(a.State().afterBouncingStatuses);
  d.stunned = a.State().stunned;
  d.slimeFlat = a.State().slimeFlat;
  d.dying = a.State().dying;
  d.bouncing = a.State().bouncing;
  d.cooldown = a.State().cooldownCounter;
  if (const Cell* trail = a.smokeyFlavorTrailCell.Get()) {
    d.hasTrail = true;
    d.trail = trail->point;
  }
  d.kind = int32_t(a.State().kindState.index());
  if (const auto* bat = std::get_if<BatState>(&a.State().kindState)) d.kindA = bat->move;
  if (const auto* troggle = std::get_if<TroggleState>(&a.State().kindState)) {
    d.kindA = troggle->chargeDir.x;
    d.kindB = troggle->chargeDir.y;
  }
  if (const auto* slime = std::get_if<SlimeState>(&a.State().kindState)) d.kindA = slime->flatCounter;
  return d;
}

void BoardDigest(const Board& board, rules::Digest& d) {
  for (const Ref<Cell>& r : board.grid.Elements()) {
    const Cell* c = r.Get();
    if (!c) continue;
    rules::Digest::Cell cell;
    cell.point = c->point;
    cell.terrain = int32_t(c->State().terrain);
    cell.edge = c->State().edge;
    cell.powerTile = c->State().powerTile;
    cell.candy = int32_t(c->State().candy);
    for (const CellEffect& e : c->State().effects) cell.effects.push_back({int32_t(e.type), e.turns});
    for (const Actor* actor : c->GetActors()) cell.occupants.push_back(actor->actorId);
    d.cells.push_back(std::move(cell));
  }
  for (const Ref<Actor>& r : board.actorsOnBoard)
    if (const Actor* a = r.Get()) d.actors.push_back(ActorDigest(*a));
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
  BoardDigest(*board, d);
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
