#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// What a cell is made of. The numbers are stored in quick-saves; keep the gap before Hole.
enum class TerrainType : int32_t {
  None = 0,
  Floor = 1,
  Water = 2,
  Hole = 100,
};

// The enumeration name ("Water"); a value that names no terrain gives its number.
inline std::string TerrainTypeName(TerrainType type) {
  switch (type) {
    case TerrainType::None: return "None";
    case TerrainType::Floor: return "Floor";
    case TerrainType::Water: return "Water";
    case TerrainType::Hole: return "Hole";
  }
  return std::to_string(static_cast<int32_t>(type));
}

// The terrain of an enumeration name, exactly as spelt; nothing for an unknown name.
inline std::optional<TerrainType> TerrainTypeFromName(std::string_view name) {
  for (TerrainType t : {TerrainType::None, TerrainType::Floor, TerrainType::Water, TerrainType::Hole})
    if (TerrainTypeName(t) == name) return t;
  return std::nullopt;
}
