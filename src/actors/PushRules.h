#pragma once
// The push rules as the actors and the board call them: a shove of a cell, and what happens to a
// shoved actor (a glide, a bounce, a drowning, a kill).
#include "board/PushRequest.h"
#include "platform/hex/HexPoint.h"

class Actor;
class Cell;

class PushRules {
 public:
  virtual void Push(Cell& cell, HexPoint dir, const PushRequest& request) = 0;
  virtual void Move(Actor& actor, HexPoint newPoint) = 0;
  virtual void StartBounce(Actor& actor, Cell* startCell, HexPoint dir, float delay, int numCells) = 0;
  virtual void MoveAndSplash(Actor& actor, HexPoint splashPoint, float delay) = 0;
  virtual void DestroyAndScore(Actor& actor) = 0;

 protected:
  ~PushRules() = default;
};
