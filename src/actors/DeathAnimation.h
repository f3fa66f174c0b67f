#pragma once
// How a cell lets go of an actor it destroys. Only None destroys the object at once; with any
// other value the caller plays its own death animation and destroys the object itself.
#include <cstdint>

enum class DeathAnimation : int32_t {
  None = 0,
  Fly = 1,
  Fall = 2,
  PositionFall = 3,
  CustomDeathAnim = 4,
  SpinShrink = 5,
  OnlyRemove = 6,
};
