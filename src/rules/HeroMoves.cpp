/*
 * Sorts a step by whether the tile is occupied and its ground walkable, and filters the hero's
 * neighbours by the answer.
 */
#include "rules/HeroMoves.h"

#include "rules/CellRules.h"

namespace rules {

StepKind HeroMoves::KindOfStep(const MatchState& m, HexPoint p) {
  // An occupied tile that still counts as walkable is a walk; ValidBump is asked only when it does
  // not.
  if (!CellRules::Occupied(m, p) || CellRules::GroundWalkable(m, p))
    return CellRules::GroundWalkable(m, p) ? StepKind::Walk : StepKind::NoFooting;
  return CellRules::ValidBump(m, p) ? StepKind::Bump : StepKind::NoBudge;
}

std::vector<HexPoint> HeroMoves::LegalSteps(const MatchState& m, HexPoint from) {
  std::vector<HexPoint> out;
  for (HexPoint n : CellRules::Adjacent(m, from))
    if (Legal(KindOfStep(m, n))) out.push_back(n);
  return out;
}

std::vector<HexPoint> HeroMoves::TappableNeighbours(const MatchState& m, HexPoint from, bool frozen) {
  return frozen ? CellRules::Adjacent(m, from) : LegalSteps(m, from);
}

}  // namespace rules
