#pragma once
// Sequences the monsters' turn: each nearby monster acts in priority order with a short beat
// between them; anything animated holds the turn through the pause count.
#include <functional>
#include <string>
#include <vector>

#include "foundation/LiveMatch.h"
#include "platform/Handle.h"
#include "platform/Tween.h"
#include "rules/Timeline.h"

class Actor;
class EnemyMover;

class EnemyTurnModule {
 public:
  EnemyTurnModule(EnemyMover& monsters, std::function<void()> enemyTurnOverCallback);
  ~EnemyTurnModule();

  SequencePtr enemyTurn;
  std::vector<Ref<Actor>> enemiesToMove;
  std::function<void()> enemyTurnOverCallback;
  // Asked for while held, and the count of holds: the live match's, which these name.
  bool& enemyTurnTriggered = LiveMatch::State().turn.enemy.triggered;
  int& paused = LiveMatch::State().turn.enemy.paused;
  std::vector<std::string> movedEnemies;

  void TriggerEnemyTurn();
  void StartEnemyTurn();
  void QueueEnemyMove(Actor* actor);
  void PauseEnemyTurn();
  void UnpauseEnemyTurn();
  void EnemyTurnOver();
  void TryRemoveEnemy(Actor* toDestroy);
  // Whether a turn is running (its sequence is alive and not finished, or steps are held).
  bool IsRunning() const;
  // Kills the sequence and forgets the held steps (the owner is going away).
  void Stop();

  // Beats (the match's timeline entries) whose time came while the turn was held; they run in
  // order at the unpause. The live match's, which this names.
  std::vector<rules::EntryId>& heldSteps = LiveMatch::State().turn.enemy.held;

 private:
  EnemyMover& monsters;
  // A beat's time has come: it runs now, or waits behind the holds and the beats held before it.
  void RunStep(rules::EntryId beat);
  // Takes the beat out of the timeline and goes on with it.
  void RunBeat(rules::EntryId beat);
  // One beat on the turn's sequence.
  void AppendBeat(rules::Step step);
  void MoveStep(int actorId);
};
