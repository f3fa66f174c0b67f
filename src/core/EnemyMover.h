#pragma once
// One monster's move of the enemy turn.
class Actor;

class EnemyMover {
 public:
  virtual void DoEnemyMove(Actor& actor) = 0;

 protected:
  ~EnemyMover() = default;
};
