#pragma once
// The board's effects: vortex and fire with their spawn, active and exit strips, explosions,
// splashes, floating scores, hits, teleports, sleep and stun marks, the wake-up and kiss signs,
// snowball, ice dust, the abomination swirl, confetti, and the spell markers drawn on tiles
// (direction arrows, gale and rotisserie overlays, the highlight pulse).
#include "content/art/ArtCatalog.h"

class EffectArt {
 public:
  static void Add(ArtCatalog& catalog);
};
