#pragma once
// Turns the scroll wheel, a middle click or the Z and X keys into "right" and "left" steps, at
// most one every 0.1 seconds for held keys.
#include <functional>

#include "platform/Component.h"

class ScrollwheelHandler : public Component {
 public:
  static constexpr float REPEAT_DELAY = 0.1f;

  std::function<void()> rightScrollAction;
  std::function<void()> leftScrollAction;
  float scrollWheelDelay = 0;

  void Update() override;
  // Without input it only counts its repeat delay up.
  int64_t QuietFrames(float, float) const override;
  void CatchUp(int64_t frames, float dt, float) override {
    for (int64_t i = 0; i < frames && scrollWheelDelay < REPEAT_DELAY; ++i) scrollWheelDelay += dt;
  }
};
