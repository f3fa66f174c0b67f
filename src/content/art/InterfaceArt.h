#pragma once
// The interface's pictures, at 1 pixel per unit: score digits, barrier and combo pips with their
// numbers and multiplier labels, spell, rune and cancel buttons, popup buttons, the league HUD
// frames, portraits, titles, the logo, flashes and the resource icons.
#include "content/art/ArtCatalog.h"

class InterfaceArt {
 public:
  static void Add(ArtCatalog& catalog);
};
