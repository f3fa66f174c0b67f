#pragma once
// What a monster does with its move, read from the match's state: the tiles it could step to,
// the shared choosers of one step (closing in on the hero or backing off, over walkable ground or
// through the air), and each kind's choice between attacking, stepping and staying. Nothing here
// changes the match; the actor carries the choice out. Only Lord Vargas's choice draws, from the
// rules' generator it is given.
//
// The ground chooser reads the tiles' ground distances, which are reckoned into the tiles at the
// moment it is reached and only then: the choosers that may reach it take that reckoning as a
// hook (the match's Distances::ReckonGround), called before anything is read.
#include <functional>
#include <optional>
#include <vector>

#include "platform/hex/HexPoint.h"
#include "rules/ActorState.h"
#include "rules/EnemyState.h"
#include "rules/MatchState.h"
#include "rules/RulesGenerator.h"

namespace rules {

enum class MonsterAct {
  // It does nothing more this move.
  Stay,
  // It walks or flies to `at`.
  Step,
  // Its kind's attack on `at`, the hero's tile: a bite, a brute's shove, a foxy's rock.
  Attack,
  // A slime bumps the hero at `at` away from itself.
  Shove,
  // A trickster trades tiles with the hero at `at`.
  Swap,
  // A lich saps the hero and freezes him.
  Sap,
  // A flattened slime lies one more turn.
  LieFlat,
  // A bat flies for `at` but finds it taken: no step, yet its flight goes on.
  Hover,
};

struct MonsterChoice {
  MonsterAct act = MonsterAct::Stay;
  HexPoint at;
  // A troggle sees the hero in its line and starts a charge toward `chargeAt` (whatever `act`).
  bool startsCharge = false;
  HexPoint chargeAt;
  // Lord Vargas, awake as the turn began, leaves a cinder squid on the tile he steps off.
  bool leavesSquid = false;

  bool operator==(const MonsterChoice&) const = default;
};

// How a monster's move begins, before its kind chooses anything.
enum class MoveOpening {
  // Frozen, it does nothing.
  Frozen,
  // Stunned, it recovers: that takes the whole move, whatever else it had counting.
  Recovers,
  // Asleep with the hero far off.
  StaysAsleep,
  // The hero has come close: waking up is the whole move.
  Wakes,
  // A lich wakes into a rest of its own.
  WakesResting,
  // Resting, it counts one turn off its rest, and then chooses.
  CountsDown,
  // Its rest runs out with this move: awake again, it chooses.
  RestEnds,
  // It chooses at once.
  Chooses,
};

using ReckonGround = std::function<void()>;

class MonsterMoves {
 public:
  // How the monster's move begins (its state as the monsters' turn began it).
  static MoveOpening Opening(const MatchState& m, const ActorState& a);
  // The kind's choice, for any kind that chooses (others stay). A troggle already charging
  // carries its charge through and chooses nothing.
  static MonsterChoice Choose(const MatchState& m, const ActorState& a, const std::vector<HexPoint>& moves,
                              const ReckonGround& reckon, RulesGenerator& rng);

  // The tiles beside the monster it could enter (any with room for a flier, walkable ground with
  // room for a walker), and the hero's tile, in neighbour order.
  static std::vector<HexPoint> ValidMoves(const MatchState& m, const ActorState& a);
  // The step toward the hero (Following, TroggleCharge) or away from him (any other state) over
  // walkable ground, out of `moves`; none without one, or without the hero.
  static std::optional<HexPoint> GroundMove(const MatchState& m, const ActorState& a, std::vector<HexPoint> moves,
                                            EnemyState moveType, const ReckonGround& reckon);
  // The same through the air (toward him only when Following); a flier backing off may also
  // drift sideways.
  static std::optional<HexPoint> AirMove(const MatchState& m, const ActorState& a, std::vector<HexPoint> moves,
                                         EnemyState moveType);
  // Of equally good steps, the tile the hero is heading for, then the step that keeps in step
  // with him, then the nearest to where he is heading.
  static std::vector<HexPoint> InStepWithHero(const MatchState& m, const ActorState& a, std::vector<HexPoint> moves);

  // A kind's choice, from the tiles it could step to (ValidMoves when its move began).
  static MonsterChoice Rat(const MatchState& m, const ActorState& a, const std::vector<HexPoint>& moves,
                         const ReckonGround& reckon);
  static MonsterChoice Brute(const MatchState& m, const ActorState& a, const std::vector<HexPoint>& moves,
                         const ReckonGround& reckon);
  static MonsterChoice Foxy(const MatchState& m, const ActorState& a, const std::vector<HexPoint>& moves,
                         const ReckonGround& reckon);
  static MonsterChoice Slime(const MatchState& m, const ActorState& a, const std::vector<HexPoint>& moves,
                         const ReckonGround& reckon);
  static MonsterChoice Trickster(const MatchState& m, const ActorState& a, const std::vector<HexPoint>& moves,
                         const ReckonGround& reckon);
  // Not charging: whether it starts a charge, then its step or bite.
  static MonsterChoice Troggle(const MatchState& m, const ActorState& a, const std::vector<HexPoint>& moves,
                         const ReckonGround& reckon);
  static MonsterChoice CurseKid(const MatchState& m, const ActorState& a, const std::vector<HexPoint>& moves,
                         const ReckonGround& reckon);
  // With nowhere to go toward the hero, a Vargas who began his move awake steps to a free
  // neighbour drawn from `rng`.
  static MonsterChoice Vargas(const MatchState& m, const ActorState& a, const std::vector<HexPoint>& moves,
                            const ReckonGround& reckon, RulesGenerator& rng);
  // One of a bat's two steps.
  static MonsterChoice BatStep(const MatchState& m, const ActorState& a, const std::vector<HexPoint>& moves);
  static MonsterChoice Lich(const MatchState& m, const ActorState& a, const std::vector<HexPoint>& moves);
  // A squid or a cinder squid.
  static MonsterChoice Squid(const MatchState& m, const ActorState& a, const std::vector<HexPoint>& moves);
  static MonsterChoice WaterSquid(const MatchState& m, const ActorState& a);

  // Steps from the monster to the hero in a straight line; 0 without either.
  static int AirDistanceToHero(const MatchState& m, const ActorState& a);
  // Whether the hero stands on p.
  static bool HoldsHero(const MatchState& m, HexPoint p);
};

}  // namespace rules
