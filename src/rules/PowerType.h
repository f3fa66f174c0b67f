#pragma once
// Kinds of spell. A candy lying on a cell is one of these; the numbers are stored in quick-saves.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

enum class PowerType : int32_t {
  None = 0,
  Jump = 1,
  Dash = 2,
  Snowball = 3,
  Floe = 4,
  Firebomb = 5,
  Rotisserie = 6,
  Blast = 10,
  Gale = 11,
  Abomination = 12,
};

// The enumeration name ("Firebomb"); a value that names no spell gives its number.
inline std::string PowerTypeName(PowerType type) {
  switch (type) {
    case PowerType::None: return "None";
    case PowerType::Jump: return "Jump";
    case PowerType::Dash: return "Dash";
    case PowerType::Snowball: return "Snowball";
    case PowerType::Floe: return "Floe";
    case PowerType::Firebomb: return "Firebomb";
    case PowerType::Rotisserie: return "Rotisserie";
    case PowerType::Blast: return "Blast";
    case PowerType::Gale: return "Gale";
    case PowerType::Abomination: return "Abomination";
  }
  return std::to_string(static_cast<int32_t>(type));
}

// The spell of an enumeration name, exactly as spelt; nothing for an unknown name.
inline std::optional<PowerType> PowerTypeFromName(std::string_view name) {
  for (PowerType t : {PowerType::None, PowerType::Jump, PowerType::Dash, PowerType::Snowball, PowerType::Floe,
                      PowerType::Firebomb, PowerType::Rotisserie, PowerType::Blast, PowerType::Gale,
                      PowerType::Abomination})
    if (PowerTypeName(t) == name) return t;
  return std::nullopt;
}
