#pragma once
// The match's music: the next piece at the start, a pause at the end.
class MatchMusic {
 public:
  virtual void PlayNextClip() = 0;
  virtual void Pause() = 0;

 protected:
  ~MatchMusic() = default;
};
