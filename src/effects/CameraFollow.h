#pragma once
// Keeps a target in the middle of the view, following it with a damped spring.
#include "foundation/Singleton.h"
#include "platform/Camera.h"
#include "platform/Handle.h"
#include "platform/Math.h"

class CameraFollow : public Singleton<CameraFollow> {
 public:
  Ref<Camera> theCamera;
  float dampTime = 0.15f;
  Vec3 velocity;
  Ref<Object> target;

  void Update() override;

  // Critically damped approach of current to goal over about smoothTime seconds.
  static Vec3 SmoothDamp(Vec3 current, Vec3 goal, Vec3& currentVelocity, float smoothTime, float dt);
};
