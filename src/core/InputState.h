#pragma once
#include <cstdint>

// The turn controller's state.
enum class InputState : int32_t { None = 0, Playing = 1, EnemyTurn = 2, UsingPower = 3, GameOver = 4, Help = 5 };
const char* InputStateName(InputState s);
