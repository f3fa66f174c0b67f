#pragma once
// Whether a thing belongs to the interface (drawn by the interface camera) or to the world.
#include <cstdint>

enum class GameLayer : int32_t {
  None = 0,
  Default = 1,
  UI = 2,
};
