#pragma once
// How every terrain is drawn: its tints, the cell's background shape and the terrain sprite's
// offset. The terrain's rules are TerrainDef's.
#include <string>

#include "platform/Math.h"
#include "rules/TerrainType.h"

class TerrainLook {
 public:
  static Color GetTerrainSpriteColor(TerrainType type);
  static std::string GetBackgroundSpriteString(TerrainType type);
  static Color GetBackgroundSpriteColor(TerrainType type);
  // Local offset of the terrain sprite: edge and score tiles are drawn with their side showing.
  static Vec3 GetTerrainOffset(bool isEdge);
};
