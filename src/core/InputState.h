#pragma once
#include "rules/TurnPhase.h"

// The turn controller's state: the turn's phase, which the match's state holds.
using InputState = TurnPhase;
const char* InputStateName(InputState s);
