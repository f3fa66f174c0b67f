/*
 * Polls wheel, middle button and keys once the delay has run out, and calls one of two callbacks.
 */
#include "effects/ScrollwheelHandler.h"

#include "platform/Engine.h"
#include "platform/Input.h"

int64_t ScrollwheelHandler::QuietFrames(float, float) const {
  return Engine::Get().input().Quiet() ? QUIET_FOREVER : 0;
}

void ScrollwheelHandler::Update() {
  if (scrollWheelDelay < REPEAT_DELAY) {
    scrollWheelDelay += Time::deltaTime();
    return;
  }
  Input& in = Engine::Get().input();
  float wheel = in.mouseScrollDelta().y;
  bool z = in.GetKey(Key::Z), x = in.GetKey(Key::X);
  if (wheel == 0 && !in.GetMouseButtonUp(2) && !z && !x) return;
  // Wheel movement leaves the delay alone, so it can step on consecutive frames.
  if (wheel == 0) scrollWheelDelay = 0;
  // X overrides the rest; a middle click alone goes left.
  if (!x && (wheel > 0 || z)) {
    if (rightScrollAction) rightScrollAction();
  } else if (leftScrollAction) {
    leftScrollAction();
  }
}
