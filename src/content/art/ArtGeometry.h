#pragma once
// Sizes shared by the art families: the board hex, the pixel densities and a small deterministic
// noise for speckles (art never draws from a shared random source, so every run paints the same).
#include <cstdint>

#include "platform/Hash.h"

class ArtGeometry {
 public:
  // Screen pixels per world unit that every picture aims at once shown at its game scale.
  static constexpr float PPU = 32;
  // Actor bodies and most effects are shown at scale 8 by the rules.
  static constexpr float ACTOR_SCALE = 8;
  static constexpr float ACTOR_PPU = PPU * ACTOR_SCALE;
  static constexpr float UI_PPU = 1;

  // A board hex: 4 × 4.55 units, pointy top.
  static constexpr int HEX_W = 128;
  static constexpr int HEX_H = 146;
  // The cliff under an edge tile. With the floor drawn 0.2 units and edge-type tiles 0.46 units
  // below the cell centre, a cliff of this height lines their tops up exactly.
  static constexpr int CLIFF = 17;
  static constexpr int EDGE_H = HEX_H + CLIFF;

  // Cell overlays (power tiles, runes, reflection) are pivoted at the cell centre; the hex top
  // they sit on is 0.2 units (6.4 px) below it.
  static constexpr int OVERLAY_W = HEX_W;
  static constexpr int OVERLAY_H = 208;
  static constexpr double OVERLAY_CENTER_Y = 80;  // cell centre, from the top
  static constexpr double OVERLAY_TOP_Y = OVERLAY_CENTER_Y + 6.4;  // hex top centre
  static constexpr float OVERLAY_PIVOT_Y = float((OVERLAY_H - OVERLAY_CENTER_Y) / OVERLAY_H);

  // A reproducible value in [0, 1) for an index and a seed.
  static float Noise(uint32_t i, uint32_t seed = 0) {
    uint32_t x = i * 0x9E3779B1u ^ (seed + 0x7F4A7C15u) * 0x85EBCA77u;
    x ^= x >> 15;
    x *= 0x2C1B3C6Du;
    x ^= x >> 12;
    x *= 0x297A2D39u;
    x ^= x >> 15;
    return float(x & 0xFFFFFF) / float(0x1000000);
  }
  static uint32_t Seed(const char* text) { return Fnv1a32(text); }
};
