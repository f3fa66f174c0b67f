/*
 * Places points on a circle: percent 0 lies at +y, 0.25 at +x.
 */
#include "foundation/NumberHelpers.h"

#include <cmath>

Vec3 NumberHelpers::CirclePoint(float percent, float radius, Vec3 center) {
  float a = 2 * kPi * percent;
  return center + Vec3{std::sin(a) * radius, std::cos(a) * radius, 0};
}
