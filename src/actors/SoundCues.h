#pragma once
// The named sounds the rules start.
#include <string>

class SoundCues {
 public:
  virtual void PlaySound(const std::string& name) = 0;

 protected:
  ~SoundCues() = default;
};
