#pragma once
// The two monster bags of board generation: the kinds still to be placed at set-up, and the
// every-turn arrivals still to be drawn before the bag refills.
#include <vector>

#include "rules/ActorType.h"

struct MonsterBags {
  std::vector<ActorType> setupActorsToSpawn;
  std::vector<ActorType> nextTripletActors;
};
