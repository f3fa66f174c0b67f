// The push rules of a cell: what a shove does to the actors standing on it and in front of it.
#include <algorithm>

#include "actors/Actor.h"
#include "actors/ActorPush.h"
#include "actors/ActorRegistry.h"
#include "board/Board.h"
#include "board/BoardDeps.h"
#include "board/BoardPushRules.h"
#include "board/Cell.h"
#include "effects/ObjectDisplay.h"
#include "foundation/Helpers.h"
#include "foundation/MatchDriver.h"
#include "platform/Log.h"
#include "platform/Object.h"
#include "platform/Tween.h"
#include "platform/Session.h"

namespace {
// Resolves a shove on a cell as a loop of single steps: every round takes the actor on the current
// cell, settles what blocks the next one, moves the actor, then either stops or goes on from the
// cell it reached. Bounces, vortices, cooking and drowning end the loop. The list held here is
// shared by all cells of a session and records which actors have already been through the trail
// step of the current push. A push that starts fresh empties it; nested shoves and later slide
// rounds must leave it alone.
struct FliersPushed {
  std::vector<Ref<Actor>> list;
};
}  // namespace

std::vector<Ref<Actor>>& Cell::flyersPushed() { return Session::Get().State<FliersPushed>().list; }

namespace {
constexpr float SLIDE_KILL_DELAY = 0.2f;
constexpr float LAUNCH_DELAY = 0.3f;
constexpr float DROWN_DELAY = 0.35f;
constexpr int BOUNCE_CELLS = 2;
constexpr float EFFECT_SCALE = 8;
constexpr int SPLASH_TICKS = 3;

// Compares by identity, so two actors of the same type never stand for each other.
bool WasTrailed(const Actor* a) {
  return std::any_of(Cell::flyersPushed().begin(), Cell::flyersPushed().end(),
                     [a](const Ref<Actor>& r) { return r.Get() == a; });
}

// False as well when there is no hero or he has no cell.
bool IsHeroNeighbour(const Cell* c) {
  Actor* welko = Board::Welko();
  Cell* heroCell = welko ? welko->cell.Get() : nullptr;
  if (!heroCell) return false;
  for (Cell* n : heroCell->GetAdjacent())
    if (n == c) return true;
  return false;
}

// Where a lone actor stands on the cell.
Vec3 ActorPosition(const Cell& c) {
  if (ObjectDisplay* d = c.actorDisplay.Get()) return d->Container()->transform.position();
  return c.transform().position();
}
}  // namespace

// ---------------------------------------------------------------- the game's push rules

void BoardPushRules::Push(Cell& cell, HexPoint dir, const PushRequest& request) { cell.Push(dir, request); }
void BoardPushRules::Move(Actor& actor, HexPoint newPoint) { ActorPush::Move(actor, newPoint); }
void BoardPushRules::StartBounce(Actor& actor, Cell* startCell, HexPoint dir, float delay, int numCells) {
  ActorPush::StartBounce(actor, startCell, dir, delay, numCells);
}
void BoardPushRules::MoveAndSplash(Actor& actor, HexPoint splashPoint, float delay) {
  ActorPush::MoveAndSplash(actor, splashPoint, delay);
}
void BoardPushRules::DestroyAndScore(Actor& actor) { ActorPush::DestroyAndScore(actor); }

// ---------------------------------------------------------------- a cell's shove

void Cell::Push(HexPoint dir, PushRequest request) {
  // These names refer to the local request, so what one round writes to them is what the next
  // round reads.
  auto& [slipperyFeet, initialPush, terrainSliding, flyOverWater, pushesHeavies, pushPower] = request;
  Board* board = Board::GetPrivateInstance();
  if (!board) return;
  Cell* current = this;
  // Every round moves an actor a cell on or clears a squid away, so a long slide across the
  // whole grid ends well inside this bound.
  for (int round = 0; round < Helpers::WHILE_LOOP_INSANITY; ++round) {
    if (initialPush) flyersPushed().clear();

    Actor* a = current->GetFirstActor(false);
    if (!a) return;
    if (a->State().slimeFlat && !current->HasEffectType(EffectType::Ice)) return;
    if (a->type == ActorType::WaterSquid) return;

    // Flattening comes before the checks of the way ahead, so a slime at the board's edge or
    // behind a blocker is flattened even though it does not move.
    if (pushPower != PowerType::Rotisserie && a->type == ActorType::Slime) a->SetSlimeFlat(true);

    if (current->TryVortex(a, dir, 0)) return;
    Cell* own = a->cell.Get();
    // A heavy actor does not budge on plain ground.
    if (initialPush && !pushesHeavies && a->IsHeavy() && !(own && own->HasEffectType(EffectType::Ice))) return;

    HexPoint next = current->point + dir;
    Helpers::SetSortingOrders(a, CLEAR_ACTOR_ORDER);
    Cell* target = board->GetCell(next);
    if (!target) return;
    // A charging troggle tramples whatever stands in its way, the hero excepted.
    if (a->State().enemyState == EnemyState::TroggleCharge)
      if (Actor* victim = target->GetFirstActor(false); victim && victim->type != ActorType::Welko)
        victim->DestroyAndScore();
    // Read before TryTrailEffect marks the actor; afterwards the answer would be true every time
    // and a flyer would lose its extra cell.
    const bool trailedBefore = WasTrailed(a);

    // The target is asked afresh, since a charge may just have cleared it.
    if (Actor* blocker = target->GetFirstActor(false)) {
      if (target->HasFlatSlime()) {
        Play("SlimeLaunch");
        current->TryTrailEffect(false, a);
        a->StartBounce(target, dir, LAUNCH_DELAY, BOUNCE_CELLS);
        return;
      }
      if (blocker->type == ActorType::WaterSquid) {
        current->TryTrailEffect(false, a);
        if (a->IsHeavy()) {
          // The squid is crushed without a score and the push begins again.
          target->DestroyAllActors(DeathAnimation::None, true);
          pushPower = PowerType::None;
          continue;
        }
        a->StartBounce(target, -dir, LAUNCH_DELAY, BOUNCE_CELLS);
        return;
      }
      if (!target->HasEffectType(EffectType::Ice)) return;
      if (pushPower == PowerType::Rotisserie && IsHeroNeighbour(target)) return;
      // On ice the blocker is shoved first, and its own blocker before it, so a row empties from
      // the far end. initialPush is off to keep the trail list of this push. An actor already
      // sliding does not pass its shove on; it stops short.
      if (!slipperyFeet && !terrainSliding) target->Push(dir, {.initialPush = false});
      if (target->isOccupied()) return;
    }

    // Must precede Move: the trail goes to the cell the actor has recorded as its own, which here
    // is still the one it is leaving.
    current->TryTrailEffect(false, a);
    a->Move(next);
    if (target->TryCookUnit(a, SLIDE_KILL_DELAY) || target->TryVortex(a, dir, SLIDE_KILL_DELAY)) return;

    const bool flyer = a->IsFlying();
    // With no ice about, a light flyer goes two cells: round one finds it untrailed and goes on,
    // round two finds it trailed and returns below. initialPush has to be cleared here, or the
    // next round would empty the list and the flyer would count as untrailed again.
    if (flyer && !trailedBefore && !a->IsHeavy()) {
      // A flyer's first step carries it on one more cell, whatever lies below.
      slipperyFeet = initialPush = terrainSliding = flyOverWater = pushesHeavies = false;
      pushPower = PowerType::None;
      current = target;
      continue;
    }
    if (slipperyFeet || target->HasEffectType(EffectType::Ice)) {
      if (flyer) return;
      // Sliding lasts only while the cell just reached has ice; slipperyFeet is left as it is and
      // carries the actor on over any ground.
      terrainSliding = target->HasEffectType(EffectType::Ice);
      initialPush = flyOverWater = pushesHeavies = false;
      pushPower = PowerType::None;
      current = target;
      continue;
    }
    if (flyer) return;
    // flyOverWater counts only for a first step that ends here, because every further round clears
    // it.
    if (target->IsTerrainWalkable() || flyOverWater) return;
    a->MoveAndSplash(next, DROWN_DELAY);
    return;
  }
  Log::Error("Push of " + point.ToString() + " did not come to rest");
}

// Returns true when the vortex took the actor, which ends the caller's push. The vortex is used up
// at once, even if the flyer's death is still to come.
bool Cell::TryVortex(Actor* pushedActor, HexPoint dir, float delay) {
  if (!pushedActor || !HasEffectType(EffectType::Vortex)) return false;
  if (!pushedActor->IsFlying()) {
    RemoveActor(pushedActor);
    pushedActor->StartBounce(this, dir, delay, BOUNCE_CELLS);
  } else {
    RemoveActor(pushedActor);
    Play("current_walk");
    pushedActor->State().dying = true;
    Vec3 to = ActorPosition(*this);
    // The glide ends just before the kill: a delay of 0.2 gives 0.19. A delay of 0 gives a
    // negative time, so the flyer is put in place directly.
    float glide = delay - 0.01f;
    if (glide > 0)
      Tweens::Move(pushedActor->transform(), to, glide);
    else
      pushedActor->transform().SetPosition(to);
    // Only the value: the floor's picture comes with the score. A flyer caught in mid-bounce
    // still has its take-off cell recorded, whose water must stay water.
    if (Cell* recorded = pushedActor->cell.Get(); recorded == this && recorded->State().terrain == TerrainType::Water)
      recorded->State().terrain = TerrainType::Floor;
    // The step carries the actor's id, not a pointer, so an actor gone by then is simply not
    // found.
    MatchDriver::After(this, delay, rules::Owner::OfCell(point), rules::VortexKill{point, pushedActor->actorId},
                       &Cell::RunStep);
  }
  RemoveEffect(EffectType::Vortex);
  return true;
}

void Cell::RunStep(Component&, const rules::VortexKill& step) {
  if (Actor* a = ActorRegistry::Find(step.actor)) a->DestroyAndScore();
}

void Cell::TryTrailEffect(bool /*initialPush*/, Actor* pushedActor) {
  if (!pushedActor || WasTrailed(pushedActor)) return;
  // Ground actors are marked too, though they leave nothing behind. The mark is what limits an
  // actor to one trail per push.
  flyersPushed().emplace_back(pushedActor);
  Cell* left = pushedActor->cell.Get();
  if (!left) return;
  // Tested before flight, so a cinder squid leaves fire and never a vortex.
  if (pushedActor->type == ActorType::CinderSquid)
    left->AddEffect(EffectType::Fire);
  else if (pushedActor->IsFlying())
    left->AddEffect(EffectType::Vortex);
}

void Cell::DoSplashEffect() {
  if (State().terrain != TerrainType::Water) return;
  Helpers::MakeAnimSpriteEffect("splash", object(), SPLASH_TICKS, EFFECT_SCALE, false, EXIT_ANIM_ORDER, {});
  Play("effect_splash");
}

void Cell::DoFirebombPush() {
  Play("Bomb");
  for (Cell* n : GetAdjacent()) {
    // The actor is noted before the push, which may carry it off the cell or destroy it. The stun
    // then reaches the one that was struck, even if it could not budge, and not whoever stands
    // there afterwards.
    Ref<Actor> struck(n->GetFirstActor(false));
    // Neighbour minus centre points outwards: from (1,3) to (2,3) the direction is (1,0).
    n->Push(n->point - point, {.pushesHeavies = true});
    if (Actor* a = struck.Get()) a->SetStunned();
  }
}

void Cell::TryUnflattenSlime(ActorType moved) {
  for (Actor* a : GetActors())
    if (a->type == ActorType::Slime && a->State().slimeFlat) {
      a->SetStunned();
      a->SetSlimeFlat(false);
      break;
    }
  // The pickups do not depend on a slime having been found.
  if (moved == ActorType::Welko) {
    TryPickupCandy();
    TryPickupPowerTile();
  }
}
