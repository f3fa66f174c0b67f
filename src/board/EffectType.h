#pragma once
#include <cstdint>

// What lies on a cell besides its terrain. Stored in quick-saves.
enum class EffectType : int32_t {
  None = 0,
  Vortex = 1,
  Fire = 2,
  Ice = 3,
};
