#include "content/art/EffectArt.h"
void EffectArt::Add(ArtCatalog&) {}
