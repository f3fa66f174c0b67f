#pragma once
// Small number and geometry helpers: clamps, a remainder that is never negative, circle points.
#include "platform/Math.h"

class NumberHelpers {
 public:
  template <class N>
  static N AtLeast(N num, N atLeast) {
    return num < atLeast ? atLeast : num;
  }
  template <class N>
  static N AtMost(N num, N atMost) {
    return num > atMost ? atMost : num;
  }
  // The remainder made non-negative (for m > 0).
  static int mod(int x, int m) { return ((x % m) + m) % m; }
  static Vec3 CirclePoint(float percent, float radius, Vec3 center);
};
