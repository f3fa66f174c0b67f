/*
 * Decides one monster's move and returns it as a value for the actor to carry out. Opening sorts
 * out whether the monster gets to choose, ValidMoves lists the tiles beside it, and Choose hands
 * both to the chooser of its kind. Most kinds narrow the tiles through GroundMove or AirMove,
 * which both end in InStepWithHero, and then turn the one tile left into an act. Two states matter
 * throughout: enemyState is the current one, while startOfTurnState decides whether most kinds may
 * attack, so a monster whose rest has just ended can move but not strike.
 */
#include "rules/MonsterMoves.h"

#include <algorithm>
#include <variant>

#include "platform/hex/Direction.h"
#include "rules/CellRules.h"
#include "rules/KindState.h"
#include "rules/UniformInt.h"

namespace rules {

namespace {

// A sleeping monster wakes when the hero comes this close.
constexpr int WAKE_DISTANCE = 3;
// Both the range of her throw and the gap she tries to hold, so changing it moves the two
// together.
constexpr int FOXY_THROW_DISTANCE = 2;
constexpr int TRICKSTER_SWAP_DISTANCE = 2;
constexpr int TROGGLE_WARM_UP_DISTANCE = 2;
constexpr int LICH_REACH = 2;

using Moves = std::vector<HexPoint>;

std::optional<HexPoint> HeroPoint(const MatchState& m) {
  const ActorState* hero = CellRules::Hero(m);
  return hero ? hero->cell : std::nullopt;
}

// Steps from p to the hero; 0 without him.
int DistanceToHero(const MatchState& m, HexPoint p) {
  const std::optional<HexPoint> h = HeroPoint(m);
  return h ? HexPoint::Distance(p, *h) : 0;
}

template <class Pred>
void RemoveIf(Moves& moves, Pred pred) {
  std::erase_if(moves, pred);
}

// The sort must be stable: tiles with equal keys keep the order they came in, which starts as
// neighbour order. An unstable sort could pick another tile among equals and make the same match
// play out differently.
template <class Key>
void SortBy(Moves& moves, Key key, bool ascending) {
  std::stable_sort(moves.begin(), moves.end(), [&](HexPoint l, HexPoint r) {
    return ascending ? key(l) < key(r) : key(l) > key(r);
  });
}

// When a tile holds the hero, only tiles holding him stay: a monster next to him goes for him.
void KeepHeroIfThere(const MatchState& m, Moves& moves) {
  if (std::any_of(moves.begin(), moves.end(), [&](HexPoint p) { return MonsterMoves::HoldsHero(m, p); }))
    RemoveIf(moves, [&](HexPoint p) { return !MonsterMoves::HoldsHero(m, p); });
}

MonsterChoice Do(MonsterAct act, HexPoint at = {}) {
  MonsterChoice out;
  out.act = act;
  out.at = at;
  return out;
}

// Where a bump from `from` lands two tiles straight on, on the grid (in play or not).
bool TwoStraightAway(const MatchState& m, HexPoint from, HexPoint to) {
  // Distance alone is not enough here: a tile two steps away around a corner is also at distance
  // 2, but no single direction taken twice reaches it.
  for (Direction d : kMainDirections) {
    const HexPoint p = from + HexPoint::Step(d) * 2;
    if (m.cells.Contains(p) && p == to) return true;
  }
  return false;
}

bool Beside(const MatchState& m, HexPoint from, HexPoint to) {
  const std::vector<HexPoint> around = CellRules::Adjacent(m, from);
  return std::find(around.begin(), around.end(), to) != around.end();
}

}  // namespace

bool MonsterMoves::HoldsHero(const MatchState& m, HexPoint p) {
  const CellState* c = m.cells.Find(p);
  if (!c) return false;
  for (int id : c->occupants)
    if (const ActorState* a = CellRules::ActorWithId(m, id); a && a->kind == ActorType::Welko) return true;
  return false;
}

// The 0 for a missing hero or tile also passes any "close enough" test, so a caller that needs a
// real target checks for one itself, as Foxy, Trickster and Troggle do.
int MonsterMoves::AirDistanceToHero(const MatchState& m, const ActorState& a) {
  const std::optional<HexPoint> h = HeroPoint(m);
  if (!a.cell || !h) return 0;
  return HexPoint::Distance(*h, *a.cell);
}

// The order of the tests is the rule: frozen outranks stunned, and both outrank resting or
// sleeping. It only reads the state, so the caller has to apply what the opening stands for.
MoveOpening MonsterMoves::Opening(const MatchState& m, const ActorState& a) {
  if (CellRules::HasStatus(a, StatusType::Frozen)) return MoveOpening::Frozen;
  if (a.stunned) return MoveOpening::Recovers;
  switch (a.enemyState) {
    // Judges the counter as it will be after this move's tick, without changing it: a counter of 2
    // still counts down, a counter of 1 ends the rest now.
    case EnemyState::OnCooldown: return a.cooldownCounter - 1 <= 0 ? MoveOpening::RestEnds : MoveOpening::CountsDown;
    case EnemyState::Sleeping:
      // The bound itself wakes the monster: at distance 3 it wakes, at 4 it sleeps on.
      if (AirDistanceToHero(m, a) > WAKE_DISTANCE) return MoveOpening::StaysAsleep;
      return a.kind == ActorType::Lich ? MoveOpening::WakesResting : MoveOpening::Wakes;
    default: return MoveOpening::Chooses;
  }
}

MonsterChoice MonsterMoves::Choose(const MatchState& m, const ActorState& a, const Moves& moves,
                                   const ReckonGround& reckon, RulesGenerator& rng) {
  switch (a.kind) {
    case ActorType::KissyRat:
    case ActorType::Rat: return Rat(m, a, moves, reckon);
    case ActorType::Brute: return Brute(m, a, moves, reckon);
    case ActorType::Foxy: return Foxy(m, a, moves, reckon);
    case ActorType::Slime: return Slime(m, a, moves, reckon);
    case ActorType::Trickster: return Trickster(m, a, moves, reckon);
    case ActorType::Troggle: return a.enemyState == EnemyState::TroggleCharge ? MonsterChoice{} : Troggle(m, a, moves, reckon);
    case ActorType::CurseKid: return CurseKid(m, a, moves, reckon);
    case ActorType::LordVargas: return Vargas(m, a, moves, reckon, rng);
    case ActorType::Bat: return BatStep(m, a, moves);
    case ActorType::Lich: return Lich(m, a, moves);
    case ActorType::Squid:
    case ActorType::CinderSquid: return Squid(m, a, moves);
    case ActorType::WaterSquid: return WaterSquid(m, a);
    default: return {};
  }
}

std::vector<HexPoint> MonsterMoves::ValidMoves(const MatchState& m, const ActorState& a) {
  Moves out;
  if (!a.cell) return out;
  // A frozen flyer is a ground actor and cannot hover over water.
  const bool flies = CellRules::IsFlying(a);
  for (HexPoint c : CellRules::Adjacent(m, *a.cell)) {
    const bool canEnter = flies ? CellRules::RoomForActor(m, c) : CellRules::GroundWalkable(m, c);
    // The hero's tile is let in even when it fails the room test, because the choosers recognise
    // an attack by this tile coming out as the best step.
    if (canEnter || HoldsHero(m, c)) out.push_back(c);
  }
  return out;
}

std::optional<HexPoint> MonsterMoves::GroundMove(const MatchState& m, const ActorState& a, Moves moves,
                                                 EnemyState moveType, const ReckonGround& reckon) {
  // Runs before the early returns and before any groundDistance is read; sorting first would use
  // stale distances. The test is needed because calling an empty std::function throws.
  if (reckon) reckon();
  const std::optional<HexPoint> h = HeroPoint(m);
  if (!h || !a.cell) return std::nullopt;
  const bool approach = moveType == EnemyState::Following || moveType == EnemyState::TroggleCharge;
  const int own = HexPoint::Distance(*h, *a.cell);
  auto air = [&](HexPoint p) { return HexPoint::Distance(p, *h); };
  auto ground = [&](HexPoint p) { return m.cells.At(p).groundDistance; };

  RemoveIf(moves, [&](HexPoint p) { return CellRules::HasEffect(m, p, EffectType::Fire); });
  // Closing in allows a sideways step, backing off does not: from distance 3 an approach keeps
  // tiles at 2 and 3, a retreat only those at 4.
  if (approach) RemoveIf(moves, [&](HexPoint p) { return air(p) > own; });
  else RemoveIf(moves, [&](HexPoint p) { return air(p) <= own; });

  SortBy(moves, ground, approach);
  // Comes after the sort so that the hero's tile, when present, is at the front and sets the best
  // distance. A retreat has already dropped that tile, since its distance of 0 is never more than
  // the monster's own.
  KeepHeroIfThere(m, moves);
  if (moves.empty()) return std::nullopt;

  // Keeps the ties for the best ground distance rather than one tile: an approach with 4, 4 and 6
  // goes on with both 4s, leaving the later rules something to choose between.
  const int bestDistance = ground(moves.front());
  if (approach) RemoveIf(moves, [&](HexPoint p) { return ground(p) > bestDistance; });
  else RemoveIf(moves, [&](HexPoint p) { return ground(p) < bestDistance; });

  SortBy(moves, air, true);
  // The filter above keeps at least the tile that set bestDistance, so there is a front to read.
  // For an approach, the straight-line distance now separates tiles that are equally far over
  // ground.
  const int bestAirDistance = air(moves.front());
  if (approach) RemoveIf(moves, [&](HexPoint p) { return air(p) > bestAirDistance; });
  else RemoveIf(moves, [&](HexPoint p) { return air(p) < bestAirDistance; });

  moves = InStepWithHero(m, a, moves);
  if (moves.empty()) return std::nullopt;
  return moves.front();
}

// Works on straight-line distance alone, so it needs no reckoning. Only Following closes in here;
// TroggleCharge, which GroundMove treats as an approach, would back off.
std::optional<HexPoint> MonsterMoves::AirMove(const MatchState& m, const ActorState& a, Moves moves,
                                              EnemyState moveType) {
  const std::optional<HexPoint> h = HeroPoint(m);
  if (!h || !a.cell) return std::nullopt;
  const bool approach = moveType == EnemyState::Following;
  const int own = HexPoint::Distance(*h, *a.cell);
  auto air = [&](HexPoint p) { return HexPoint::Distance(p, *h); };

  RemoveIf(moves, [&](HexPoint p) { return CellRules::HasEffect(m, p, EffectType::Fire); });
  // A retreating flyer may also drift sideways, at its own distance.
  if (approach) RemoveIf(moves, [&](HexPoint p) { return air(p) > own; });
  else RemoveIf(moves, [&](HexPoint p) { return air(p) < own; });

  // The farthest tile comes first on a retreat, so a sideways drift is taken only when no tile
  // leads farther away.
  SortBy(moves, air, approach);
  KeepHeroIfThere(m, moves);
  if (moves.empty()) return std::nullopt;

  const int bestDistance = air(moves.front());
  if (approach) RemoveIf(moves, [&](HexPoint p) { return air(p) > bestDistance; });
  else RemoveIf(moves, [&](HexPoint p) { return air(p) < bestDistance; });

  moves = InStepWithHero(m, a, moves);
  if (moves.empty()) return std::nullopt;
  return moves.front();
}

// Breaks ties by guessing that the hero repeats his last step. Each filter runs only when some
// tile matches it, so a list that came in with tiles never leaves empty, and the callers can take
// its front.
std::vector<HexPoint> MonsterMoves::InStepWithHero(const MatchState& m, const ActorState& a, Moves moves) {
  const HexPoint lastStep = m.turn.heroLastStep;
  const std::optional<HexPoint> h = HeroPoint(m);
  std::optional<HexPoint> predicted;
  // A guess off the grid is dropped, which also skips the final sort by distance to it.
  if (h && m.cells.Contains(*h + lastStep)) predicted = *h + lastStep;

  if (predicted && std::find(moves.begin(), moves.end(), *predicted) != moves.end())
    RemoveIf(moves, [&](HexPoint p) { return p != *predicted; });

  // Moving in step with the hero keeps the monsters in formation behind him.
  if (a.cell) {
    // Compares the monster's own step with the hero's, not their positions: if he last moved one
    // tile in some direction, the tile lying that way from the monster wins.
    auto inStep = [&](HexPoint p) { return p - *a.cell == lastStep; };
    if (std::any_of(moves.begin(), moves.end(), inStep)) RemoveIf(moves, [&](HexPoint p) { return !inStep(p); });
  }

  // Without a predicted tile (the hero heads off the grid) the moves keep the choosers' order.
  if (predicted) SortBy(moves, [&](HexPoint p) { return HexPoint::Distance(p, *predicted); }, true);
  return moves;
}

MonsterChoice MonsterMoves::Rat(const MatchState& m, const ActorState& a, const Moves& moves,
                              const ReckonGround& reckon) {
  // Passing its current state makes a resting rat back off and a following one close in.
  const std::optional<HexPoint> c = GroundMove(m, a, moves, a.enemyState, reckon);
  if (!c) return {};
  if (HoldsHero(m, *c) && a.startOfTurnState != EnemyState::OnCooldown) return Do(MonsterAct::Attack, *c);
  if (CellRules::GroundWalkable(m, *c)) return Do(MonsterAct::Step, *c);
  return {};
}

MonsterChoice MonsterMoves::Brute(const MatchState& m, const ActorState& a, const Moves& moves,
                                const ReckonGround& reckon) {
  // A resting brute still closes in; it only holds back its shove.
  const std::optional<HexPoint> c = GroundMove(m, a, moves, EnemyState::Following, reckon);
  if (!c) return {};
  // Asks for Following itself, where Rat only rules out OnCooldown. A brute that may not shove
  // falls through to the walkable test.
  if (HoldsHero(m, *c) && a.startOfTurnState == EnemyState::Following) return Do(MonsterAct::Attack, *c);
  if (CellRules::GroundWalkable(m, *c)) return Do(MonsterAct::Step, *c);
  return {};
}

MonsterChoice MonsterMoves::Foxy(const MatchState& m, const ActorState& a, const Moves& moves,
                               const ReckonGround& reckon) {
  const std::optional<HexPoint> h = HeroPoint(m);
  if (!a.cell || !h) return {};
  const int distance = AirDistanceToHero(m, a);
  if (distance == FOXY_THROW_DISTANCE && a.startOfTurnState != EnemyState::OnCooldown &&
      TwoStraightAway(m, *a.cell, *h))
    return Do(MonsterAct::Attack, *h);
  // Traced by distance: from 3 she closes in, and from 1 she backs off to 2. At exactly 2 without
  // a throw the retreat can only offer a tile at 3, which the test below refuses, so she stays.
  const std::optional<HexPoint> c =
      GroundMove(m, a, moves, distance > FOXY_THROW_DISTANCE ? EnemyState::Following : EnemyState::OnCooldown, reckon);
  // She keeps her throwing distance once she has it.
  if (c && CellRules::GroundWalkable(m, *c) &&
      (DistanceToHero(m, *c) == FOXY_THROW_DISTANCE || distance != FOXY_THROW_DISTANCE))
    return Do(MonsterAct::Step, *c);
  return {};
}

MonsterChoice MonsterMoves::Slime(const MatchState& m, const ActorState& a, const Moves& moves,
                                const ReckonGround& reckon) {
  // Answered before GroundMove, so a flat slime does not set off the ground reckoning.
  if (a.slimeFlat) return Do(MonsterAct::LieFlat);
  const std::optional<HexPoint> c = GroundMove(m, a, moves, EnemyState::Following, reckon);
  if (!c) return {};
  if (CellRules::GroundWalkable(m, *c)) return Do(MonsterAct::Step, *c);
  // Not a shove of heavies: a frozen hero stands firm.
  if (HoldsHero(m, *c) && a.startOfTurnState == EnemyState::Following && a.cell) return Do(MonsterAct::Shove, *c);
  return {};
}

MonsterChoice MonsterMoves::Trickster(const MatchState& m, const ActorState& a, const Moves& moves,
                                    const ReckonGround& reckon) {
  const int distance = AirDistanceToHero(m, a);
  const std::optional<HexPoint> h = HeroPoint(m);
  // Any tile within reach will do, with no straight line needed as for Foxy's throw.
  if (h && a.cell && distance <= TRICKSTER_SWAP_DISTANCE && a.startOfTurnState != EnemyState::OnCooldown)
    return Do(MonsterAct::Swap, *h);
  // When the swap is held back, a trickster at distance 2 still closes in while one at distance 1
  // backs off.
  const std::optional<HexPoint> c =
      GroundMove(m, a, moves, distance >= 2 ? EnemyState::Following : EnemyState::OnCooldown, reckon);
  if (c && CellRules::GroundWalkable(m, *c)) return Do(MonsterAct::Step, *c);
  return {};
}

MonsterChoice MonsterMoves::Troggle(const MatchState& m, const ActorState& a, const Moves& moves,
                                  const ReckonGround& reckon) {
  const bool beganOnCooldown = a.startOfTurnState == EnemyState::OnCooldown;
  // A working copy, since the actor is const: a charge starting now must steer the rest of this
  // choice, while the actor learns of it only through startsCharge.
  EnemyState state = a.enemyState;
  MonsterChoice out;
  const std::optional<HexPoint> h = HeroPoint(m);
  if (a.cell && h && AirDistanceToHero(m, a) <= TROGGLE_WARM_UP_DISTANCE && !beganOnCooldown &&
      (TwoStraightAway(m, *a.cell, *h) || Beside(m, *a.cell, *h))) {
    out.startsCharge = true;
    out.chargeAt = *h;
    state = EnemyState::TroggleCharge;
  }
  const std::optional<HexPoint> c = GroundMove(m, a, moves, state, reckon);
  // Returns out rather than an empty choice, so a charge that has just started is not lost when
  // there is no step.
  if (!c) return out;
  // Warming up it stays charged: it bites now and charges next move.
  if (HoldsHero(m, *c) && !beganOnCooldown) {
    out.act = MonsterAct::Attack;
    out.at = *c;
  } else if (CellRules::GroundWalkable(m, *c) && state != EnemyState::TroggleCharge) {
    out.act = MonsterAct::Step;
    out.at = *c;
  }
  return out;
}

MonsterChoice MonsterMoves::CurseKid(const MatchState& m, const ActorState& a, const Moves& moves,
                                   const ReckonGround& reckon) {
  const std::optional<HexPoint> c = GroundMove(m, a, moves, EnemyState::Following, reckon);
  if (!c) return {};
  // Looks at no state before attacking, unlike Rat and Brute: reaching the hero's tile is enough
  // even if it began the turn resting.
  if (HoldsHero(m, *c)) return Do(MonsterAct::Attack, *c);
  if (CellRules::RoomForActor(m, *c)) return Do(MonsterAct::Step, *c);
  return {};
}

MonsterChoice MonsterMoves::Vargas(const MatchState& m, const ActorState& a, const Moves& moves,
                                 const ReckonGround& reckon, RulesGenerator& rng) {
  const bool beganFollowing = a.startOfTurnState == EnemyState::Following;
  std::optional<HexPoint> c = GroundMove(m, a, moves, EnemyState::Following, reckon);
  // The hero's tile counts as no step, since Vargas has no attack here; beside the hero he wanders
  // off instead.
  if (!c || HoldsHero(m, *c)) {
    if (beganFollowing && a.cell) {
      Moves free;
      for (HexPoint n : CellRules::Adjacent(m, *a.cell))
        if (CellRules::GroundWalkable(m, n) && !CellRules::HasEffect(m, n, EffectType::Fire)) free.push_back(n);
      // The draw happens only with a free tile to pick, so a boxed-in Vargas leaves the generator
      // untouched. The index follows neighbour order, and reordering the list would change which
      // tile a given draw means.
      if (!free.empty()) c = free[size_t(UniformInt(rng, 0, int(free.size()) - 1))];
    }
    if (!c) return {};
  }
  // With no free neighbour c may still be the hero's tile, so the step has to pass this test as
  // well.
  if (!CellRules::GroundWalkable(m, *c)) return {};
  MonsterChoice out = Do(MonsterAct::Step, *c);
  out.leavesSquid = beganFollowing;
  return out;
}

MonsterChoice MonsterMoves::BatStep(const MatchState& m, const ActorState& a, const Moves& moves) {
  const BatState* steps = std::get_if<BatState>(&a.kindState);
  // If kindState holds another kind's data, get_if gives null and the default of a fresh BatState
  // stands in.
  const int move = steps ? steps->move : BatState{}.move;
  std::optional<HexPoint> c = AirMove(m, a, moves, a.enemyState);
  // A resting bat does not move.
  if (a.startOfTurnState == EnemyState::OnCooldown) c.reset();
  if (c && !HoldsHero(m, *c)) return Do(CellRules::RoomForActor(m, *c) ? MonsterAct::Step : MonsterAct::Hover, *c);
  // Any other tile has returned above, so c is the hero's tile here. With move above 1 the bat
  // does not bite yet and stays.
  if (c && move <= 1) return Do(MonsterAct::Attack, *c);
  return {};
}

MonsterChoice MonsterMoves::Lich(const MatchState& m, const ActorState& a, const Moves& moves) {
  const int distance = AirDistanceToHero(m, a);
  if (distance <= LICH_REACH && a.startOfTurnState != EnemyState::OnCooldown) return Do(MonsterAct::Sap);
  const std::optional<HexPoint> c = AirMove(m, a, moves, EnemyState::Following);
  // The distance test holds a resting lich in place once the hero is within reach: from 3 it may
  // step, at 2 it waits out its rest.
  if (c && CellRules::RoomForActor(m, *c) && distance > LICH_REACH) return Do(MonsterAct::Step, *c);
  return {};
}

MonsterChoice MonsterMoves::Squid(const MatchState& m, const ActorState& a, const Moves& moves) {
  const std::optional<HexPoint> c = AirMove(m, a, moves, EnemyState::Following);
  if (!c) return {};
  if (HoldsHero(m, *c) && a.startOfTurnState == EnemyState::Following) return Do(MonsterAct::Attack, *c);
  if (CellRules::RoomForActor(m, *c)) return Do(MonsterAct::Step, *c);
  return {};
}

// Builds its own list instead of taking ValidMoves, because the tiles it wants are the water ones
// that a walker cannot enter.
MonsterChoice MonsterMoves::WaterSquid(const MatchState& m, const ActorState& a) {
  if (!a.cell) return {};
  const std::optional<HexPoint> h = HeroPoint(m);
  const Moves around = CellRules::Adjacent(m, *a.cell);
  if (h && std::find(around.begin(), around.end(), *h) != around.end() &&
      a.startOfTurnState != EnemyState::OnCooldown)
    return Do(MonsterAct::Attack, *h);
  // It swims only along the shore, never onto ice or land.
  Moves swim;
  // A tile counts as shore when at least one of its own neighbours has walkable terrain. Being
  // water is not enough to swim there: it must also be unoccupied and not walkable, which rules
  // out water that has become ice.
  for (HexPoint n : around) {
    bool shore = false;
    for (HexPoint g : CellRules::Adjacent(m, n))
      if (CellRules::TerrainWalkable(m, g)) shore = true;
    if (shore && !CellRules::Occupied(m, n) && !CellRules::GroundWalkable(m, n) &&
        m.cells.At(n).terrain == TerrainType::Water)
      swim.push_back(n);
  }
  // Nothing compares these tiles with the squid's own distance, so it swims on even when the
  // nearest one leads away: at 4 with only a tile at 5, it takes the 5. Without a hero each key is
  // 0 and the first in neighbour order wins.
  SortBy(swim, [&](HexPoint p) { return DistanceToHero(m, p); }, true);
  if (!swim.empty()) return Do(MonsterAct::Step, swim.front());
  return {};
}

}  // namespace rules
