#pragma once
#include <cstdint>

// The kind of match being played.
// Daily: the day's island, unranked, seeded from the UTC date.
// Guided: a new player's first match, a tiny island of lessons; unranked, recorded nowhere.
enum class GameMode : int32_t { None = 0, Ranked = 1, Placement = 2, Daily = 3, Guided = 5 };
