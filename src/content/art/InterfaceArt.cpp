#include "content/art/InterfaceArt.h"
void InterfaceArt::Add(ArtCatalog&) {}
