#pragma once
// One piece of the victory screen's confetti: it starts somewhere across the top of its
// container, turns over as it falls, and goes once it has fallen out of sight.
#include "platform/Component.h"
#include "platform/Handle.h"

class SimpleAnimator;

class Confetti : public Component {
 public:
  static constexpr const char* TEMPLATE = "Confetti";
  static constexpr const char* ANIMATION = "confetti_b_";
  static constexpr float HALF_SPREAD = 17.5f;
  // Per frame, not per second: the fall is tied to the frame rate.
  static constexpr float FALL_PER_FRAME = 0.035f;
  static constexpr float BOTTOM = -40.f;

  Ref<SimpleAnimator> animator;

  void Start() override;
  void Update() override;
};
