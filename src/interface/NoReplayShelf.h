#pragma once
// The shelf of a program that records no matches: nothing to keep, so no "Save replay".
#include "interface/ReplayShelf.h"

class NoReplayShelf final : public ReplayShelf {
 public:
  bool Records() const override { return false; }
  std::string KeepLast() override { return ""; }
};
