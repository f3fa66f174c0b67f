#include "interface/ScreenEdgeAnchor.h"

#include <algorithm>

#include "platform/Engine.h"
#include "platform/Object.h"
#include "platform/Tween.h"

float ScreenEdgeAnchor::HalfWidth() {
  Engine* e = Engine::Current();
  if (!e || e->screenHeight <= 0) return HALF_HEIGHT * 16.f / 9.f;
  return HALF_HEIGHT * float(e->screenWidth) / float(e->screenHeight);
}

int64_t ScreenEdgeAnchor::QuietFrames(float, float) const {
  const Transform& t = transform();
  // Re-anchoring touches nothing but this object's own transform, so it may always run.
  if (Engine::Get().tweens().AnyDrives(&t)) return QUIET_BUT_STEP;
  float hw = HalfWidth();
  if (stretch)
    return t.localScale == Vec3{2 * hw / stretchUnits, 2 * HALF_HEIGHT / stretchUnits, 1} ? QUIET_FOREVER : QUIET_BUT_STEP;
  float layoutHw = std::max(hw, HALF_HEIGHT * 4.f / 3.f);
  Vec3 at{anchor.x * layoutHw + offset.x, anchor.y * HALF_HEIGHT + offset.y, t.localPosition.z};
  return t.localPosition == at ? QUIET_FOREVER : QUIET_BUT_STEP;
}

void ScreenEdgeAnchor::LateUpdate() {
  float hw = HalfWidth();
  Transform& t = transform();
  if (stretch) {
    t.localScale = {2 * hw / stretchUnits, 2 * HALF_HEIGHT / stretchUnits, 1};
    return;
  }
  // Narrower than 4:3 the edge pieces would run into the middle; keep the 4:3 width.
  float layoutHw = std::max(hw, HALF_HEIGHT * 4.f / 3.f);
  t.localPosition = {anchor.x * layoutHw + offset.x, anchor.y * HALF_HEIGHT + offset.y, t.localPosition.z};
}
