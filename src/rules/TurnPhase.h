#pragma once
// Where the turn stands, as the hero's controls see it: before the first turn, the hero's turn,
// the monsters' turn, a spell being aimed, the match decided, and the help mode (which takes the
// hero's turn over until it is left).
#include <cstdint>

enum class TurnPhase : int32_t { None = 0, Playing = 1, EnemyTurn = 2, UsingPower = 3, GameOver = 4, Help = 5 };
