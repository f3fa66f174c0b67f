#pragma once
// The game's push rules: a cell's shove (Cell::Push) and a shoved actor's fate (ActorPush).
#include "actors/PushRules.h"

class BoardPushRules : public PushRules {
 public:
  void Push(Cell& cell, HexPoint dir, const PushRequest& request) override;
  void Move(Actor& actor, HexPoint newPoint) override;
  void StartBounce(Actor& actor, Cell* startCell, HexPoint dir, float delay, int numCells) override;
  void MoveAndSplash(Actor& actor, HexPoint splashPoint, float delay) override;
  void DestroyAndScore(Actor& actor) override;
};
