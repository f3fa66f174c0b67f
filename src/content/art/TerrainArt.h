#pragma once
// The board's ground: the plain hex shape, floor and edge tiles, the water reflection, score
// tiles, ice floes, power tiles and the runes lying on tiles.
#include "content/art/ArtCatalog.h"

class TerrainArt {
 public:
  static void Add(ArtCatalog& catalog);

  // Shared with the contact sheet and the interface: the grass top of a tile centred on (cx, cy).
  static void PaintFloorTop(Painter& p, double cx, double cy, uint32_t seed);
  // An edge-type tile (top and cliff) with its top centred on (cx, cy), top in `top` colours.
  static void PaintSlab(Painter& p, double cx, double cy, Color top, Color topLight, Color side,
                        Color sideDark, float alpha = 1);
};
