/*
 * Refreshes the tiles' groundDistance: the walk names the tiles within reach of the origin, this
 * code marks which of them are open, and the walk hands back the indices to rewrite.
 */
#include "rules/Distances.h"

#include <cstdint>
#include <vector>

#include "rules/CellRules.h"

namespace rules {

void Distances::ReckonGround(MatchState& m, GroundDistances& walk, std::optional<HexPoint> from) {
  const int origin = from ? m.cells.IndexOf(*from) : -1;
  const std::vector<int>* changed = nullptr;
  if (origin < 0) {
    changed = &walk.Clear();
  } else {
    // A walker passes only tiles in play of walkable ground with room for it.
    const std::vector<int>& reach = walk.Reach(origin);
    const std::vector<HexPoint>& points = m.cells.Points();
    // Parallel to reach, not to the grid: open[k] speaks of tile reach[k].
    std::vector<uint8_t> open(reach.size());
    for (size_t k = 0; k < reach.size(); ++k) {
      const HexPoint p = points[size_t(reach[k])];
      open[k] = CellRules::InPlay(m, p) && CellRules::GroundWalkable(m, p);
    }
    changed = &walk.Update(origin, open);
  }
  std::vector<CellState>& cells = m.cells.Elements();
  // Unlisted tiles keep their value, so nothing else may write groundDistance between calls.
  for (int i : *changed) cells[size_t(i)].groundDistance = walk.Distance(i);
}

}  // namespace rules
