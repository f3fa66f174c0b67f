#pragma once
// Colours written as hex text ("RRGGBB" or "RRGGBBAA"), parsed once per text.
#include <map>
#include <string>

#include "platform/Math.h"

class ColourHelpers {
 public:
  static inline std::map<std::string, Color> colorDict;

  static Color HexToColor(const std::string& hex);
  static Color AlphaAdjustedColor(Color c, float newAlpha) { return c.WithAlpha(newAlpha); }
};
