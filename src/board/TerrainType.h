#pragma once
#include <cstdint>

// What a cell is made of. The numbers are stored in quick-saves; keep the gap before Hole.
enum class TerrainType : int32_t {
  None = 0,
  Floor = 1,
  Water = 2,
  Hole = 100,
};
