#include "effects/Rotater.h"

#include "platform/Engine.h"
#include "platform/Random.h"

// Rotations are kept as Euler angles; turning about one axis at a time composes by adding, and
// a 2D picture only ever turns about z.
void Rotater::Start() {
  if (!randomStartOffset) return;
  float a = Random::Range(0, 360);
  Vec3& e = transform().localEulerAngles;
  if (xRotationSpeed != 0) e.x += a;
  if (yRotationSpeed != 0) e.y += a;
  if (zRotationSpeed != 0) e.z += a;
}

void Rotater::Update() {
  float dt = Time::deltaTime();
  transform().localEulerAngles += Vec3{xRotationSpeed * dt, yRotationSpeed * dt, zRotationSpeed * dt};
}
