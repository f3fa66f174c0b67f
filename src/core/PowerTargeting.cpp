/*
 * Lays out the target tiles of an aimed spell and carries out what a click on one of them does.
 * ShowTargets asks the rules for the spell's marks and Lay passes them to TargetMarks, which
 * records and draws them; HandleClick then accepts clickable tiles only and hands over to that
 * spell's click function. Jump and Snowball finish in a timed callback that finds its place again
 * from the controller and the match's spell state, since the marks are already cleared by then.
 * Floe goes its own way: ShowFloePattern collects pressed tiles and FinishFloePower casts on them.
 */
#include "core/PowerTargeting.h"

#include <algorithm>
#include <set>
#include <vector>

#include "actors/Actor.h"
#include "actors/ActorPush.h"
#include "board/Board.h"
#include "board/Cell.h"
#include "board/CellVisual.h"
#include "board/GridHelpers.h"
#include "core/InputManager.h"
#include "core/Game.h"
#include "core/PowerManager.h"
#include "core/TargetMarks.h"
#include "effects/SimpleAnimator.h"
#include "foundation/Helpers.h"
#include "foundation/LiveMatch.h"
#include "foundation/MatchDriver.h"
#include "platform/Log.h"
#include "platform/Object.h"
#include "platform/SpriteRenderer.h"
#include "rules/SpellTargets.h"

namespace {
// Target tiles are marked over the terrain, under whatever stands there.
constexpr float FLOE_PREVIEW_ALPHA = 0.6f;
constexpr Color ABOMINATION_TINT{0.35f, 0.55f, 1, 0.6f};
constexpr Vec3 ABOMINATION_OFFSET{0, 1, 0};
// A turn arrow sits this share of the way from a monster's tile to the one it is pushed to.
constexpr float TURN_ARROW_REACH = 0.5f;

Board* TheBoard() { return Board::GetPrivateInstance(); }
InputManager* Controller() { return InputManager::GetPrivateInstance(); }

Actor* Hero() {
  InputManager* in = Controller();
  return in ? in->welkoRef.Get() : nullptr;
}

// Null when there is no controller, no hero, or the hero stands on no cell. The click functions
// that use it test it before they change anything.
Cell* HeroCell() {
  Actor* h = Hero();
  return h ? h->cell.Get() : nullptr;
}

Cell* CellAt(HexPoint p) {
  Board* b = TheBoard();
  return b ? b->GetCell(p) : nullptr;
}

bool IsTarget(const Cell* c) { return TargetMarks::ClickableAt(c); }

HexPoint NextDir(HexPoint d) { return Helpers::GetNextElement(HexPoint::MainSteps(), d); }
HexPoint PrevDir(HexPoint d) { return Helpers::GetPrevElement(HexPoint::MainSteps(), d); }

// Lays the marks the rules give for the spell, and draws them. A mark that is only drawn on the
// tile of the arrow just laid there (Dash's landing sheen) goes with that arrow.
void Lay(const std::vector<rules::TargetMark>& marks) {
  const rules::TargetMark* last = nullptr;
  CellVisual* lastVisual = nullptr;
  for (const rules::TargetMark& m : marks) {
    CellVisual* v = TargetMarks::Add(CellAt(m.point), m.look, m.arrow, m.clickable);
    // Only the mark directly before is compared, so the rules must give the arrow first and its
    // landing mark straight after; a mark laid between them would leave the sheen on its own.
    if (!m.clickable && v && lastVisual && last && last->look == rules::MarkLook::Arrow && last->point == m.point)
      v->object()->transform.SetParent(&lastVisual->object()->transform, true);
    last = &m;
    lastVisual = v;
  }
}

// A null tile lays nothing. The marks depend on the match state and the given tile, so
// SecondJumpStep can ask for targets from the tile hopped onto without a Move first.
void LayTargets(PowerType type, const Cell* from) {
  if (from) Lay(rules::SpellTargets::Marks(LiveMatch::State(), type, from->point));
}

// Where Jump took off, or none.
Cell* JumpCell() {
  const std::optional<HexPoint>& p = TargetMarks::Spells().jumpCell;
  return p ? CellAt(*p) : nullptr;
}

// The last target clicked, or none.
Cell* ChosenCell() {
  // Clearing the marks leaves this value alone, which lets the delayed steps of Jump and Snowball
  // find their target after RemoveTargets has run.
  const std::optional<HexPoint>& p = TargetMarks::Spells().chosen;
  return p ? CellAt(*p) : nullptr;
}

void PowerFinished() { PowerManager::Instance().FinishPower(); }

void RemoveTargets() { TargetMarks::Clear(); }

void Recenter() {
  if (InputManager* in = Controller()) in->RecenterOnWelko(PowerTargeting::RECENTER_SECONDS);
}

// Jump: lands the hero on a tile and ends the spell.
void JumpLand(Cell* landing) {
  // Without a hero or a tile the move is skipped, but the spell still ends, so the turn is not
  // left inside it.
  if (Actor* hero = Hero(); hero && landing) hero->Move(landing->point);
  RemoveTargets();
  PowerFinished();
  Recenter();
}

// Serves both clicks of a jump, told apart by currentPowerStep: up to 1 the click picks the tile
// to hop onto, and at 2, set by SecondJumpStep, the tile to land on. A vortex sets the step back
// to 1, so the hopping half can run several times in one cast.
void JumpClick(Cell* target) {
  InputManager* in = Controller();
  Actor* hero = Hero();
  Cell* h = HeroCell();
  if (!in || !hero || !h) return;
  if (in->currentPowerStep > 1) {
    // The landing beside the tile hopped onto.
    hero->TrailFlame(JumpCell(), false);
    JumpLand(target);
    return;
  }
  // Filled only when empty: on a further hop it already holds the vortex tile stored by
  // SecondJumpStep, and overwriting it with the hero's cell would lose that tile.
  if (!TargetMarks::Spells().jumpCell) TargetMarks::Spells().jumpCell = h->point;
  Game::PlayMatchSound("SlimeLaunch");
  h->AddEffect(EffectType::Vortex);
  PowerManager::Instance().CantCancel();
  // With the targets gone, HandleClick turns down further clicks while the callback is pending.
  RemoveTargets();
  ActorPush::BounceAnim(*hero, target->point, Constants::BOUNCE_DURATION);
  // The leading plus turns the lambda into a plain function pointer, so it cannot capture the
  // target; SecondJumpStep reads that back from the spell state. The delay equals the duration
  // given to the bounce above, so the step comes as the hop ends.
  MatchDriver::After(in, PowerTargeting::JUMP_HOP_SECONDS, rules::Owner::OfTurn(), rules::JumpHop{},
                     +[](Component&, const rules::JumpHop&) { PowerTargeting::SecondJumpStep(); });
}

void DashClick(Cell* target) {
  Cell* h = HeroCell();
  Actor* hero = Hero();
  if (!h || !hero) return;
  // Reduced to a single step: from (0,0), a click on (2,0) gives d = (1,0), a = (1,0) and b =
  // (2,0). These tiles are counted from the take-off tile, which h goes on naming after the hero
  // has left it.
  HexPoint d = GridHelpers::NormalizeDir(target->point - h->point);
  Cell* a = CellAt(h->point + d);
  Cell* b = CellAt(h->point + d * 2);
  h->Push(d, {.flyOverWater = true});
  h->AddEffect(EffectType::Vortex);
  h->AddEffect(EffectType::Ice);
  if (a) a->AddEffect(EffectType::Ice);
  Game::PlayMatchSound("Rush");
  // The second push starts from a, so it is made only if the first one brought the hero there. He
  // gets none if he stayed put, went further or is bouncing, or if b is missing or is not walkable
  // ground.
  if (a && hero->cell.Get() == a && b && b->IsGroundWalkable() && !hero->State().bouncing)
    a->Push(d, {});
  RemoveTargets();
  PowerFinished();
  Recenter();
}

void SnowballClick(Cell* target) {
  InputManager* in = Controller();
  Cell* h = HeroCell();
  if (!in || !h) return;
  Actor::ThrowSnowball(h, target);
  RemoveTargets();
  PowerManager::Instance().CantCancel();
  // The spell is not finished here: FinishSnowball freezes and ends it 0.49 seconds later, and
  // does nothing if the input state is no longer UsingPower by then.
  MatchDriver::After(in, PowerTargeting::SNOWBALL_FREEZE_SECONDS, rules::Owner::OfTurn(), rules::SnowballFreeze{},
                     +[](Component&, const rules::SnowballFreeze&) { PowerTargeting::FinishSnowball(); });
}

void FirebombClick(Cell* target) {
  target->DoFirebombPush();
  // Looked up after the push, so the status goes to whoever stands on the tile then; fire is laid
  // only when nobody does.
  if (Actor* first = target->GetFirstActor())
    first->AddStatus(StatusType::SmokeyFlavor, PowerTargeting::SPELL_STATUS_TURNS);
  else
    target->AddEffect(EffectType::Fire);
  RemoveTargets();
  PowerFinished();
  Recenter();
  Game::PlayMatchSound("Bomb");
}

// Turns the ring of monsters round the hero by pushing each one place on, with the side of the
// click choosing the sense. The ring is walked twice, and the monsters that moved are remembered
// in turned, both to keep them from being pushed again and to give them their status at the end.
void RotisserieClick(Cell* clicked) {
  Cell* h = HeroCell();
  if (!h) return;
  // Every neighbour taken and no vortex among them: the first one's monster is lifted out so
  // that the others have room to turn, and set down one place further round.
  Cell* lifted = nullptr;
  // Held as a Ref because all the pushes run between lifting this monster and setting it down, and
  // it is tested again before use.
  Ref<Actor> liftedActor;
  if (h->SpecialRotisserie()) {
    auto adjacent = h->GetAdjacent();
    if (!adjacent.empty()) {
      lifted = adjacent.front();
      liftedActor = lifted->GetFirstActor();
      // Off its tile, the monster is out of the loop's reach and is not pushed there; dropCell
      // sees to its turn instead.
      if (Actor* x = liftedActor.Get()) lifted->RemoveActor(x);
    }
  }
  const bool clockwise = PowerTargeting::RotisserieTurnsClockwise(clicked->point - h->point);
  std::vector<HexPoint> cycle = HexPoint::MainSteps();
  // The tile ahead is handled first, so each monster moves into a place already left.
  if (clockwise) std::reverse(cycle.begin(), cycle.end());
  std::vector<HexPoint> visits = cycle;
  // Two rounds, because a place may be left only after the monster behind it was tried. With the
  // steps numbered 0 to 5, the clockwise order is 5, 4, 3, 2, 1, 0: if 5 is held up by a monster
  // on 0, and 0 then moves to 1, the second round moves 5 to 0.
  visits.insert(visits.end(), cycle.begin(), cycle.end());

  std::vector<Ref<Actor>> turned;
  auto isTurned = [&turned](const Actor* a) {
    return std::any_of(turned.begin(), turned.end(), [a](const Ref<Actor>& r) { return r.Get() == a; });
  };
  Cell* dropCell = nullptr;
  for (HexPoint o : visits) {
    Cell* n = CellAt(h->point + o);
    if (!n) continue;
    HexPoint dir = PowerTargeting::RotisseriePush(o, clockwise);
    Actor* first = n->GetFirstActor();
    // A monster already turned can be met again: one moved from place 5 to place 0 is there when
    // the walk reaches 0. Without this test it would be pushed two places or more.
    if (first && !first->State().dying && !isTurned(first)) {
      Ref<Actor> ref(first);
      n->Push(dir, {.pushesHeavies = true, .pushPower = PowerType::Rotisserie});
      // The Ref is asked again because the push may have ended the monster. One that neither left
      // its tile nor bounces is not recorded, so the second round can try it again.
      if (Actor* a = ref.Get(); a && (a->cell.Get() != n || a->State().bouncing)) turned.push_back(ref);
    }
    // The lifted monster's goal is the next place round, as for the others. It is only noted here
    // and filled after both rounds, when the monster standing there has had its chance to leave.
    if (n == lifted) dropCell = CellAt(lifted->point + dir);
  }
  if (Actor* x = liftedActor.Get()) {
    if (dropCell) {
      turned.push_back(liftedActor);
      dropCell->AddActor(x, false, 0.1f);
    } else if (lifted) {
      // No place to set it down: it goes back where it was.
      lifted->AddActor(x, false, 0.1f);
    }
  }
  for (auto& r : turned)
    if (Actor* a = r.Get()) a->AddStatusAfterBouncing(StatusType::SmokeyFlavor);
  h->AddEffect(EffectType::Vortex);
  RemoveTargets();
  PowerFinished();
  Game::PlayMatchSound("Rotisserie");
}

// With the hero on (0,0) and a click on (1,0), the tiles hit are (1,0) and (2,0), and the hero is
// pushed by (-1,0), away from the blast. Where the board has no second tile, c2 is null and only
// the first is hit.
void BlastClick(Cell* c1) {
  Cell* h = HeroCell();
  if (!h) return;
  HexPoint d = c1->point - h->point;
  Cell* c2 = CellAt(c1->point + d);
  for (Cell* c : {c1, c2})
    if (c)
      if (Actor* first = c->GetFirstActor()) first->DestroyAndScore();
  for (Cell* c : {c1, c2})
    if (c) c->AddEffect(EffectType::Fire);
  h->Push(d * -1, {});
  RemoveTargets();
  PowerFinished();
  Recenter();
  Game::PlayMatchSound("Blazing");
}

// Pushes the first actor of each tile within two steps of the hero in the clicked direction. It
// works in passes over a list of candidates, and a monster leaves the list once it has moved, is
// dying or is gone, so it gets no further push of its own.
void GaleClick(Cell* clicked) {
  Cell* h = HeroCell();
  Board* board = TheBoard();
  if (!h || !board) return;
  HexPoint d = clicked->point - h->point;
  std::vector<Ref<Actor>> candidates;
  for (HexPoint p : board->PointsWithinDistance(h->point, 2)) {
    if (p == h->point) continue;
    if (Cell* c = board->GetCell(p))
      if (Actor* first = c->GetFirstActor()) candidates.emplace_back(first);
  }
  // Monsters blocked by others in front get another chance once those have moved.
  const size_t passes = candidates.size();
  // The count is taken before the list starts to shrink. It is enough even if only one monster
  // gets free each time: three in a row, tried from the back, may need three passes, the front one
  // moving first. If nobody can move, the loop still ends.
  for (size_t pass = 0; pass < passes && !candidates.empty(); ++pass) {
    std::vector<Ref<Actor>> pushed;
    for (auto& r : candidates) {
      Actor* a = r.Get();
      if (!a) {
        pushed.push_back(r);
        continue;
      }
      Cell* from = a->cell.Get();
      if (!from) continue;
      from->Push(d, {.pushesHeavies = true});
      Actor* after = r.Get();
      // Still alive on the same tile means blocked, so the monster stays a candidate for the next
      // pass.
      if (!after || after->cell.Get() != from || after->State().dying) pushed.push_back(r);
    }
    // Erased after the inner loop, not inside it, since removing elements there would invalidate
    // the iteration.
    std::erase_if(candidates, [&pushed](const Ref<Actor>& r) {
      return !r || std::any_of(pushed.begin(), pushed.end(), [&r](const Ref<Actor>& p) { return p == r; });
    });
  }
  RemoveTargets();
  PowerFinished();
  Game::PlayMatchSound("Gale");
}

// Takes no tile because the choice makes no difference: whichever target is clicked, the first
// actor on each of the hero's neighbours is frozen and then bounced.
void AbominationClick() {
  Cell* h = HeroCell();
  if (!h) return;
  for (Cell* s : h->GetAdjacent()) {
    // Points from the neighbour to the hero: with the hero on (0,0) and the neighbour on (1,0) it
    // is (-1,0).
    HexPoint back = h->point - s->point;
    if (Actor* first = s->GetFirstActor()) first->AddStatus(StatusType::Frozen, PowerTargeting::SPELL_STATUS_TURNS);
    // Looked up a second time, so the bounce goes to whoever is first after the status was given,
    // and to nobody if the tile is empty by then.
    if (Actor* first = s->GetFirstActor()) first->StartBounce(s, back, 0, 3);
  }
  h->AddEffect(EffectType::Ice);
  RemoveTargets();
  PowerFinished();
  Game::PlayMatchSound("Abomination");
}
}  // namespace

// ------------------------------------------------------------------ targets

void PowerTargeting::ShowTargets(PowerType type, Cell* heroCell) {
  if (!heroCell) return;
  switch (type) {
    case PowerType::Jump: ShowJumpCells(heroCell); break;
    case PowerType::Dash: ShowDashDirections(heroCell); break;
    case PowerType::Snowball: ShowSnowballSpaces(heroCell); break;
    case PowerType::Floe: ShowFloeDirections(heroCell); break;
    case PowerType::Firebomb: ShowFirebombSpaces(heroCell); break;
    case PowerType::Rotisserie: ShowRotisserieIcons(heroCell); break;
    case PowerType::Blast: ShowBlastDirections(heroCell); break;
    case PowerType::Gale: ShowGaleDirections(heroCell); break;
    case PowerType::Abomination: ShowAbombination(heroCell); break;
    default: break;
  }
}

void PowerTargeting::ShowJumpCells(Cell* start) { LayTargets(PowerType::Jump, start); }

void PowerTargeting::ShowDashDirections(Cell* start) { LayTargets(PowerType::Dash, start); }

void PowerTargeting::ShowSnowballSpaces(Cell* start) { LayTargets(PowerType::Snowball, start); }

void PowerTargeting::ShowFloeDirections(Cell* start) { LayTargets(PowerType::Floe, start); }

void PowerTargeting::ShowFirebombSpaces(Cell* start) { LayTargets(PowerType::Firebomb, start); }

void PowerTargeting::ShowRotisserieIcons(Cell* start) { LayTargets(PowerType::Rotisserie, start); }

// Anything but the three left-hand steps counts as clockwise, even a zero offset, so the answer
// means something only for a neighbour. PreviewAt rules out the hero's own tile before asking.
bool PowerTargeting::RotisserieTurnsClockwise(HexPoint clickedOffset) {
  return clickedOffset != HexPoint::Step(Direction::Left) && clickedOffset != HexPoint::Step(Direction::DownLeft) &&
         clickedOffset != HexPoint::Step(Direction::UpLeft);
}

// The push runs two steps further round the ring, not one. With the steps numbered 0 to 5, the
// monster at 0 is pushed along 2, and step 0 plus step 2 ends at place 1. This holds only while
// MainSteps lists the steps in order round a tile.
HexPoint PowerTargeting::RotisseriePush(HexPoint offset, bool clockwise) {
  return clockwise ? NextDir(NextDir(offset)) : PrevDir(PrevDir(offset));
}

void PowerTargeting::PreviewAt(PowerType type, Cell* hovered) {
  InputManager* in = Controller();
  Board* board = TheBoard();
  Cell* h = HeroCell();
  if (!in || !board) return;
  // +1 clockwise, -1 anticlockwise, 0 nothing to show.
  int sense = 0;
  // A sense other than 0 implies that h is not null, and the arrow loop below relies on this when
  // it reads h->point.
  if (type == PowerType::Rotisserie && h && hovered && hovered != h && IsTarget(hovered))
    sense = RotisserieTurnsClockwise(hovered->point - h->point) ? 1 : -1;
  const bool shown = std::any_of(in->turnPreviewVisuals.begin(), in->turnPreviewVisuals.end(),
                                 [](const Ref<Component>& r) { return r.Get() != nullptr; });
  // An unchanged sense is not enough to keep the arrows: RemoveAbilityTempVisuals can destroy them
  // without resetting turnPreviewSense, so at least one must still exist.
  if (sense == in->turnPreviewSense && (shown || sense == 0)) return;
  for (auto& r : in->turnPreviewVisuals)
    if (Component* c = r.Get()) Object::Destroy(c->object());
  in->turnPreviewVisuals.clear();
  in->turnPreviewSense = sense;
  if (sense == 0) return;
  // One arrow per monster the turn pushes, halfway to the place it is pushed to. A water squid
  // and a slime lying flat on dry ground are not moved by a push, so they get none.
  for (HexPoint o : HexPoint::MainSteps()) {
    Cell* n = CellAt(h->point + o);
    Actor* first = n ? n->GetFirstActor() : nullptr;
    if (!first || first->State().dying || first->type == ActorType::WaterSquid ||
        (first->State().slimeFlat && !n->HasEffectType(EffectType::Ice)))
      continue;
    const HexPoint dir = RotisseriePush(o, sense > 0);
    CellVisual* v = board->CreateCellVisual(
        n, Color::White(), "overlay_arrow_turn_" + Helpers::Lower(DirectionName(HexPoint::DirectionOf(dir))), false, 1);
    if (!v) continue;
    // One above the turn icons, which TargetMarks draws at MARKER_ORDER, so that they do not cover
    // the arrow.
    if (SpriteRenderer* s = v->sprite.Get()) s->sortingOrder = MARKER_ORDER + 1;
    const Vec3 step = board->GridToWorld(n->point + dir) - board->GridToWorld(n->point);
    v->object()->transform.localPosition = step * TURN_ARROW_REACH;
    in->turnPreviewVisuals.emplace_back(v);
    // Removed with the spell's other markers.
    in->abilityTempVisuals.emplace_back(v);
  }
}

void PowerTargeting::ShowBlastDirections(Cell* start) { LayTargets(PowerType::Blast, start); }

// The extra picture on the hero's tile is no target mark and cannot be clicked; it is listed in
// abilityTempVisuals so that RemoveAbilityTempVisuals takes it away.
void PowerTargeting::ShowGaleDirections(Cell* start) {
  LayTargets(PowerType::Gale, start);
  InputManager* in = Controller();
  Board* board = TheBoard();
  if (!in || !board) return;
  if (CellVisual* v = board->CreateCellVisual(start, Color::White(), "hud_overlay_gale", false, 1)) {
    // On the hero's tile, under the hero.
    if (SpriteRenderer* s = v->sprite.Get()) s->sortingOrder = start->TerrainSortingOrder() + 1;
    in->abilityTempVisuals.emplace_back(v);
  }
}

// The tile is used before LayTargets would test it, so it must not be null; ShowTargets sees to
// that.
void PowerTargeting::ShowAbombination(Cell* start) {
  InputManager* in = Controller();
  if (!in) return;
  if (SimpleAnimator* anim = Helpers::MakeAnimSpriteEffect("abomination", start->object(), ABOMINATION_TICKS,
                                                           ABOMINATION_SCALE, true, MARKER_ORDER, ABOMINATION_OFFSET)) {
    if (SpriteRenderer* s = anim->spriteRenderer.Get()) s->color = ABOMINATION_TINT;
    in->abilityTempVisuals.emplace_back(anim);
  }
  LayTargets(PowerType::Abomination, start);
}

// Pictures already gone are skipped. The turn arrows are in this list too, and turnPreviewVisuals
// keeps its emptied Refs until PreviewAt next clears it.
void PowerTargeting::RemoveAbilityTempVisuals() {
  InputManager* in = Controller();
  if (!in) return;
  for (auto& r : in->abilityTempVisuals)
    if (Component* c = r.Get()) Object::Destroy(c->object());
  in->abilityTempVisuals.clear();
}

// ------------------------------------------------------------------ clicks

void PowerTargeting::HandleClick(PowerType type, Cell* cell) {
  // Anything but a highlighted target leaves the spell aimed; Floe is cast on release.
  if (!IsTarget(cell) || type == PowerType::Floe) return;
  // The tile is a recorded target from here on, so the click functions use it without a null test
  // of their own.
  switch (type) {
    case PowerType::Jump: JumpClick(cell); break;
    case PowerType::Dash: DashClick(cell); break;
    case PowerType::Snowball: SnowballClick(cell); break;
    case PowerType::Firebomb: FirebombClick(cell); break;
    case PowerType::Rotisserie: RotisserieClick(cell); break;
    case PowerType::Blast: BlastClick(cell); break;
    case PowerType::Gale: GaleClick(cell); break;
    case PowerType::Abomination: AbominationClick(); break;
    default: break;
  }
}

// Resolves the tile hopped onto, once JumpClick's delay is over. The first case that fits decides:
// the first two end the spell, a free vortex tile starts a new hop, and any other tile offers
// landing places for one more click.
void PowerTargeting::SecondJumpStep() {
  InputManager* in = Controller();
  Actor* hero = Hero();
  // The spell may have ended in another way during the delay; then nothing must be touched.
  if (!in || !hero || in->inputState != InputState::UsingPower) return;
  in->currentPowerStep = 2;
  Cell* landing = ChosenCell();
  if (!landing) {
    PowerFinished();
    return;
  }
  // What lies on the tile hopped onto is collected whatever happens next.
  landing->TryPickupCandy();
  landing->TryPickupPowerTile();
  // Passes the take-off tile of this hop, so it has to come before jumpCell is overwritten below.
  hero->TrailFlame(JumpCell(), false);

  if (landing->State().terrain == TerrainType::Water && landing->HasFlyingUnit()) {
    // A flier over water is stomped into it.
    landing->DoSplashEffect();
    if (Actor* flier = landing->GetFirstActor()) flier->DestroyAndScore();
    hero->Move(landing->point);
    PowerFinished();
    return;
  }
  if (landing->IsJumpOffCell(false)) {
    hero->Move(landing->point);
    PowerFinished();
    return;
  }
  if (!landing->isOccupied() && landing->HasEffectType(EffectType::Vortex)) {
    // The vortex flings him on: the next click is a new hop from here.
    in->currentPowerStep = 1;
    TargetMarks::Spells().jumpCell = landing->point;
    ShowJumpCells(landing);
    Board* board = TheBoard();
    // JumpClick removed the old marks, so this tells whether the new hop has a target at all.
    if (board && !TargetMarks::Any()) {
      // Nowhere to hop on to: he comes down on the vortex tile.
      JumpLand(landing);
    }
    return;
  }
  // Stored for the next click, whose landing branch in JumpClick passes this tile to TrailFlame.
  TargetMarks::Spells().jumpCell = landing->point;
  Lay(rules::SpellTargets::LandingMarks(LiveMatch::State(), landing->point));
}

void PowerTargeting::FinishSnowball() {
  InputManager* in = Controller();
  if (!in || in->inputState != InputState::UsingPower) return;
  Game::PlayMatchSound("Ice_Wall");
  // The neighbours' first actors are frozen here, while the target tile itself gets ice. Without a
  // target the spell still ends.
  if (Cell* target = ChosenCell()) {
    for (Cell* n : target->GetAdjacent())
      if (Actor* first = n->GetFirstActor()) first->AddStatus(StatusType::Frozen, SPELL_STATUS_TURNS);
    target->AddEffect(EffectType::Ice);
  }
  PowerFinished();
}

// Marks up to six tiles: the target, the one beyond it, and the tiles on both sides of these two.
// The target must be a neighbour of the hero, because its side directions are found by looking d
// up among the main steps: for step 0 they are steps 1 and 5.
void PowerTargeting::ShowFloePattern(Cell* target) {
  InputManager* in = Controller();
  Board* board = TheBoard();
  Cell* h = HeroCell();
  if (!in || !board || !h || !target) return;
  in->ClearPressMarks();
  HexPoint d = target->point - h->point;
  HexPoint n = NextDir(d), p = PrevDir(d);
  HexPoint t = target->point;
  for (HexPoint q : {t, t + d, t + d + n, t + d + p, t + n, t + p}) {
    Cell* c = board->GetCell(q);
    if (!c || TargetMarks::Spells().Pressed(q)) continue;
    // Stored before the picture is made, so a tile whose picture fails still counts in
    // FinishFloePower.
    TargetMarks::Spells().pressed.push_back(q);
    CellVisual* v = board->CreateCellVisual(c, Color::White(), "", false, 1);
    if (!v) continue;
    TargetMarks::Sheen(v, c, true, c == target ? 1 : FLOE_PREVIEW_ALPHA);
    in->mouseButtonDownVisuals[c] = v;
  }
}

void PowerTargeting::FinishFloePower() {
  InputManager* in = Controller();
  if (!in || in->inputState != InputState::UsingPower) return;
  std::vector<Cell*> marked;
  for (HexPoint p : TargetMarks::Spells().pressed)
    if (Cell* c = CellAt(p)) marked.push_back(c);
  // Fewer than two tiles cast nothing, and PowerFinished is not called, so the spell stays aimed.
  if (marked.size() < 2) return;
  // In board order, so that a replay logs the same as the original.
  std::sort(marked.begin(), marked.end(), [](const Cell* a, const Cell* b) {
    // Row first, then column: (5,0) comes before (1,1), and (1,1) before (2,1).
    return a->point.y != b->point.y ? a->point.y < b->point.y : a->point.x < b->point.x;
  });
  Game::PlayMatchSound("Ice");
  for (Cell* c : marked) {
    c->AddEffect(EffectType::Ice);
    if (Actor* first = c->GetFirstActor()) first->AddStatus(StatusType::Frozen, SPELL_STATUS_TURNS);
  }
  RemoveTargets();
  PowerFinished();
}
