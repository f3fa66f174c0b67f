#pragma once
// The monsters' AI state. The hero sits in None.
#include <cstdint>

enum class EnemyState : int32_t {
  None = 0,
  Sleeping = 1,
  OnCooldown = 2,
  Following = 3,
  TroggleCharge = 4,
};
