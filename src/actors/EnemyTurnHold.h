#pragma once
// What the actors and the board need of the enemy turn: a hold while an animation plays (every
// pause has exactly one matching unpause), and the removal of a leaving actor from its list.
class Actor;

class EnemyTurnHold {
 public:
  virtual void PauseEnemyTurn() = 0;
  virtual void UnpauseEnemyTurn() = 0;
  virtual void TryRemoveEnemy(Actor* actor) = 0;

 protected:
  ~EnemyTurnHold() = default;
};
