/*
 * Names the board's layout, with zero for a board without one.
 */
#pragma once
#include <cstdint>

enum class BoardType : int32_t {
  None = 0,
  Hex = 1,
  Rect = 2,
};
