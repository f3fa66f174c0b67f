/*
 * Counts timer down by frame time, calling back on whole-second ticks and at the end. QuietFrames
 * foretells how many updates would call nothing, and CatchUp applies skipped frames without
 * callbacks, so both must follow the same arithmetic as Update.
 */
#include "foundation/Cooldown.h"

#include <cmath>

#include "platform/Engine.h"
#include "platform/Log.h"

Cooldown::Cooldown() { Log::Error("use Helpers.Makecooldown to make a cooldown"); }

void Cooldown::Reset(float newDuration) {
  if (newDuration > 0) timespan = newDuration;
  // paused is left alone: a paused cooldown stays paused after a reset.
  timer = currTick = timespan;
}

void Cooldown::StartCooldown(float newDuration, bool preFinishCooldown, bool startPaused) {
  timespan = timer = currTick = newDuration;
  paused = startPaused;
  if (preFinishCooldown) timer = 0;
}

int Cooldown::GetIntRemaining() const { return int(std::ceil(timer)); }

int64_t Cooldown::QuietFrames(float dt, float) const {
  if (shouldTimerRun && !shouldTimerRun()) return QUIET_FOREVER;
  if (timer <= 0 || paused) return QUIET_FOREVER;
  if (dt <= 0) return QUIET_FOREVER;
  if (!tickCallback && !timerEndCallback) return QUIET_FOREVER;
  // No tick while floor(timer) >= currTick, that is while timer >= ceil(currTick).
  double threshold = tickCallback ? std::max(0.0, double(std::ceil(currTick))) : 0.0;
  if (int64_t far = FramesFarFrom(timer, threshold, dt)) return far;
  float t = timer, tick = currTick;
  int64_t frames = 0;
  // Plays the coming frames on copies. With timer 2.5, currTick 2 and dt 0.25, the timer passes
  // 2.25 and 2.0 quietly and ticks at 1.75, so two frames are quiet.
  for (;;) {
    t -= dt;
    float whole = std::floor(t);
    if (tick > whole) {
      if (tickCallback) return frames;
      tick = whole;
    }
    // After the end the countdown stands still.
    if (t <= 0) return timerEndCallback ? frames : QUIET_FOREVER;
    ++frames;
  }
}

void Cooldown::CatchUp(int64_t frames, float dt, float) {
  if (shouldTimerRun && !shouldTimerRun()) return;
  if (paused) return;
  for (int64_t i = 0; i < frames && timer > 0; ++i) {
    // Subtract frame by frame, not in one product, so that rounding matches what Update would have
    // given.
    timer -= dt;
    float whole = std::floor(timer);
    if (currTick > whole) currTick = whole;
  }
}

void Cooldown::Update() {
  if (shouldTimerRun && !shouldTimerRun()) return;
  if (timer <= 0 || paused) return;
  timer -= Time::deltaTime();
  float whole = std::floor(timer);
  // A countdown from 3 ticks on its first frame, as 2.98 already floors to 2. A long frame that
  // crosses several seconds ticks once.
  if (currTick > whole) {
    currTick = whole;
    if (tickCallback) tickCallback();
  }
  // The tick callback may have restarted or finished the countdown.
  if (timerEndCallback && timer <= 0) timerEndCallback();
}
