/*
 * Shrinks its object evenly by the tighter axis, never above 1: half-width 360 against 480, with
 * full height, gives 0.75.
 */
#include "interface/ScreenFit.h"

#include <algorithm>

#include "foundation/InterfaceScale.h"
#include "platform/Object.h"

void ScreenFit::LateUpdate() {
  const float s = std::min({1.f, InterfaceScale::HalfWidth() / designHalf.x, InterfaceScale::HalfHeight() / designHalf.y});
  transform().localScale = {s, s, 1};
}
