#pragma once
// A countdown in game time with an end action, clocked by the frame. Made only through
// Helpers::MakeCooldown.
#include <functional>

#include "platform/Component.h"

class Cooldown : public Component {
 public:
  using BoolFunction = std::function<bool()>;
  using Action = std::function<void()>;

  // Only the object factory can make a key, so only Helpers::MakeCooldown builds a working cooldown.
  class MakeKey {
    friend class ObjectFactory;
    MakeKey() = default;
  };

  // Built directly: logs and stays paused.
  Cooldown();
  explicit Cooldown(MakeKey) {}

  float timespan = 0;
  Action timerEndCallback;
  BoolFunction shouldTimerRun;
  Action tickCallback;
  float timer = 0;
  bool paused = true;
  float currTick = 0;

  void Pause() { paused = true; }
  void Play() { paused = false; }
  // A non-positive duration restarts with the old one.
  void Reset(float newDuration = -1);
  // With preFinishCooldown the countdown is finished at once, without the end action.
  void StartCooldown(float newDuration, bool preFinishCooldown = false, bool startPaused = false);
  bool IsReady() const { return timer <= 0; }
  float GetTimespan() const { return timespan; }
  float GetRemaining() const { return timer; }
  void SetRemaining(float t) { timer = t; }
  int GetIntRemaining() const;

  void Update() override;
  // Quiet until the frame of the next whole-second tick or of the end.
  int64_t QuietFrames(float dt, float) const override;
  void CatchUp(int64_t frames, float dt, float) override;
};
