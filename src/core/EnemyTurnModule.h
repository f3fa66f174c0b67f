#pragma once
// Sequences the monsters' turn: each nearby monster acts in priority order with a short beat
// between them; anything animated holds the turn through the pause count.
#include <functional>
#include <string>
#include <vector>

#include "platform/Handle.h"
#include "platform/Tween.h"

class Actor;

class EnemyTurnModule {
 public:
  explicit EnemyTurnModule(std::function<void()> enemyTurnOverCallback);
  ~EnemyTurnModule();

  SequencePtr enemyTurn;
  std::vector<Ref<Actor>> enemiesToMove;
  std::function<void()> enemyTurnOverCallback;
  bool enemyTurnTriggered = false;
  int paused = 0;
  std::vector<std::string> movedEnemies;

  void TriggerEnemyTurn();
  void StartEnemyTurn();
  void QueueEnemyMove(Actor* actor);
  void PauseEnemyTurn();
  void UnpauseEnemyTurn();
  void EnemyTurnOver();
  void TryRemoveEnemy(Actor* toDestroy);
  // Whether a turn is running (its sequence is alive and not finished).
  bool IsRunning() const;
};
