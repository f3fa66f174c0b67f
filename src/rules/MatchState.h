#pragma once
// A match as plain data: what its rules hold, with no reference to the scene that shows it, so
// that a copy is a second match that goes on on its own. The scene's classes still run the rules
// and read and write this as they go; the rest of what they hold moves in piece by piece.
#include "rules/ScoreState.h"
#include "rules/TurnState.h"

namespace rules {

struct MatchState {
  ScoreState score;
  TurnState turn;
};

}  // namespace rules
