/*
 * The build settles the answer, touch first; only where the wording follows the pointer does Set's
 * flag decide On.
 */
#include "platform/TouchWording.h"

namespace {
#if WELKO_WORDING_FOLLOWS_POINTER
bool gTouch = false;
#endif
}  // namespace

bool TouchWording::On() {
#if WELKO_TOUCH_BUILD
  return true;
#elif WELKO_WORDING_FOLLOWS_POINTER
  return gTouch;
#else
  return false;
#endif
}

void TouchWording::Set(bool touch) {
#if WELKO_WORDING_FOLLOWS_POINTER && !WELKO_TOUCH_BUILD
  gTouch = touch;
#else
  (void)touch;
#endif
}
