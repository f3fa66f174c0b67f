#include "foundation/Cooldown.h"

#include <cmath>

#include "platform/Engine.h"
#include "platform/Log.h"

Cooldown::Cooldown() { Log::Error("use Helpers.Makecooldown to make a cooldown"); }

void Cooldown::Reset(float newDuration) {
  if (newDuration > 0) timespan = newDuration;
  timer = currTick = timespan;
}

void Cooldown::StartCooldown(float newDuration, bool preFinishCooldown, bool startPaused) {
  timespan = timer = currTick = newDuration;
  paused = startPaused;
  if (preFinishCooldown) timer = 0;
}

int Cooldown::GetIntRemaining() const { return int(std::ceil(timer)); }

void Cooldown::Update() {
  if (shouldTimerRun && !shouldTimerRun()) return;
  if (timer <= 0 || paused) return;
  timer -= Time::deltaTime();
  float whole = std::floor(timer);
  if (currTick > whole) {
    currTick = whole;
    if (tickCallback) tickCallback();
  }
  // The tick callback may have restarted or finished the countdown.
  if (timerEndCallback && timer <= 0) timerEndCallback();
}
