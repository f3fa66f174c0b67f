/*
 * Plays the enemy turn as a tween sequence in which nearby monsters move one at a time, ending
 * with a beat that reports the turn over. A beat is stored as a step in the match timeline, while
 * the sequence holds a callback with its entry id; when the callback fires, the step is taken from
 * the timeline and run. A pause counter stops the sequence, and beats that still fire meanwhile
 * wait in heldSteps. A turn requested during a pause starts when the last pause is lifted.
 */
#include "core/EnemyTurnModule.h"

#include <algorithm>
#include <optional>
#include <variant>

#include "actors/Actor.h"
#include "actors/ActorRegistry.h"
#include "board/Board.h"
#include "core/Game.h"
#include "core/InputManager.h"
#include "core/EnemyMover.h"
#include "foundation/MatchDriver.h"
#include "platform/Log.h"
#include "platform/Object.h"
#include "platform/Session.h"

namespace {
// Monsters farther than this from the hero sit the turn out.
constexpr int MAX_ACTING_DISTANCE = 6;
constexpr float TURN_EDGE_WAIT = 0.001f;
constexpr float FLAT_SLIME_WAIT = 0.0001f;
constexpr float QUICK_PLAY_WAIT = 0.05f;
constexpr float NEAR_WAIT = 0.15f;
constexpr float MIDDLE_WAIT = 0.05f;
constexpr float FAR_WAIT = 0.0001f;

// Without a Game instance the match counts as still going.
bool MatchIsOver() { return Game::HasPrivateInstance() && Game::Instance().IsGameOver(); }
}  // namespace

EnemyTurnModule::EnemyTurnModule(EnemyMover& monsters, std::function<void()> callback)
    : enemyTurnOverCallback(std::move(callback)), monsters(monsters) {
  // A new sequencer starts with no turn asked for, nothing holding one and no beat held.
  enemyTurnTriggered = false;
  paused = 0;
  heldSteps.clear();
}

EnemyTurnModule::~EnemyTurnModule() { Stop(); }

// Leaves the pause count and a pending trigger alone, so a turn asked for during a pause can still
// start afterwards.
void EnemyTurnModule::Stop() {
  if (enemyTurn) enemyTurn->Kill();
  enemyTurn.reset();
  heldSteps.clear();
  // The beats go with the sequence that would have run them.
  if (Session::Current()) LiveMatch::State().timeline.DropLane(rules::Lane::Beat);
}

void EnemyTurnModule::TriggerEnemyTurn() {
  enemyTurnTriggered = true;
  if (paused <= 0) StartEnemyTurn();
}

void EnemyTurnModule::StartEnemyTurn() {
  // Cleared before the game-over check, so a request made after the match has ended is dropped
  // rather than kept.
  enemyTurnTriggered = false;
  if (MatchIsOver()) return;
  if (InputManager::HasPrivateInstance()) InputManager::Instance().GoToState(InputState::EnemyTurn);

  // A turn still standing from before would fight this one for the monsters.
  Stop();
  enemyTurn = Tweens::NewSequence();
  enemyTurn->AppendInterval(TURN_EDGE_WAIT);

  enemiesToMove.clear();
  std::vector<std::pair<int, Actor*>> acting;
  if (Board* board = Board::GetPrivateInstance())
    for (Actor* a : board->GetEnemyUnits())
      if (a->AirDistanceFromWelko() <= MAX_ACTING_DISTANCE) acting.emplace_back(a->GetEnemyMovePriority(), a);
  // Lower priority values move first, and the stable sort keeps board order among equals:
  // priorities 2, 1, 2 act as second, first, third.
  std::stable_sort(acting.begin(), acting.end(), [](const auto& l, const auto& r) { return l.first < r.first; });
  for (auto& [priority, a] : acting) enemiesToMove.emplace_back(a);

  movedEnemies.clear();
  for (auto& [priority, a] : acting) QueueEnemyMove(a);

  enemyTurn->AppendInterval(TURN_EDGE_WAIT);
  enemyTurn->Pause();
  AppendBeat(rules::TurnOver{});

  // If a pause is in force by now, the finished sequence stays stopped and UnpauseEnemyTurn plays
  // it.
  if (!MatchIsOver() && paused <= 0) enemyTurn->Play();
}

void EnemyTurnModule::QueueEnemyMove(Actor* actor) {
  if (!enemyTurn || !actor) return;
  enemyTurn->AppendCallback([] {});
  float wait = FAR_WAIT;
  int distance = actor->AirDistanceFromWelko();
  // The first match wins, so a flat slime at distance 2 waits 0.0001 rather than 0.15. The wait
  // precedes the monster's own move and uses its distance when queued, not when it acts.
  if (actor->State().slimeFlat) wait = FLAT_SLIME_WAIT;
  else if (Game::QuickPlay()) wait = QUICK_PLAY_WAIT;
  else if (distance <= 2) wait = NEAR_WAIT;
  else if (distance <= 5) wait = MIDDLE_WAIT;
  enemyTurn->AppendInterval(wait);
  AppendBeat(rules::MonsterMove{actor->actorId});
}

void EnemyTurnModule::AppendBeat(rules::Step step) {
  // The duration so far is the beat's time, so it must be read after the waits are appended: 0.001
  // and then 0.15 put the first move at 0.151.
  const rules::EntryId beat = MatchDriver::AddBeat(enemyTurn->Duration(), std::move(step));
  enemyTurn->AppendCallback([this, beat] { RunStep(beat); });
}

// Looks the actor up by id, so one that has gone since queuing is skipped, as is one
// TryRemoveEnemy took off the list.
void EnemyTurnModule::MoveStep(int actorId) {
  Actor* actor = ActorRegistry::Find(actorId);
  if (enemiesToMove.empty() || !actor) return;
  auto it = std::find_if(enemiesToMove.begin(), enemiesToMove.end(), [actor](const Ref<Actor>& r) { return r.Get() == actor; });
  if (it == enemiesToMove.end()) return;
  const std::string& name = actor->object()->name;
  if (std::find(movedEnemies.begin(), movedEnemies.end(), name) != movedEnemies.end())
    Log::Error("We already moved " + name + "!");
  else
    movedEnemies.push_back(name);
  // A dying monster forfeits its move but still leaves the list. The actor may be gone after this
  // call, so below its pointer is only compared, not followed.
  if (!actor->State().dying) monsters.DoEnemyMove(*actor);
  // The move may have removed it already (a monster that killed itself).
  std::erase_if(enemiesToMove, [actor](const Ref<Actor>& r) { return !r || r.Get() == actor; });
}

void EnemyTurnModule::RunStep(rules::EntryId beat) {
  // One frame may cover several short beats; a step after a pause taken in the same frame waits
  // for the unpause, so the monsters still act strictly one after another.
  if (paused > 0 || !heldSteps.empty()) {
    // Beats also queue while earlier ones are held, even if the pause is over; otherwise a later
    // monster could overtake them.
    heldSteps.push_back(beat);
    return;
  }
  RunBeat(beat);
}

void EnemyTurnModule::RunBeat(rules::EntryId beat) {
  // Taking removes the entry, so a beat runs at most once, and one dropped by Stop does nothing.
  std::optional<rules::Entry> entry = LiveMatch::State().timeline.Take(beat);
  if (!entry) return;
  if (const auto* move = std::get_if<rules::MonsterMove>(&entry->step)) MoveStep(move->actor);
  else if (std::holds_alternative<rules::TurnOver>(entry->step)) EnemyTurnOver();
}

void EnemyTurnModule::PauseEnemyTurn() {
  // Pauses nest: two calls need two unpauses before the turn goes on.
  ++paused;
  Log::Info("Pause enemy turn: " + std::to_string(paused));
  if (enemyTurn) enemyTurn->Pause();
}

void EnemyTurnModule::UnpauseEnemyTurn() {
  --paused;
  Log::Info("Unpause enemy turn: " + std::to_string(paused));
  if (enemyTurn && paused <= 0) {
    enemyTurn->Play();
    // A held beat may pause the turn again, so the count is checked each round and the rest stay
    // queued. Each beat leaves the queue before it runs, so a nested unpause cannot run it twice.
    while (!heldSteps.empty() && paused <= 0) {
      const rules::EntryId beat = heldSteps.front();
      heldSteps.erase(heldSteps.begin());
      RunBeat(beat);
    }
  }
  if (enemyTurnTriggered && paused <= 0) {
    Log::Info("Delay start enemy turn");
    StartEnemyTurn();
  }
}

void EnemyTurnModule::EnemyTurnOver() {
  if (enemyTurnOverCallback) enemyTurnOverCallback();
}

void EnemyTurnModule::TryRemoveEnemy(Actor* toDestroy) {
  if (!toDestroy) return;
  std::erase_if(enemiesToMove, [toDestroy](const Ref<Actor>& r) { return r.Get() == toDestroy; });
}

bool EnemyTurnModule::IsRunning() const {
  // Held beats count even when the sequence itself has finished; a turn that is triggered but
  // still waiting for an unpause does not.
  return !heldSteps.empty() || (enemyTurn && enemyTurn->IsActive() && !enemyTurn->IsComplete());
}
