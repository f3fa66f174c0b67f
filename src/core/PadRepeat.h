#pragma once
// A direction held on the stick or the D-pad steps once when it is first pushed, then, after a
// short wait, again at a steady rate for as long as it is held, as a held key repeats. A new
// direction steps at once and starts the wait over.
#include "platform/hex/Direction.h"

class PadRepeat {
 public:
  // Seconds from the first step to the second, and between the later ones.
  static constexpr float FIRST_WAIT = 0.4f;
  static constexpr float INTERVAL = 0.12f;

  // The direction held this frame (None when none) and the frame's length in real seconds: true
  // when it steps this frame.
  bool Step(Direction held, float dt) {
    if (held == Direction::None) {
      held_ = Direction::None;
      return false;
    }
    if (held != held_) {
      held_ = held;
      wait_ = FIRST_WAIT;
      return true;
    }
    wait_ -= dt;
    if (wait_ > 0) return false;
    // One step a frame at most, however long the frame: a stalled frame does not jump ahead.
    wait_ = wait_ + INTERVAL > 0 ? wait_ + INTERVAL : INTERVAL;
    return true;
  }
  Direction Held() const { return held_; }

 private:
  Direction held_ = Direction::None;
  float wait_ = 0;
};
