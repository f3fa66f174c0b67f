#pragma once
// The four leagues of the ranked ladder, each with its own rival.
#include <cstdint>

enum class LeagueType : int32_t {
  None = 0,
  Bronze = 1,
  Silver = 2,
  Gold = 3,
  Platinum = 4,
};
