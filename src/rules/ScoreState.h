#pragma once
// The score of a match against its goal, the combo meter and what it multiplies a kill by, the
// points each kill scored, the rival's league, and whether the match is decided and won.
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
};

}  // namespace rules
