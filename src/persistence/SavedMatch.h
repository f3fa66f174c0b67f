#pragma once
// What the quick-save needs of the match it saves: whether it is over, its mode, and someone to
// take the hero a load brings back.
#include "persistence/HeroKeeper.h"
#include "rules/GameMode.h"

class SavedMatch : public HeroKeeper {
 public:
  // A match that is over is neither saved nor loaded.
  virtual bool IsGameOver() const = 0;
  virtual GameMode MatchMode() const = 0;
  virtual void SetMatchMode(GameMode mode) = 0;

 protected:
  ~SavedMatch() = default;
};
