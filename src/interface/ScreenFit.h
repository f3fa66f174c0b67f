#pragma once
// Scales an interface object laid out for a screen of a fixed size down to the screen it is on,
// when the interface scale or the window's shape leaves fewer units than that: the end screens,
// made for a 960 by 720 screen, stay whole on a short or magnified one.
#include "platform/Component.h"
#include "platform/Math.h"

class ScreenFit : public Component {
 public:
  // Half the size, in interface units, of the screen the object is laid out for.
  Vec2 designHalf{480, 360};

  void Start() override { LateUpdate(); }
  void LateUpdate() override;
  // Costs a few operations a frame; never holds the fast-forward up.
  int64_t QuietFrames(float, float) const override { return QUIET_BUT_STEP; }
};
