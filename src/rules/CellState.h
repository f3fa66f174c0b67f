#pragma once
// One tile of the board as the rules know it: what it is made of, whether it is a shore tile, the
// pickups lying on it, the effects on it in the order they came, the actors standing on it,
// whether it is in play, and the hero's walking distance to it as last reckoned. A kill's score
// tile is only a picture of the floor, so it is not here.
#include <vector>

#include "rules/CellEffect.h"
#include "rules/PowerType.h"
#include "rules/TerrainType.h"

namespace rules {

struct CellState {
  TerrainType terrain = TerrainType::Floor;
  // A floor tile at the island's shore, drawn with its side showing.
  bool edge = false;
  bool powerTile = false;
  // The spell of the candy lying here; None without one.
  PowerType candy = PowerType::None;
  std::vector<CellEffect> effects;
  // The ids of the actors standing here, in the order they came; the actor display follows them.
  std::vector<int> occupants;
  // Whether the tile is part of the island: a restored world leaves the grid's points it does not
  // hold out of play.
  bool inPlay = true;
  // Steps from the hero over walkable ground; -1 before the first reckoning.
  int groundDistance = -1;
};

}  // namespace rules
