#include "effects/PingPongScaler.h"

#include "platform/Object.h"

void PingPongScaler::PlayTween() {
  // Restarting mid-pulse must not take the swollen scale as the new rest scale.
  PauseTween();
  startScale = transform().localScale;
  tween = Tweens::Scale(transform(), startScale.Scaled(scaleAmounts), duration);
  tween->SetEase(ease).SetLoops(once ? 1 : -1, LoopType::Yoyo);
}

void PingPongScaler::PauseTween() {
  if (!tween) return;
  tween->Kill();
  tween.reset();
  transform().localScale = startScale;
}

void PingPongScaler::SetValues(Vec3 newScaleAmounts, float newDuration, Ease newEase) {
  PauseTween();
  scaleAmounts = newScaleAmounts;
  duration = newDuration;
  ease = newEase;
  PlayTween();
}
