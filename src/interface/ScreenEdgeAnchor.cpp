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
  // Re-anchoring touches nothing but this object's own transform, so it may always run, and
  // running it costs less than finding out whether a tween moves the object.
  return QUIET_BUT_STEP;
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
