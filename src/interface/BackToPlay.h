#pragma once
// The turn controller's way back to its playing state (after a drop on a drop zone).
class BackToPlay {
 public:
  virtual void GoToBaseState() = 0;

 protected:
  ~BackToPlay() = default;
};
