#include "sim/AppCommon.h"

#include "content/GameContent.h"
#include "foundation/Helpers.h"
#include "interface/NoReplayShelf.h"
#include "platform/Display.h"
#include "platform/StoredSettings.h"

namespace App {
void RegisterContent(ReplayShelf& shelf) { GameContent::RegisterAll(shelf); }

ReplayShelf& NoReplays() {
  // It keeps nothing and holds no state.
  static NoReplayShelf none;
  return none;
}
void SeedRules(uint32_t seed) { Helpers::rng.seed(seed); }

WindowPlan PlanWindow(std::optional<bool> fullscreenFlag) {
  WindowPlan plan;
  int w = StoredSettings::GetInt(Display::KEY_WIDTH, 0);
  int h = StoredSettings::GetInt(Display::KEY_HEIGHT, 0);
  // A stored size out of reason (a hand-edited file) is ignored.
  if (w >= 640 && h >= 360 && w <= 16384 && h <= 16384) {
    plan.width = w;
    plan.height = h;
  }
  plan.fullscreen = fullscreenFlag ? *fullscreenFlag : StoredSettings::GetInt(Display::KEY_FULLSCREEN, 0) != 0;
  return plan;
}
}  // namespace App
