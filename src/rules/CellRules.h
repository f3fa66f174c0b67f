#pragma once
// What a tile of a match is like for the one who would stand on it, step to it or aim at it,
// read from the match's state alone: who stands there first, whether its ground bears an actor,
// whether there is room, whether a bump can move its occupant, whether a hop can push off it.
#include <vector>

#include "platform/hex/HexPoint.h"
#include "rules/ActorState.h"
#include "rules/EffectType.h"
#include "rules/MatchState.h"
#include "rules/StatusType.h"

namespace rules {

class CellRules {
 public:
  // The actor with this id, or none; of two that hold one id for a moment (a restored world over
  // the one it replaces) the later, the restored one.
  static const ActorState* ActorWithId(const MatchState& m, int id);
  // The hero: the last actor of the hero's kind that stands somewhere, or none.
  static const ActorState* Hero(const MatchState& m);

  static bool HasStatus(const ActorState& a, StatusType type);
  // Frozen actors are heavy and do not fly.
  static bool IsHeavy(const ActorState& a);
  static bool IsFlying(const ActorState& a);

  // Whether the grid has a tile at p (in play or not).
  static bool OnGrid(const MatchState& m, HexPoint p) { return m.cells.Contains(p); }
  // Whether p is a tile of the island in play.
  static bool InPlay(const MatchState& m, HexPoint p);
  // The tiles in play beside p, in neighbour order.
  static std::vector<HexPoint> Adjacent(const MatchState& m, HexPoint p);

  // The first one standing on p, or none. p must be on the grid.
  static const ActorState* FirstActor(const MatchState& m, HexPoint p);
  static bool Occupied(const MatchState& m, HexPoint p) { return FirstActor(m, p) != nullptr; }
  static bool HasEffect(const MatchState& m, HexPoint p, EffectType type);
  // Ground, or ice on the water.
  static bool TerrainWalkable(const MatchState& m, HexPoint p);
  // Empty, or only a flattened slime underfoot.
  static bool RoomForActor(const MatchState& m, HexPoint p);
  // Ground with room: a tile the hero or a monster may walk onto.
  static bool GroundWalkable(const MatchState& m, HexPoint p) { return TerrainWalkable(m, p) && RoomForActor(m, p); }
  // Someone there whom a bump can move: anyone on ice, or anyone light.
  static bool ValidBump(const MatchState& m, HexPoint p);
  // A flier, not frozen, stands there first.
  static bool FlyingUnit(const MatchState& m, HexPoint p);
  // A tile a hop can land on and push off from; a vortex flings on unless it is the last step.
  static bool JumpOff(const MatchState& m, HexPoint p, bool finalStep);
  static bool AdjacentJumpOff(const MatchState& m, HexPoint p);
};

}  // namespace rules
