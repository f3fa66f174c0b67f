#pragma once
// The two spell bags: the basic spells and the ultimates still to be dealt before each bag
// refills with its whole list.
#include <vector>

#include "rules/PowerType.h"

struct SpellBags {
  std::vector<PowerType> basic;
  std::vector<PowerType> ultimate;
};
