#pragma once
// What the actors need of the match controller: a kill's score, and whether the match is over.
#include "rules/ActorType.h"

class MatchScoring {
 public:
  // Scores a kill and feeds the combo; the points of this kill.
  virtual int KilledUnit(ActorType type) = 0;
  virtual bool IsGameOver() = 0;

 protected:
  ~MatchScoring() = default;
};
