#pragma once
// The fixed rules of every terrain: walkability, the default, and the names of the sprites it
// shows. No state. Tints and offsets on screen are TerrainLook's.
#include <string>

#include "rules/TerrainType.h"

class TerrainDef {
 public:
  static constexpr const char* FLOOR_SPRITE = "castle_floor";
  static constexpr const char* EDGE_SPRITE = "castle_edge_tile";
  static constexpr const char* EDGE_REFLECTION_SPRITE = "reflection-normal";
  static constexpr const char* SCORE_TILE_PLACEHOLDER = "tenvane";

  static TerrainType GetDefaultTerrainType() { return TerrainType::Floor; }
  // Empty for every terrain that draws no sprite of its own.
  static std::string GetTerrainSpriteString(TerrainType type);
  static bool HasTerrainSprite(TerrainType type);
  // None counts as walkable: only water and holes stop a walker.
  static bool TerrainGroundWalkable(TerrainType type);
  // The floor left where a monster died, by the points its kill scored.
  static std::string GetScoreTile(int scoreNum);
};
