/*
 * Answers from fixed values how a terrain is drawn: the tint depends on the type, while the
 * background's shape and white tint ignore it.
 */
#include "board/TerrainLook.h"

#include "board/GridHelpers.h"

Color TerrainLook::GetTerrainSpriteColor(TerrainType type) {
  switch (type) {
    case TerrainType::Water: return Color::FromBytes(0x30, 0x60, 0x82);
    case TerrainType::Hole: return Color::Black();
    default: return Color::White();
  }
}

std::string TerrainLook::GetBackgroundSpriteString(TerrainType) { return GridHelpers::CELL_SHAPE_SPRITE; }

Color TerrainLook::GetBackgroundSpriteColor(TerrainType) { return Color::White(); }

// Edge tiles sit lower, at -0.46 against -0.2.
Vec3 TerrainLook::GetTerrainOffset(bool isEdge) { return isEdge ? Vec3{0, -0.46f, 0} : Vec3{0, -0.2f, 0}; }
