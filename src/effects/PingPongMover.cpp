/*
 * Runs a yoyo tween between the object's local position on enabling and that position plus offset,
 * pausing it while the time scale is 0.
 */
#include "effects/PingPongMover.h"

#include "platform/Engine.h"
#include "platform/Object.h"

void PingPongMover::OnEnable() {
  if (tween) tween->Kill();
  startLocation = transform().localPosition;
  tween = Tweens::MoveLocal(transform(), startLocation + offset, duration);
  tween->SetEase(ease).SetLoops(once ? 1 : -1, LoopType::Yoyo);
}

void PingPongMover::Update() {
  if (!tween) return;
  // A stopped game stops the bobbing too.
  if (Time::timeScale() == 0) tween->Pause();
  else tween->Play();
}

void PingPongMover::OnDisable() {
  if (!tween) return;
  tween->Kill();
  tween.reset();
  // Without this, the next OnEnable would take a mid-move position as its start.
  transform().localPosition = startLocation;
}
