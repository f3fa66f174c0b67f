#include "interface/ScreenEdgeAnchor.h"

#include "foundation/InterfaceScale.h"
#include "platform/Engine.h"
#include "platform/Object.h"
#include "platform/Tween.h"

int64_t ScreenEdgeAnchor::QuietFrames(float, float) const {
  // Re-anchoring touches nothing but this object's own transform, so it may always run, and
  // running it costs less than finding out whether a tween moves the object.
  return QUIET_BUT_STEP;
}

void ScreenEdgeAnchor::LateUpdate() {
  const float hh = InterfaceScale::HalfHeight();
  Transform& t = transform();
  if (stretch) {
    const Vec3 parent = unscaled && t.parent() ? t.parent()->lossyScale() : Vec3{1, 1, 1};
    const float px = parent.x != 0 ? parent.x : 1, py = parent.y != 0 ? parent.y : 1;
    t.localScale = {2 * InterfaceScale::HalfWidth() / stretchUnits / px, 2 * hh / stretchUnits / py, 1};
    return;
  }
  // Narrower than 4:3 the edge pieces would run into the middle; keep the 4:3 width.
  const float layoutHw = InterfaceScale::LayoutHalfWidth();
  t.localPosition = {anchor.x * layoutHw + offset.x, anchor.y * hh + offset.y, t.localPosition.z};
}
