/*
 * Answers terrain questions by comparing the type, and picks a score tile's sprite by number.
 */
#include "rules/TerrainDef.h"

std::string TerrainDef::GetTerrainSpriteString(TerrainType type) {
  return type == TerrainType::Floor ? FLOOR_SPRITE : "";
}

bool TerrainDef::HasTerrainSprite(TerrainType type) { return type == TerrainType::Floor; }

bool TerrainDef::TerrainGroundWalkable(TerrainType type) {
  return type != TerrainType::Water && type != TerrainType::Hole;
}

// One and two points share the red tile; negative numbers and those above 5 get the placeholder.
std::string TerrainDef::GetScoreTile(int scoreNum) {
  switch (scoreNum) {
    case 0: return "monstertile_x";
    case 1:
    case 2: return "monstertile_red";
    case 3: return "monstertile_blue";
    case 4: return "monstertile_silver";
    case 5: return "monstertile_gold";
    default: return SCORE_TILE_PLACEHOLDER;
  }
}
