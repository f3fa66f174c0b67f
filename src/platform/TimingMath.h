#pragma once
// The arithmetic of time that the engine's delayed calls and tween sequences share, and that the
// rules will use on a clock of their own: when a wait is due, and when a step on a timeline
// fires. Whoever schedules a step must decide "due" exactly as the engine does, or the step moves
// to another frame, so this header needs nothing but the standard library.
#include <algorithm>
#include <cstdint>

class TimingMath {
 public:
  // Frame steps of 1/60 s do not add up exactly in double: six of them fall a hair short of 0.1.
  static constexpr double DUE_SLACK = 1e-9;
  // Likewise in float for a timeline's position: within this of its end it is at its end.
  static constexpr float CURSOR_SNAP = 1e-5f;

  // When a wait of `seconds` asked for on a clock that reads `now` ends; a negative wait is 0.
  static constexpr double WaitEnd(double now, double seconds) { return now + std::max(0.0, seconds); }
  // Whether a wait that ends at `end` is due on a clock that reads `now`.
  static constexpr bool IsDue(double now, double end) { return now + DUE_SLACK >= end; }
  // A wait never runs in the frame that started it, so a wait of 0 runs in the next one.
  static constexpr bool StartedBefore(uint64_t startFrame, uint64_t frame) { return startFrame < frame; }
  // Both: whether a wait started in `startFrame` runs in `frame`, whose clock reads `now`. Waits
  // that run in the same frame run in the order they were started, whatever their ends.
  static constexpr bool WaitRuns(uint64_t startFrame, double end, uint64_t frame, double now) {
    return StartedBefore(startFrame, frame) && IsDue(now, end);
  }

  // A timeline's position after one step of `step` seconds, kept within [0, total] and snapped
  // to the end it runs towards.
  static float StepCursor(float position, float step, float total, bool backwards = false) {
    float next = std::clamp(position + (backwards ? -step : step), 0.f, total);
    if (!backwards && total - next < CURSOR_SNAP) next = total;
    if (backwards && next < CURSOR_SNAP) next = 0;
    return next;
  }
  // Whether a step placed at `at` fires as the position moves forward from `prev` to `now`: it
  // fires in the frame it falls in, (prev, now], and so exactly once.
  static constexpr bool StepFires(float at, float prev, float now) { return at > prev && at <= now; }
};
