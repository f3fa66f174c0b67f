#pragma once
// The fixed table of every spell: its name, description, class and cooldown, the name of the
// candy that holds it, and the two lists the spell bags refill from.
#include <string>
#include <vector>

#include "rules/PowerClass.h"
#include "rules/PowerType.h"

class SpellDef {
 public:
  // Empty for None.
  static std::string GetPowerName(PowerType t);
  static std::string GetPowerDesc(PowerType t);
  // Power tiles a spell needs after it was cast.
  static int GetCooldownValue(PowerType t);
  static std::string GetCandySprite(PowerType t);
  static PowerClass GetPowerClass(PowerType t);
  // New lists, in the order the bags are refilled in.
  static std::vector<PowerType> GetBasicPowers();
  static std::vector<PowerType> GetUltimatePowers();
};
