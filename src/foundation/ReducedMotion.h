#pragma once
// The player's "Reduced Motion" choice for this run, a record of the Session: camera slides
// become cuts, bounced monsters fly flat, and the victory's confetti stays away. Only what is
// drawn changes: every rule step keeps its time.
class ReducedMotion {
 public:
  // The store key of the choice.
  static constexpr const char* KEY = "reducedMotion";
  static bool& On();
  // The time a purely visual slide takes: none with the choice on.
  static float Slide(float seconds) { return On() ? 0.f : seconds; }
};
