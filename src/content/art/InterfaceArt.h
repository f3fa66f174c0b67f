#pragma once
#include "content/art/ArtCatalog.h"

class InterfaceArt {
 public:
  static void Add(ArtCatalog& catalog);
};
