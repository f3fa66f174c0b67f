#pragma once
#include <cstdint>

// The kind of match being played.
enum class GameMode : int32_t { None = 0, Ranked = 1, Placement = 2 };
