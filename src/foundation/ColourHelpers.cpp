/*
 * Turns hex text into colours and remembers each good result under its exact text, so upper and
 * lower case spellings get separate entries. Bad text is not remembered and is logged at each
 * call.
 */
#include "foundation/ColourHelpers.h"

#include "platform/Log.h"

namespace {
int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}
int HexPair(const std::string& s, size_t at) {
  // Needs at + 1 inside the string. "1F" gives 1 * 16 + 15 = 31.
  int hi = HexDigit(s[at]), lo = HexDigit(s[at + 1]);
  return hi < 0 || lo < 0 ? -1 : hi * 16 + lo;
}
}  // namespace

Color ColourHelpers::HexToColor(const std::string& hex) {
  auto it = colorDict.find(hex);
  if (it != colorDict.end()) return it->second;
  int r = -1, g = -1, b = -1, a = 255;
  if (hex.size() >= 6) {
    r = HexPair(hex, 0);
    g = HexPair(hex, 2);
    b = HexPair(hex, 4);
    // Seven characters leave half an alpha pair and are rejected; anything past eight is ignored.
    if (hex.size() > 6) a = hex.size() >= 8 ? HexPair(hex, 6) : -1;
  }
  if (r < 0 || g < 0 || b < 0 || a < 0) {
    // Only constants come here; a bad one is a content bug, shown in plain white.
    Log::Error("Not a hex colour: '" + hex + "'");
    return Color::White();
  }
  Color c = Color::FromBytes(uint8_t(r), uint8_t(g), uint8_t(b), uint8_t(a));
  colorDict[hex] = c;
  return c;
}
