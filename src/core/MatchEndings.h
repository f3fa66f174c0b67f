#pragma once
// The end-of-match sequences the match controller starts once the result is known.
#include <string>

class MatchEndings {
 public:
  virtual void VictorySequence() = 0;
  virtual void DefeatSequence() = 0;
  // A line for the end screens about this match (the daily island's result).
  virtual void ShowMatchNote(const std::string& text) = 0;

 protected:
  ~MatchEndings() = default;
};
