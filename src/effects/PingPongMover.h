#pragma once
// Bobs its object to an offset and back forever (or once) while it is active.
#include "platform/Component.h"
#include "platform/Ease.h"
#include "platform/Math.h"
#include "platform/Tween.h"

class PingPongMover : public Component {
 public:
  Ease ease = Ease::Linear;
  Vec3 offset;
  Vec3 startLocation;
  float duration = 1;
  TweenPtr tween;
  bool once = false;

  void OnEnable() override;
  void Update() override;
  void OnDisable() override;
};
