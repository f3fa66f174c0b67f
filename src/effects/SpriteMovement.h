#pragma once
#include <cstdint>

// The motion a sprite effect makes over its life.
enum class SpriteMovement : int32_t {
  None = 0,
  Spin = 1,
  Move = 2,
  Expand = 3,
  Shake = 4,
  Rocket = 5,
  Rotate = 6,
};
