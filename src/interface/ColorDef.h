#pragma once
// The palettes and the colour of every interface element in the current one.
#include <cstdint>
#include <string>

#include "platform/Math.h"

enum class PaletteID : int32_t { None = 0, BeamWorld = 1, SunnySkies = 2, Corvel = 3, Dungeon = 4 };

enum class ColorElementType : int32_t {
  None = 0,
  BackgroundAndHighlights = 1,
  CellColor = 2,
  UiBorder = 3,
  UiText = 4,
  UiButtons = 5,
  UiBackground = 6,
  UiButtonsDark = 7,
  DefaultCellVisualColor = 8,
  DefaultCellHighlightColor = 9,
};

class ColorDef {
 public:
  static constexpr PaletteID currentPalette = PaletteID::SunnySkies;
  static Color GetColorForElementType(ColorElementType elementType);
  static Color GetColorForElementType(PaletteID palette, ColorElementType elementType);
  // The hex text of an element ("white" is opaque white); empty for a missing entry.
  static std::string GetHexForElementType(PaletteID palette, ColorElementType elementType);
  // Marks a missing entry.
  static constexpr Color MISSING = Color{1, 0, 1, 1};
};
