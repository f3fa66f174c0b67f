#pragma once
// Where the hero may step: the one rule the pointer, the keys, the pad, the "No moves!" button
// and the bot all go by. A tap on a neighbour walks there when its ground bears him and there is
// room, and bumps its occupant otherwise; a walk onto water or a bump of a heavy monster is
// refused (and costs no turn).
#include <vector>

#include "platform/hex/HexPoint.h"
#include "rules/MatchState.h"

namespace rules {

enum class StepKind {
  // He walks onto the tile.
  Walk,
  // Nothing stands in the way but the tile will not bear him: refused.
  NoFooting,
  // He bumps the one standing there.
  Bump,
  // The one standing there is too heavy to budge: the bump moves nothing.
  NoBudge,
};

class HeroMoves {
 public:
  // What a tap on the tile at p does on the hero's turn (p must be on the grid).
  static StepKind KindOfStep(const MatchState& m, HexPoint p);
  // Whether that costs the hero his turn: a walk or a bump that can move.
  static bool Legal(StepKind k) { return k == StepKind::Walk || k == StepKind::Bump; }
  // The neighbours of `from` the hero may walk to or bump, in neighbour order.
  static std::vector<HexPoint> LegalSteps(const MatchState& m, HexPoint from);
  // No neighbour to walk to and none to bump: boxed in, he may only warp back to the start.
  static bool Stuck(const MatchState& m, HexPoint from) { return LegalSteps(m, from).empty(); }
  // The neighbours a tap acts on: the legal steps, or for a frozen hero, who can only pass, every
  // neighbour.
  static std::vector<HexPoint> TappableNeighbours(const MatchState& m, HexPoint from, bool frozen);
};

}  // namespace rules
