/*
 * Holds the shared colours as compile-time constants, with small functions that derive tints,
 * shades and translucent variants from them. There is no state, so painters can use it at any
 * time. The hex conversion stands outside the class because a class cannot call its own constexpr
 * functions to initialise its constants while it is still being defined; Hex forwards to it for
 * everyone else.
 */
#pragma once
// The colours of the game's art. The first block is the bright SunnySkies theme the interface
// uses; the rest are the painter's own material colours, chosen to sit well beside it.
#include <cstdint>

#include "platform/Math.h"

// A colour from 0xRRGGBB; usable in the constant table below.
constexpr Color ArtHex(uint32_t rgb, float alpha = 1) {
  // 0xFF8000 becomes 1, 0.502, 0. Bits above the lowest 24 are ignored, so opacity comes from the
  // second argument only.
  return {((rgb >> 16) & 0xFF) / 255.f, ((rgb >> 8) & 0xFF) / 255.f, (rgb & 0xFF) / 255.f, alpha};
}

class ArtPalette {
 public:
  static constexpr Color Hex(uint32_t rgb, float alpha = 1) { return ArtHex(rgb, alpha); }
  // Blends all four channels, opacity included: t = 0 gives a and t = 1 gives b. t is not clamped,
  // so values outside 0..1 overshoot.
  static constexpr Color Mix(Color a, Color b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
  }
  // Heads for a dark blue-grey instead of pure black and borrows the colour's own alpha, so
  // opacity does not change. White at the default t gets a red of 0.721.
  static constexpr Color Darker(Color c, float t = 0.3f) { return Mix(c, Color(0.07f, 0.1f, 0.14f, c.a), t); }
  static constexpr Color Lighter(Color c, float t = 0.3f) { return Mix(c, Color(1, 1, 1, c.a), t); }
  // Replaces the alpha and does not multiply it: Alpha(OUTLINE, 1) is denser than OUTLINE itself.
  // When fading a translucent colour, the caller works its base opacity into the argument.
  static constexpr Color Alpha(Color c, float a) { return {c.r, c.g, c.b, a}; }

  // SunnySkies theme.
  static constexpr Color SKY = ArtHex(0x0065BD);
  // Same value as UI_BACKGROUND but a separate constant, so changing one leaves the other as it
  // was.
  static constexpr Color CELL = ArtHex(0x4CB84C);
  static constexpr Color UI_BORDER = ArtHex(0x206920);
  static constexpr Color UI_TEXT = ArtHex(0xFFFFFF);
  static constexpr Color UI_BUTTONS = ArtHex(0x239C23);
  static constexpr Color UI_BACKGROUND = ArtHex(0x4CB84C);
  static constexpr Color WATER_TINT = ArtHex(0x306082);

  // League colours.
  static constexpr Color BRONZE = ArtHex(0xBE8117);
  static constexpr Color SILVER = ArtHex(0xCCD6D5);
  static constexpr Color GOLD = ArtHex(0xD8C315);
  static constexpr Color PLATINUM = ArtHex(0x5D9BEA);

  // The one soft outline every shape shares.
  static constexpr Color OUTLINE = ArtHex(0x1C2A33, 0.92f);
  static constexpr Color SHADOW = ArtHex(0x0A1A24, 0.38f);

  static constexpr Color GRASS_LIGHT = ArtHex(0x72D466);
  static constexpr Color GRASS_DARK = ArtHex(0x2E9A34);
  static constexpr Color EARTH = ArtHex(0xC98F4E);
  static constexpr Color EARTH_DARK = ArtHex(0x8C5A2C);
  static constexpr Color STONE = ArtHex(0xC4C0B4);
  static constexpr Color STONE_DARK = ArtHex(0x8D897E);
  static constexpr Color ICE = ArtHex(0xDDF6FF);
  static constexpr Color ICE_MID = ArtHex(0xA6E1F6);
  static constexpr Color ICE_DEEP = ArtHex(0x5DB7E0);
  static constexpr Color FIRE_CORE = ArtHex(0xFFF3A0);
  static constexpr Color FIRE_MID = ArtHex(0xFFB02E);
  static constexpr Color FIRE_OUT = ArtHex(0xF0482A);
  static constexpr Color WATER_LIGHT = ArtHex(0x4FA8F0);
  static constexpr Color FOAM = ArtHex(0xEAF8FF);
  static constexpr Color SCORE_RED = ArtHex(0xE2504A);
  static constexpr Color SCORE_BLUE = ArtHex(0x3E8FEE);
  static constexpr Color MAGIC = ArtHex(0xB46CF0);
  static constexpr Color MAGIC_LIGHT = ArtHex(0xE2C2FF);
  static constexpr Color HEART = ArtHex(0xFF6FA8);
  static constexpr Color SKIN = ArtHex(0xFFD2A6);
  static constexpr Color PLACEHOLDER = ArtHex(0xFF00FF);
};
