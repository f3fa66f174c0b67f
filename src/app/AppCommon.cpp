#include "app/AppCommon.h"

#include "content/GameContent.h"
#include "foundation/Helpers.h"

namespace App {
void RegisterContent() { GameContent::RegisterAll(); }
void SeedRules(uint32_t seed) { Helpers::rng.seed(seed); }
}  // namespace App
