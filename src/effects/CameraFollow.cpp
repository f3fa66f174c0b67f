/*
 * Glides the main camera each update so that the target drifts to the middle of the view, with the
 * speed carried between frames in velocity.
 */
#include "effects/CameraFollow.h"

#include <algorithm>

void CameraFollow::Update() {
  Object* t = target.Get();
  if (!t) return;
  if (!theCamera) theCamera = Camera::Main();
  Camera* cam = theCamera.Get();
  if (!cam) return;
  Vec3 targetPos = t->transform.position();
  Vec3 point = cam->WorldToViewportPoint(targetPos);
  // Taking the view's centre at the target's own depth gives a shift across the view, so the
  // camera keeps its distance.
  Vec3 delta = targetPos - cam->ViewportToWorldPoint(Vec3{0.5f, 0.5f, point.z});
  Transform& ct = cam->transform();
  Vec3 destination = ct.position() + delta;
  ct.SetPosition(SmoothDamp(ct.position(), destination, velocity, dampTime, Time::deltaTime()));
}

Vec3 CameraFollow::SmoothDamp(Vec3 current, Vec3 goal, Vec3& currentVelocity, float smoothTime, float dt) {
  if (dt <= 0) return current;
  // The floor prevents a division by zero below.
  smoothTime = std::max(0.0001f, smoothTime);
  float omega = 2.f / smoothTime;
  float x = omega * dt;
  // A close fit of exp(-x) that stays stable for large steps.
  float decay = 1.f / (1.f + x + 0.48f * x * x + 0.235f * x * x * x);
  Vec3 change = current - goal;
  Vec3 temp = (currentVelocity + change * omega) * dt;
  currentVelocity = (currentVelocity - temp * omega) * decay;
  Vec3 out = goal + (change + temp) * decay;
  // Never overshoot the goal.
  Vec3 toGoal = goal - current, toOut = out - goal;
  // A positive dot product means that the goal was passed; the camera then stops there with zero
  // velocity.
  if (toGoal.x * toOut.x + toGoal.y * toOut.y + toGoal.z * toOut.z > 0) {
    out = goal;
    currentVelocity = (out - goal) / dt;
  }
  return out;
}
