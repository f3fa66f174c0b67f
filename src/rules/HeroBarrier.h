#pragma once
// The hero's barrier: how many more hits he can take this match. Rule state: the pips of the
// barrier bar show it, and nothing asks them what it is.
#include <algorithm>

class HeroBarrier {
 public:
  // A match starts with a full barrier of `full` pips.
  void Reset(int full) {
    full_ = std::max(0, full);
    pips_ = full_;
  }
  // Clamped to 0 .. full.
  void Set(int pips) { pips_ = std::clamp(pips, 0, full_); }
  void Damage(int amount) { Set(pips_ - amount); }
  int Pips() const { return pips_; }
  int Full() const { return full_; }
  bool IsGone() const { return pips_ <= 0; }

 private:
  int full_ = 0;
  int pips_ = 0;
};
