/*
 * Changes a single coordinate of a transform: world positions are read, altered and written back
 * through SetPosition, while local values are written straight into their fields.
 */
#pragma once
// Setters of one coordinate that leave the other two alone.
#include "platform/Transform.h"

class TransformExtensions {
 public:
  static void SetPositionX(Transform& t, float x) {
    Vec3 p = t.position();
    p.x = x;
    t.SetPosition(p);
  }
  // The world position is set, so a parent's offset is already included in y.
  static void SetPositionY(Transform& t, float y) {
    Vec3 p = t.position();
    p.y = y;
    t.SetPosition(p);
  }
  static void SetLocalPositionX(Transform& t, float x) { t.localPosition.x = x; }
  static void SetLocalPositionY(Transform& t, float y) { t.localPosition.y = y; }
  static void SetLocalScaleY(Transform& t, float y) { t.localScale.y = y; }
};
