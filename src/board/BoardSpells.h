#pragma once
// What the board needs of the spells: a power tile advances every cooldown, the hero carries at
// most one candy, and the spells' aiming marks go when the board's markers do.
#include "rules/PowerType.h"

class BoardSpells {
 public:
  virtual void AdvanceCooldowns() = 0;
  virtual bool HasCandy() = 0;
  virtual void AddCandy(PowerType type) = 0;
  virtual void RemoveAbilityTempVisuals() = 0;

 protected:
  ~BoardSpells() = default;
};
