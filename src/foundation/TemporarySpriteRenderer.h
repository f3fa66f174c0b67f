#pragma once
// A short-lived sprite that drifts by a fixed step every frame.
#include "foundation/Temporary.h"
#include "platform/Handle.h"
#include "platform/Math.h"
#include "platform/SpriteRenderer.h"

class TemporarySpriteRenderer : public Component {
 public:
  Ref<SpriteRenderer> spriteRenderer;
  Ref<Temporary> temporary;
  // Per frame, not per second: the drift is tied to the frame, as the effects were tuned.
  Vec3 velocity;

  void Awake() override;
  void Update() override;
};
