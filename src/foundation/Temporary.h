#pragma once
// Destroys its object after a lifespan of game time, optionally with a sound.
#include <functional>
#include <string>

#include "platform/Component.h"

class Temporary : public Component {
 public:
  // Plays a sound effect by name (set by the sound manager; without it the sound is skipped).
  static inline std::function<void(const std::string&)> soundPlayer;

  float mLifespan = 1;
  std::string soundName;

  void SetLifespan(float lifespan) { mLifespan = lifespan; }
  void Update() override;
  // Quiet until the frame in which the lifespan runs out.
  int64_t QuietFrames(float dt, float) const override;
  void CatchUp(int64_t frames, float dt, float) override;
};
