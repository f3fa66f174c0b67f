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
};
