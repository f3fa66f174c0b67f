#pragma once
#include <cstdint>

// A spell button's state: ready to cast, being aimed (the button then cancels), or waiting for
// power tiles.
enum class PowerMode : int32_t { None = 0, Ready = 1, Using = 2, Cooldown = 3, Invisible = 4 };

inline const char* PowerModeName(PowerMode m) {
  switch (m) {
    case PowerMode::None: return "None";
    case PowerMode::Ready: return "Ready";
    case PowerMode::Using: return "Using";
    case PowerMode::Cooldown: return "Cooldown";
    case PowerMode::Invisible: return "Invisible";
  }
  return "None";
}
