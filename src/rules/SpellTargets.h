#pragma once
// Where an aimed spell may be put down, read from the match's state: the marks its aiming lays,
// in the order they are laid, each clickable one a legal target. A tile that holds a clickable
// mark already keeps it and gets no second one.
#include <vector>

#include "platform/hex/HexPoint.h"
#include "rules/MatchState.h"
#include "rules/PowerType.h"
#include "rules/SpellState.h"

namespace rules {

class SpellTargets {
 public:
  // The marks a spell of this type aimed from `from` lays, after the marks the state holds.
  static std::vector<TargetMark> Marks(const MatchState& m, PowerType type, HexPoint from);
  // After Jump's hop onto `landing`, the tiles beside it to come down on.
  static std::vector<TargetMark> LandingMarks(const MatchState& m, HexPoint landing);
  // The tiles of the clickable marks among these, in order.
  static std::vector<HexPoint> Clickable(const std::vector<TargetMark>& marks);
};

}  // namespace rules
