#pragma once
// The score of a match against its goal, the combo meter and what it multiplies a kill by, the
// points each kill scored, the rival's league, whether the match is decided and won, and whether
// the teacher has counted down to the goal yet.
#include <cstdint>
#include <map>

#include "rules/LeagueType.h"

namespace rules {

struct ScoreState {
  int score = 0;
  int goal = 35;
  // The combo meter, 1 to 24; a match starts it at 20.
  int combo = 20;
  // Points per kill at the meter's value; none until the meter is first set.
  int multiplier = -1;
  // How many kills scored each number of points.
  std::map<int, int> killValues;
  LeagueType league = LeagueType::None;
  bool decided = false;
  bool won = false;
  // The teacher has counted the points left to the goal (once a match).
  bool pointsToGoSaid = false;
};

}  // namespace rules
