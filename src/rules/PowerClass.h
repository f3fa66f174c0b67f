#pragma once
#include <cstdint>

// What kind of spell button: one of the three basic spells, the ultimate, or a rune (used once,
// never on cooldown).
enum class PowerClass : int32_t { None = 0, Basic = 1, Ultimate = 2, Candy = 3 };

inline const char* PowerClassName(PowerClass c) {
  switch (c) {
    case PowerClass::None: return "None";
    case PowerClass::Basic: return "Basic";
    case PowerClass::Ultimate: return "Ultimate";
    case PowerClass::Candy: return "Candy";
  }
  return "None";
}
