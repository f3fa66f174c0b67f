#pragma once
// Destroys its object after a lifespan of game time, optionally with a last call of its maker's
// (a sound, say) in the frame the object goes.
#include <functional>

#include "platform/Component.h"

class Temporary : public Component {
 public:
  float mLifespan = 1;
  // Runs once when the lifespan is over, while the object is still there.
  std::function<void()> onExpired;

  void SetLifespan(float lifespan) { mLifespan = lifespan; }
  void Update() override;
  // Quiet until the frame in which the lifespan runs out.
  int64_t QuietFrames(float dt, float) const override;
  void CatchUp(int64_t frames, float dt, float) override;
};
