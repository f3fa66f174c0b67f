/*
 * Looks up an element's colour text by palette and converts it to a colour, with a marker colour
 * for entries the table lacks.
 */
#include "interface/ColorDef.h"

#include "foundation/Helpers.h"

std::string ColorDef::GetHexForElementType(PaletteID palette, ColorElementType e) {
  // Rows: BackgroundAndHighlights, CellColor, UiBorder, UiText, UiButtons, UiBackground, UiButtonsDark.
  static const char* table[4][7] = {
      {"2C2C2C", "9AA570FF", "767E58FF", "white", "89916A", "9AA570FF", "89916A"},  // BeamWorld
      {"0065BDFF", "4CB84CFF", "206920FF", "white", "239C23", "4CB84CFF", "239C23"},  // SunnySkies
      {"E5CF9A", "CB9A4A", "5C3428", "FFBC4F", "97683F", "97683F", "5C3428"},          // Corvel
      {"2C2C2C", "93765B", "4D2B25", "white", "664625", "93765B", "664625"},          // Dungeon
  };
  int p = int(palette), i = int(e);
  // Both enumerations count from 1, so SunnySkies (2) with UiButtons (5) reads table[1][4],
  // "239C23". Elements 8 and 9 have no column and give an empty string.
  if (p < 1 || p > 4 || i < 1 || i > 7) return {};
  return table[p - 1][i - 1];
}

Color ColorDef::GetColorForElementType(PaletteID palette, ColorElementType e) {
  std::string hex = GetHexForElementType(palette, e);
  if (hex.empty()) return MISSING;
  // This entry is a word, not hex digits, so it must be caught before the conversion.
  if (hex == "white") return Color::White();
  return Helpers::HexToColor(hex);
}

Color ColorDef::GetColorForElementType(ColorElementType e) { return GetColorForElementType(currentPalette, e); }
