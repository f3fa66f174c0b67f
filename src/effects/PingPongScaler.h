#pragma once
// Pulses its object's scale by a factor per axis and back, forever (or once), while active.
#include "platform/Component.h"
#include "platform/Ease.h"
#include "platform/Math.h"
#include "platform/Tween.h"

class PingPongScaler : public Component {
 public:
  Ease ease = Ease::Linear;
  Vec3 scaleAmounts{1.1f, 1.1f, 1.1f};
  Vec3 startScale{1, 1, 1};
  float duration = 1;
  TweenPtr tween;
  bool once = false;

  void OnEnable() override { PlayTween(); }
  void OnDisable() override { PauseTween(); }

  void PlayTween();
  // Stops the pulse and puts back the scale it started from.
  void PauseTween();
  void SetValues(Vec3 newScaleAmounts, float newDuration, Ease newEase);
};
