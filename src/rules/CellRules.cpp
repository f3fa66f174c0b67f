/*
 * Answers questions about a tile by resolving its occupant ids in the match's actor list and
 * reading its terrain and effects; nothing is cached or changed. The checks on room, bumps, fliers
 * and hops all go through FirstActor, so where several actors share a tile only the first decides.
 * InPlay and Adjacent take any point, while lookups through At need one on the grid.
 */
#include "rules/CellRules.h"

#include "rules/ActorDef.h"
#include "rules/TerrainDef.h"

namespace rules {

const ActorState* CellRules::ActorWithId(const MatchState& m, int id) {
  const ActorState* found = nullptr;
  // The loop runs to the end: returning at the first hit would give the replaced actor while two
  // share an id.
  for (const ActorState& a : m.actors)
    if (a.id == id) found = &a;
  return found;
}

const ActorState* CellRules::Hero(const MatchState& m) {
  const ActorState* found = nullptr;
  for (const ActorState& a : m.actors)
    if (a.kind == ActorType::Welko && a.cell) found = &a;
  return found;
}

bool CellRules::HasStatus(const ActorState& a, StatusType type) {
  for (const Status& s : a.activeStatuses)
    if (s.statusType == type) return true;
  return false;
}

bool CellRules::IsHeavy(const ActorState& a) { return HasStatus(a, StatusType::Frozen) || ActorDef::IsHeavy(a.kind); }

bool CellRules::IsFlying(const ActorState& a) { return !HasStatus(a, StatusType::Frozen) && ActorDef::IsFlying(a.kind); }

bool CellRules::InPlay(const MatchState& m, HexPoint p) {
  const CellState* c = m.cells.Find(p);
  return c && c->inPlay;
}

std::vector<HexPoint> CellRules::Adjacent(const MatchState& m, HexPoint p) {
  std::vector<HexPoint> out;
  for (HexPoint n : p.Neighbours())
    if (InPlay(m, n)) out.push_back(n);
  return out;
}

const ActorState* CellRules::FirstActor(const MatchState& m, HexPoint p) {
  // An id that no actor holds is passed over, so the next occupant counts as first.
  for (int id : m.cells.At(p).occupants)
    if (const ActorState* a = ActorWithId(m, id)) return a;
  return nullptr;
}

bool CellRules::HasEffect(const MatchState& m, HexPoint p, EffectType type) {
  for (const CellEffect& e : m.cells.At(p).effects)
    if (e.type == type) return true;
  return false;
}

bool CellRules::TerrainWalkable(const MatchState& m, HexPoint p) {
  const TerrainType t = m.cells.At(p).terrain;
  if (t == TerrainType::Water && HasEffect(m, p, EffectType::Ice)) return true;
  return TerrainDef::TerrainGroundWalkable(t);
}

bool CellRules::RoomForActor(const MatchState& m, HexPoint p) {
  const ActorState* first = FirstActor(m, p);
  return !first || first->slimeFlat;
}

bool CellRules::ValidBump(const MatchState& m, HexPoint p) {
  const ActorState* first = FirstActor(m, p);
  if (!first) return false;
  // Ice is asked before weight, so even a frozen actor can be bumped while it is on ice.
  return HasEffect(m, p, EffectType::Ice) || !IsHeavy(*first);
}

bool CellRules::FlyingUnit(const MatchState& m, HexPoint p) {
  const ActorState* first = FirstActor(m, p);
  return first && !HasStatus(*first, StatusType::Frozen) && ActorDef::IsFlying(first->kind);
}

bool CellRules::JumpOff(const MatchState& m, HexPoint p, bool finalStep) {
  if (HasEffect(m, p, EffectType::Vortex) && !finalStep) return false;
  const ActorState* first = FirstActor(m, p);
  // RoomForActor accepts a flattened slime, but a hop can't push off one, so it is refused here
  // first.
  if (first && first->slimeFlat) return false;
  if (!TerrainWalkable(m, p)) return false;
  return RoomForActor(m, p);
}

bool CellRules::AdjacentJumpOff(const MatchState& m, HexPoint p) {
  // Each neighbour is judged as a last step, so a free vortex tile on walkable terrain counts.
  for (HexPoint n : Adjacent(m, p))
    if (JumpOff(m, n, true)) return true;
  return false;
}

}  // namespace rules
