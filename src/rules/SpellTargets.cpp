/*
 * Turns a spell type and a starting tile into target marks, without changing the match. Marks
 * picks a helper for the spell, the helper lays its marks through one Laying, and Take hands the
 * list back. Clickable marks pass through Laying::Clickable, which drops tiles off the grid, so
 * most helpers offer tiles without testing them first. The order of laying matters, since the
 * first clickable mark on a tile wins.
 */
#include "rules/SpellTargets.h"

#include "platform/hex/Direction.h"
#include "rules/CellRules.h"
#include "rules/TerrainType.h"

namespace rules {

namespace {

// Lays marks after the state's own, as a spell's aiming does.
class Laying {
 public:
  // Only a reference is kept, so the match must outlive this object.
  explicit Laying(const MatchState& m) : m_(m) {}

  // A clickable mark, unless the tile is off the grid or has a clickable mark already.
  bool Clickable(HexPoint p, MarkLook look, Direction arrow = Direction::None) {
    if (!CellRules::OnGrid(m_, p) || ClickableAt(p)) return false;
    out_.push_back({p, look, arrow, true});
    return true;
  }
  bool Highlight(HexPoint p, bool strong = false) {
    return Clickable(p, strong ? MarkLook::StrongTarget : MarkLook::Target);
  }
  bool Arrow(HexPoint p, HexPoint dir) { return Clickable(p, MarkLook::Arrow, HexPoint::DirectionOf(dir)); }
  // A mark that is only drawn.
  void Drawn(HexPoint p, MarkLook look) { out_.push_back({p, look, Direction::None, false}); }

  // Moves the list out, so it is called last.
  std::vector<TargetMark> Take() { return std::move(out_); }

 private:
  // Looks at the marks the state already holds as well as the new ones, which are not in the state
  // yet.
  bool ClickableAt(HexPoint p) const {
    if (m_.spells.ClickableAt(p)) return true;
    for (const TargetMark& t : out_)
      if (t.clickable && t.point == p) return true;
    return false;
  }

  const MatchState& m_;
  std::vector<TargetMark> out_;
};

void JumpCells(const MatchState& m, HexPoint from, Laying& lay) {
  for (size_t i = 0; i < kMainDirections.size(); ++i) {
    // Two consecutive directions added together make one hex diagonal; the remainder pairs the
    // last direction with the first.
    const HexPoint p = from + HexPoint::Step(kMainDirections[i]) +
                       HexPoint::Step(kMainDirections[(i + 1) % kMainDirections.size()]);
    // Must come before the cell is read with At below.
    if (!CellRules::OnGrid(m, p)) continue;
    const bool flierOverWater = m.cells.At(p).terrain == TerrainType::Water && CellRules::FlyingUnit(m, p);
    if (CellRules::AdjacentJumpOff(m, p) || flierOverWater) lay.Highlight(p);
  }
}

void DashDirections(const MatchState& m, HexPoint from, Laying& lay) {
  auto on = [&m](HexPoint p) { return CellRules::OnGrid(m, p); };
  for (HexPoint d : HexPoint::MainSteps()) {
    const HexPoint a = from + d, b = from + d * 2;
    std::optional<HexPoint> target;
    // The ordinary dash needs both tiles on the grid and nobody on the first. It prefers the far
    // tile and falls back to the near one. The near tile's terrain does not matter when the far
    // one is walkable, so a dash can cross water.
    if (on(a) && on(b) && !CellRules::Occupied(m, a)) {
      if (CellRules::GroundWalkable(m, b)) target = b;
      else if (CellRules::GroundWalkable(m, a)) target = a;
    }
    // From a vortex the hero is flung the two tiles whatever stands in the way.
    if (!target && CellRules::HasEffect(m, from, EffectType::Vortex) && on(b)) target = b;
    // A free vortex next to the hero is a target even when the tile beyond it is off the grid.
    if (!target && on(a) && CellRules::HasEffect(m, a, EffectType::Vortex) && !CellRules::Occupied(m, a)) target = a;
    // The arrow sits on the near tile, so without that tile the direction cannot be offered.
    if (!target || !on(a)) continue;
    lay.Arrow(a, d);
    // A landing on the arrow's own tile is drawn only: the arrow is the target already.
    if (*target == a) lay.Drawn(a, MarkLook::StrongTarget);
    else lay.Highlight(*target, true);
  }
}

void AllArrows(HexPoint from, Laying& lay) {
  for (HexPoint d : HexPoint::MainSteps()) lay.Arrow(from + d, d);
}

void AllNeighbours(HexPoint from, Laying& lay) {
  for (HexPoint d : HexPoint::MainSteps()) lay.Highlight(from + d);
}

}  // namespace

std::vector<TargetMark> SpellTargets::Marks(const MatchState& m, PowerType type, HexPoint from) {
  Laying lay(m);
  switch (type) {
    case PowerType::Jump: JumpCells(m, from, lay); break;
    case PowerType::Dash: DashDirections(m, from, lay); break;
    case PowerType::Snowball:
      // Only the grid limits these; what stands on the tile between or on the target is not
      // checked.
      for (Direction d : kMainDirections) lay.Highlight(from + HexPoint::Step(d) * 2);
      break;
    case PowerType::Floe:
    case PowerType::Blast:
    case PowerType::Gale: AllArrows(from, lay); break;
    case PowerType::Firebomb:
    case PowerType::Abomination: AllNeighbours(from, lay); break;
    case PowerType::Rotisserie:
      // The two turn icons go on the left and right tiles, and the other four neighbours get plain
      // marks.
      lay.Clickable(from + HexPoint::Step(Direction::Left), MarkLook::TurnLeft);
      lay.Clickable(from + HexPoint::Step(Direction::Right), MarkLook::TurnRight);
      for (Direction d : {Direction::UpLeft, Direction::DownLeft, Direction::UpRight, Direction::DownRight})
        lay.Highlight(from + HexPoint::Step(d));
      break;
    default: break;
  }
  return lay.Take();
}

std::vector<TargetMark> SpellTargets::LandingMarks(const MatchState& m, HexPoint landing) {
  Laying lay(m);
  for (HexPoint n : CellRules::Adjacent(m, landing))
    if (CellRules::JumpOff(m, n, true)) lay.Highlight(n);
  return lay.Take();
}

// Does for a loose list what SpellState::ClickablePoints does for the marks in the state.
std::vector<HexPoint> SpellTargets::Clickable(const std::vector<TargetMark>& marks) {
  std::vector<HexPoint> out;
  for (const TargetMark& t : marks)
    if (t.clickable) out.push_back(t.point);
  return out;
}

}  // namespace rules
