#pragma once
// The pictogram of each spell, shared by the spell buttons, the rune buttons and the runes lying
// on the board, so that a spell looks the same wherever it appears.
#include <string>
#include <vector>

#include "content/art/Painter.h"

class SpellGlyphs {
 public:
  // Enumerator names of the spells, basic ones first, in the game's order.
  static const std::vector<std::string>& BasicNames();
  static const std::vector<std::string>& UltimateNames();
  // The spell's own colour (buttons, runes).
  static Color ColorOf(const std::string& spell);
  // Draws the pictogram centred on (cx, cy), fitting a square of `size` pixels.
  static void Draw(Painter& p, const std::string& spell, double cx, double cy, double size);
};
