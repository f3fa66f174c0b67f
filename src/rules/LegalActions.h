#pragma once
// Everything the player may do now, read from the match's state alone.
//
// On the hero's turn: step to or bump each neighbour that allows it (in neighbour order), aim
// each ready spell (in slot order), and warp back to the start when boxed in; a frozen hero may
// only pass (or warp). While a spell is aimed: choose each of its targets (for Floe, let go of
// the drag there), and put it down while it still can be. Until the match is decided, resign.
#include <vector>

#include "rules/Action.h"
#include "rules/MatchState.h"

namespace rules {

std::vector<Action> LegalActions(const MatchState& m);

}  // namespace rules
