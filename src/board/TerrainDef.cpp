/*
 * Answers drawing and walking questions about a terrain from fixed switches, so equal arguments
 * give equal answers.
 */
#include "board/TerrainDef.h"

#include "board/GridHelpers.h"

std::string TerrainDef::GetTerrainSpriteString(TerrainType type) {
  return type == TerrainType::Floor ? FLOOR_SPRITE : "";
}

bool TerrainDef::HasTerrainSprite(TerrainType type) { return type == TerrainType::Floor; }

Color TerrainDef::GetTerrainSpriteColor(TerrainType type) {
  switch (type) {
    case TerrainType::Water: return Color::FromBytes(0x30, 0x60, 0x82);
    case TerrainType::Hole: return Color::Black();
    default: return Color::White();
  }
}

std::string TerrainDef::GetBackgroundSpriteString(TerrainType) { return GridHelpers::CELL_SHAPE_SPRITE; }

Color TerrainDef::GetBackgroundSpriteColor(TerrainType) { return Color::White(); }

// Tests for the two blockers, so a number that names no terrain also counts as walkable.
bool TerrainDef::TerrainGroundWalkable(TerrainType type) {
  return type != TerrainType::Water && type != TerrainType::Hole;
}

Vec3 TerrainDef::GetTerrainOffset(bool isEdge) { return isEdge ? Vec3{0, -0.46f, 0} : Vec3{0, -0.2f, 0}; }

// Scores 1 and 2 share the red tile. A score outside 0 to 5, such as 6 or -1, gets the
// placeholder, so the result is never empty.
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
