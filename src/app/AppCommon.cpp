/*
 * Prepares a run of the game: content is registered, the rules' shared generator is seeded, and
 * statics that outlive a match go back to their starting values, a step that a newly added static
 * needs too.
 */
#include "app/AppCommon.h"

#include "content/GameContent.h"
#include "actors/Actor.h"
#include "core/Game.h"
#include "core/Power.h"
#include "foundation/Helpers.h"
#include "progression/DailyIsland.h"
#include "progression/LeagueDef.h"
#include "progression/RankManager.h"

namespace App {
void RegisterContent() { GameContent::RegisterAll(); }
void SeedRules(uint32_t seed) { Helpers::rng.seed(seed); }

void ResetClassWideState() {
  Actor::nextActorId = 1;
  LeagueDef::ResetSetupSpawnList();
  Game::gameMode = GameMode::Ranked;
  Game::quickPlay = false;
  RankManager::gameInProgress = false;
  DailyIsland::date.clear();
  // The spell bags start full again.
  Power::nextPowerTypes.clear();
  Power::nextUltimateTypes.clear();
}
}  // namespace App
