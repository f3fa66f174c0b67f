#pragma once
// Keeps the interface camera's view at the interface scale drawn now: a new choice in the
// settings or a new window shape shows on the next frame.
#include "platform/Component.h"

class InterfaceCameraScale : public Component {
 public:
  void Start() override { LateUpdate(); }
  void LateUpdate() override;
  // Costs one comparison a frame; never holds the fast-forward up.
  int64_t QuietFrames(float, float) const override { return QUIET_BUT_STEP; }
};
