#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// What lies on a cell besides its terrain. Stored in quick-saves.
enum class EffectType : int32_t {
  None = 0,
  Vortex = 1,
  Fire = 2,
  Ice = 3,
};

// The enumeration name ("Ice"); a value that names no effect gives its number.
inline std::string EffectTypeName(EffectType type) {
  switch (type) {
    case EffectType::None: return "None";
    case EffectType::Vortex: return "Vortex";
    case EffectType::Fire: return "Fire";
    case EffectType::Ice: return "Ice";
  }
  return std::to_string(static_cast<int32_t>(type));
}

// The effect of an enumeration name, exactly as spelt; nothing for an unknown name.
inline std::optional<EffectType> EffectTypeFromName(std::string_view name) {
  for (EffectType t : {EffectType::None, EffectType::Vortex, EffectType::Fire, EffectType::Ice})
    if (EffectTypeName(t) == name) return t;
  return std::nullopt;
}
