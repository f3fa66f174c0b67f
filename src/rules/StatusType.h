#pragma once
// Lasting conditions on an actor, counted down at the start of every player turn.
#include <cstdint>

enum class StatusType : int32_t {
  None = 0,
  Frozen = 1,
  SmokeyFlavor = 2,
};
