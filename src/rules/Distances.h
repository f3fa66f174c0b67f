#pragma once
// The hero's walking distance to every tile, reckoned from the match's state into each tile's
// ground distance: steps over tiles in play of walkable ground with room for a walker.
#include <optional>

#include "platform/hex/HexPoint.h"
#include "rules/GroundDistances.h"
#include "rules/MatchState.h"

namespace rules {

class Distances {
 public:
  // From `from` (the hero's tile), or, without a point, every tile unreached. The walk keeps the
  // last search, so only the tiles whose distance changed are written; it must have been made on
  // the grid of m.cells.
  static void ReckonGround(MatchState& m, GroundDistances& walk, std::optional<HexPoint> from);
};

}  // namespace rules
