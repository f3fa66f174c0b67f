#pragma once
#include "content/art/ArtCatalog.h"

class EffectArt {
 public:
  static void Add(ArtCatalog& catalog);
};
