/*
 * Counts a lifespan down by game time and destroys the object once none is left.
 */
#include "foundation/Temporary.h"

#include "platform/Engine.h"

int64_t Temporary::QuietFrames(float dt, float) const {
  if (dt <= 0) return QUIET_FOREVER;
  if (int64_t far = FramesFarFrom(mLifespan, 0, dt)) return far;
  float left = mLifespan;
  // A lifespan of 1 with dt 0.25 gives 3, leaving the expiring fourth step to Update.
  int64_t frames = 0;
  while ((left -= dt) > 0) ++frames;
  return frames;
}

void Temporary::CatchUp(int64_t frames, float dt, float) {
  // Repeated subtraction rounds as frame-by-frame updates do; one multiplication might not.
  for (int64_t i = 0; i < frames; ++i) mLifespan -= dt;
}

void Temporary::Update() {
  mLifespan -= Time::deltaTime();
  if (mLifespan > 0) return;
  if (onExpired) onExpired();
  Object::Destroy(object());
}
