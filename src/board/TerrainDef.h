#pragma once
// The fixed rules of every terrain: sprites, tints, walkability and offsets. No state.
#include <string>

#include "board/TerrainType.h"
#include "platform/Math.h"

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
  static Color GetTerrainSpriteColor(TerrainType type);
  static std::string GetBackgroundSpriteString(TerrainType type);
  static Color GetBackgroundSpriteColor(TerrainType type);
  // None counts as walkable: only water and holes stop a walker.
  static bool TerrainGroundWalkable(TerrainType type);
  // Local offset of the terrain sprite: edge and score tiles are drawn with their side showing.
  static Vec3 GetTerrainOffset(bool isEdge);
  // The floor left where a monster died, by the points its kill scored.
  static std::string GetScoreTile(int scoreNum);
};
