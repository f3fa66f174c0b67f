#pragma once
// What the quick-save needs of the match it saves: whether it is over, and its mode.
#include "core/GameMode.h"

class SavedMatch {
 public:
  // A match that is over is neither saved nor loaded.
  virtual bool IsGameOver() const = 0;
  virtual GameMode MatchMode() const = 0;
  virtual void SetMatchMode(GameMode mode) = 0;

 protected:
  ~SavedMatch() = default;
};
