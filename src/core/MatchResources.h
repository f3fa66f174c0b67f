#pragma once
// The resource counters of the match scene, set up when a match starts.
class MatchResources {
 public:
  virtual void Init() = 0;

 protected:
  ~MatchResources() = default;
};
