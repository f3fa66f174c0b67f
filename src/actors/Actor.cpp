/*
 * Gives a board unit its looks, its AI state, its statuses and its attacks. What the rules know of
 * a unit sits in an entry of the live match's list, while the sprites, timers and effects here
 * only show it, so most changes write the entry first and then refresh the visuals. CreateActor
 * hands over the links to the other systems and runs Init, and attacks, falls and pushes go out
 * through those links. Consequences that take time are queued with MatchDriver as small records
 * holding ids and cell points, and the unit is looked up again when they come due. Each pause of
 * the enemy turn taken here needs its later release.
 */
#include "actors/Actor.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <string>

#include "actors/ActorDeps.h"
#include "actors/ActorLook.h"
#include "actors/ActorPush.h"
#include "actors/ActorRegistry.h"
#include "board/Board.h"
#include "board/Cell.h"
#include "board/GridHelpers.h"
#include "effects/SimpleAnimator.h"
#include "effects/SpriteEffect.h"
#include "foundation/Cooldown.h"
#include "foundation/Helpers.h"
#include "foundation/LiveMatch.h"
#include "foundation/MatchDriver.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Object.h"
#include "platform/Renderer.h"
#include "platform/Session.h"
#include "platform/SpriteRenderer.h"
#include "platform/Templates.h"
#include "platform/TextLabel.h"
#include "platform/Tween.h"
#include "rules/ActorDef.h"

// Returns a reference, so a caller can also set the counter, as the world fuzzer does before it
// loads a world.
int& Actor::NextActorId() { return LiveMatch::State().nextActorId; }

namespace {

bool WakesOnCooldown(ActorType type) {
  return type == ActorType::Foxy || type == ActorType::Trickster || type == ActorType::LordVargas ||
         type == ActorType::Lich;
}

Vec3 PositionOf(const Cell* c) { return c ? c->transform().position() : Vec3{}; }

// The hex step closest to an offset: a straight line gives its own unit step, anything else the
// step it leans toward most (compared in cube coordinates).
HexPoint ClosestHexStep(HexPoint offset) {
  // Each step is scored by its dot product with the offset. For an offset of (3,0), whose third
  // coordinate is -3, the step (1,0) scores 3+0+3 = 6 and (1,-1) only 3. On equal scores the step
  // listed first wins, since only a greater score replaces it. A zero offset scores 0 everywhere
  // and would yield the first step, hence the separate test at the return.
  HexPoint best;
  long long bestDot = 0;
  bool first = true;
  const long long ox = offset.x, oy = offset.y, oz = -ox - oy;
  for (HexPoint step : HexPoint::MainSteps()) {
    const long long sx = step.x, sy = step.y, sz = -sx - sy;
    long long dot = ox * sx + oy * sy + oz * sz;
    if (first || dot > bestDot) {
      best = step;
      bestDot = dot;
      first = false;
    }
  }
  return offset == HexPoint::Zero() ? HexPoint::Zero() : best;
}

// A sign rising from an actor: still sprite, lifting 2 units over its 1-second life.
void ShowRisingSign(const std::string& spriteName, Vec3 origin, float scale) {
  SpriteEffect* sign = Helpers::MakeSpriteEffect(spriteName, Color::White(), 1.f, origin, Actor::SIGN_ORDER,
                                                 Vec3{scale, scale, scale});
  if (sign) sign->DoSpriteMovement(SpriteMovement::Move, 1.f, Ease::Linear, origin + Vec3{0, 2, 0});
}

}  // namespace

// ---- Creation and identity ----

std::list<rules::ActorState>::iterator Actor::NewEntry() {
  // A std::list never moves its nodes, so this iterator and the cell links bound to fields of the
  // entry stay valid until the destructor erases exactly this entry.
  std::list<rules::ActorState>& all = LiveMatch::State().actors;
  return all.emplace(all.end());
}

Actor::~Actor() {
  // The Session outlives every scene object; without one there is no entry left to drop.
  if (Session::Current()) LiveMatch::State().actors.erase(state_);
}

Actor* Actor::CreateActor(ActorType type, int useId, const ActorDeps& deps) {
  Object* o = Templates::Instantiate("Actor");
  if (!o) return nullptr;
  Actor* actor = o->GetComponent<Actor>();
  if (!actor) {
    // An object without the component is of no use to the caller, so it is removed at once and not
    // left in the scene.
    Object::DestroyImmediate(o);
    return nullptr;
  }
  // Set before Init, so Links() already works for whatever initialisation sets off.
  actor->deps_.emplace(deps);
  actor->Init(type, useId);
  return actor;
}

void Actor::MissingDeps() const {
  Log::Error("Actor " + object()->name + " was not made by Actor::CreateActor and has no dependencies");
  std::abort();
}

void Actor::Init(ActorType aType, int useId) {
  zCooldown = Helpers::MakeCooldown(Z_INTERVAL, object(), false);

  type = aType;
  if (TextLabel* label = textLabel.Get()) label->SetText("");

  SpriteRenderer* body = spriteRenderer.Get();
  defaultScale = ActorLook::GetActorScale(type);
  if (body) body->transform().localScale = defaultScale;

  // Only a negative id advances the counter here. After ids are restored the counter has to end up
  // above them all, or a later actor would share one.
  if (useId < 0) useId = GetNextActorId();
  // Dropped while actorId still holds the old value, then added under the new one, because delayed
  // steps find actors by id.
  ActorRegistry::Drop(*this);
  actorId = useId;
  ActorRegistry::Add(*this);
  // The match entry has its own copies of id and kind, so they must change together with actorId
  // and type.
  State().id = actorId;
  State().kind = type;
  object()->name = ActorTypeName(type) + " " + std::to_string(actorId);

  if (body) {
    body->SetSprite(ActorDef::GetInitialSpriteName(type));
    body->color = Color::White();
    body->transform().localPosition = ActorLook::GetActorSpriteOffset(type);
  }

  // Taken before the sleeping and stunned effects are made, so the saved orders cover the actor's
  // own parts; SpawnZs sets the order of its effect itself.
  CacheSortingOrders();

  if (SpriteRenderer* shadow = shadowSprite.Get()) {
    shadow->visible = ActorDef::HasShadow(type);
    shadow->transform().localPosition = ActorLook::ShadowOffset(type);
  }

  SetEnemyState(EnemyState::Sleeping);

  SimpleAnimator* anim = simpleAnimator.Get();
  switch (type) {
    case ActorType::KissyRat:
    case ActorType::Rat:
      if (anim) anim->DuplicateFrame(3, 2);
      break;
    case ActorType::Slime:
      if (anim) anim->DuplicateFrame(0, 4);
      break;
    // The actor was put to sleep just above, so this goes through the waking branch of
    // SetEnemyState, which also unpauses the animator.
    case ActorType::Pillar: SetEnemyState(EnemyState::Following); break;
    case ActorType::Welko: SetEnemyState(EnemyState::None); break;
    default: break;
  }

  if (anim) {
    anim->SetTicksPerFrame(ActorDef::GetAnimTicksPerFrame(type));
    anim->LoadNewAnim(ActorDef::GetDefaultActorAnimName(type), true);
  }

  colorReset = Helpers::MakeCooldown(COLOR_RESET_TIME, object(), false);
  if (Cooldown* reset = colorReset.Get()) {
    // The callback holds a Ref and tests it, so a timer ending after the actor is gone does
    // nothing.
    Ref<Actor> self(this);
    reset->timerEndCallback = [self] {
      if (Actor* a = self.Get()) a->DefaultColor();
    };
  }

  // Emptied directly, without UpdateStatusVisuals, so the smoke has to be hidden by hand.
  State().activeStatuses.clear();
  if (SpriteRenderer* smoke = smokeyFlavorSprite.Get()) smoke->visible = false;
}

// ---- Queries ----

bool Actor::IsEnemy() const { return ActorDef::IsEnemy(type); }

bool Actor::IsPlayerUnit() const { return ActorDef::IsPlayerUnit(type); }

bool Actor::IsHeavy() const { return HasActiveStatus(StatusType::Frozen) || ActorDef::IsHeavy(type); }

bool Actor::IsFlying() const { return !HasActiveStatus(StatusType::Frozen) && ActorDef::IsFlying(type); }

bool Actor::HasActiveStatus(StatusType statusType) const {
  for (const Status& s : State().activeStatuses)
    if (s.statusType == statusType) return true;
  return false;
}

int Actor::AirDistanceFromWelko() const {
  Actor* welko = Links().hero.Welko();
  Cell* own = cell.Get();
  Cell* welkoCell = welko ? welko->cell.Get() : nullptr;
  if (!own || !welkoCell) return 0;
  return HexPoint::Distance(welkoCell->point, own->point);
}

// Without a hero or a cell the distance passed on is 0, the same as standing on the hero's cell.
int Actor::GetEnemyMovePriority() const {
  return ActorDef::GetMonsterTurnOrderPriority(type, AirDistanceFromWelko());
}

// An actor without a cell sees nothing, and without a board it sees only its own cell.
std::vector<Cell*> Actor::GetVisibleCells() const {
  std::vector<Cell*> out;
  Cell* own = cell.Get();
  if (!own) return out;
  out.push_back(own);
  Board* board = Board::GetPrivateInstance();
  if (!board) return out;
  for (HexPoint p : board->PointsWithinDistance(own->point, ActorDef::VISION_RANGE))
    if (Cell* c = board->GetCellIfAvailable(p)) out.push_back(c);
  return out;
}

std::vector<Cell*> Actor::GetAdjacent(bool includeSelf) const {
  Cell* own = cell.Get();
  if (!own) return {};
  std::vector<Cell*> out = own->GetAdjacent();
  if (includeSelf) out.push_back(own);
  return out;
}

bool Actor::IsInFog() const {
  Cell* own = cell.Get();
  return own && own->fogged;
}

// ---- State ----

void Actor::SetEnemyState(EnemyState newState) {
  // Asking for the present state changes nothing, so a resting monster's counter is not refilled
  // and a sleeper's Z beat does not start over.
  if (newState == State().enemyState) return;
  // Every real change stops the Z timer; only the Sleeping case below sets it going again.
  if (Cooldown* z = zCooldown.Get()) z->Pause();
  // The Z in the air finishes rising; no new one follows.
  if (SimpleAnimator* zs = sleepyZs.Get()) zs->SetLoop(false);
  SpriteRenderer* body = spriteRenderer.Get();
  SimpleAnimator* anim = simpleAnimator.Get();

  if (State().enemyState == EnemyState::Sleeping) {
    if (anim) anim->Unpause();
    ShowRisingSign("exclamation", transform().position() + Vec3{0, 1.2f, 0}, 3);
    // These kinds open with their ranged or tricky move resting, whatever woke them.
    if (WakesOnCooldown(type)) {
      // The requested state is dropped here: a sleeping Lich told to follow ends up OnCooldown
      // with a counter of 2. Leaving through the switch with an empty counter would have given 3.
      State().cooldownCounter = 2;
      if (body) body->color = Helpers::HexToColor(RESTING_COLOR);
      State().enemyState = EnemyState::OnCooldown;
      return;
    }
  }

  switch (newState) {
    case EnemyState::None:
      if (body) body->color = Color::White();
      break;
    case EnemyState::Sleeping:
      if (anim) anim->Pause();
      if (body) body->color = Helpers::HexToColor(RESTING_COLOR);
      if (Cooldown* z = zCooldown.Get()) {
        Ref<Actor> self(this);
        z->timerEndCallback = [self] {
          if (Actor* a = self.Get()) a->SpawnZs();
        };
        // Once the looping Zs exist, each new sleep waits a full beat again.
        if (sleepyZs.Get()) z->Reset();
        // The timer was paused at the top of this method, so it needs an explicit start; SpawnZs
        // runs when the beat ends.
        z->Play();
      }
      break;
    case EnemyState::OnCooldown:
      // A counter already above 0 is kept, so a rest length set before the state change survives
      // it.
      if (State().cooldownCounter <= 0) State().cooldownCounter = type == ActorType::WaterSquid ? 1 : 3;
      if (body) body->color = Helpers::HexToColor(RESTING_COLOR);
      break;
    case EnemyState::Following:
      if (body) body->color = Color::White();
      break;
    case EnemyState::TroggleCharge:
      if (anim) {
        // The charge-up animation picks up where the idle one was.
        int keptFrame = anim->Frame();
        // Frame and pause are read before the new strip is loaded, and the pause is put back at
        // the end because Pause(keptFrame) overrides it. A troggle that was held still therefore
        // stays still.
        bool wasPaused = anim->IsPaused();
        anim->LoadNewAnim("troggleCharge", false);
        if (!anim->Sprites().empty()) {
          // Idle frame 7 on a 4-frame strip becomes 3. The test for an empty strip is required,
          // since std::clamp is undefined when its upper bound, here -1, lies below its lower one.
          keptFrame = std::clamp(keptFrame, 0, int(anim->Sprites().size()) - 1);
          anim->SetFrame(keptFrame);
          anim->Pause(keptFrame);
        }
        anim->SetPaused(wasPaused);
      }
      break;
  }
  State().enemyState = newState;
}

void Actor::SpawnZs() {
  if (State().enemyState != EnemyState::Sleeping) return;
  // The first Z rises one beat after falling asleep; from then on the effect loops by itself, one
  // run of the strip (4 ticks a frame) then nothing until the next beat. Nothing is made or
  // destroyed per Z, and a looping animator never cuts short a quiet run of frames.
  constexpr int kTicksPerZFrame = 4;
  // Adding a half rounds to the nearest tick: 0.7 * 60 + 0.5 is 42.5, cut to 42.
  const int beatTicks = int(Z_INTERVAL * 60 + 0.5f);
  SimpleAnimator* zs = sleepyZs.Get();
  if (!zs) {
    zs = Helpers::MakeAnimSpriteEffect("sleepyZs", object(), 1, 8, true, BodySortingOrder() + EFFECT_ORDER_ABOVE_BODY,
                                       Vec3{-2, 1.5f, 0});
    if (!zs) return;
    zs->transform().localEulerAngles = Vec3{180, 180, 0};
    // One entry per tick, empty by default. Entries 0 to 3 take strip frame 0, entries 4 to 7
    // frame 1, and so on; a 5-frame strip would fill 20 of the 42 and leave 22 showing nothing. A
    // strip too long for the beat is cut off at its end.
    std::vector<const Sprite*> beat(size_t(beatTicks), nullptr);
    const std::vector<const Sprite*>& strip = zs->Sprites();
    for (size_t i = 0; i < beat.size() && i / kTicksPerZFrame < strip.size(); ++i) beat[i] = strip[i / kTicksPerZFrame];
    // The strip may be the animator's own list, so all copying from it is finished before this
    // replaces it.
    zs->SetSprites(std::move(beat));
    sleepyZs = Ref<SimpleAnimator>(zs);
  } else {
    // The body's drawing order may have changed since the effect was made, so it is worked out
    // again for each new sleep.
    for (Renderer* r : zs->object()->GetComponentsInChildren<Renderer>(true))
      r->sortingOrder = BodySortingOrder() + EFFECT_ORDER_ABOVE_BODY;
  }
  // Waking switched looping off, so a reused effect needs it back on and must start again from the
  // first frame.
  zs->SetLoop(true);
  zs->SetFrame(0);
  zs->RestartFrameTime();
  zs->Pause(0);
  zs->Unpause();
}

void Actor::AddStatus(StatusType statusType, int turnsRemaining) {
  if (type == ActorType::WaterSquid || type == ActorType::Pillar) return;
  bool found = false;
  for (Status& s : State().activeStatuses)
    if (s.statusType == statusType) {
      // Held for 2 turns and given 6 it becomes 6; held for 6 and given 2 it stays 6. Counts never
      // add up.
      s.turnsRemaining = std::max(s.turnsRemaining, turnsRemaining);
      found = true;
      break;
    }
  if (!found) State().activeStatuses.emplace_back(statusType, turnsRemaining);
  UpdateStatusVisuals();
  // A heavy actor on thin ice breaks it; a frozen flyer over water falls in.
  CheckIceFall(0);
  // Both checks run for any status and let their own IsHeavy and IsFlying tests decide. The ice
  // check is queued with MatchDriver, while this one tests the cell immediately.
  CheckFlyFall(0);
}

void Actor::AddStatusAfterBouncing(StatusType statusType) {
  if (State().bouncing) {
    // The same status may be queued twice; BouncingDone sends each through AddStatus, which merges
    // them.
    State().afterBouncingStatuses.push_back(statusType);
    return;
  }
  AddStatus(statusType, AFTER_BOUNCE_STATUS_TURNS);
}

// Removing a status that is not held still refreshes the visuals, which puts an unfrozen actor
// back on its default frame.
void Actor::RemoveStatus(StatusType statusType) {
  std::erase_if(State().activeStatuses, [statusType](const Status& s) { return s.statusType == statusType; });
  UpdateStatusVisuals();
}

void Actor::ProcessStatuses() {
  // SetSlimeFlat starts this counter at 0, and the slime gets up only once it has reached 3.
  if (State().slimeFlat && Kind<SlimeState>().flatCounter > 2) SetSlimeFlat(false);

  // Collected first, because RemoveStatus erases from the very list this loop walks. Only a count
  // of exactly 1 runs out, so a status must be given at least 1 turn to end by itself.
  std::vector<StatusType> runOut;
  for (Status& s : State().activeStatuses) {
    if (s.turnsRemaining == 1) runOut.push_back(s.statusType);
    s.turnsRemaining -= 1;
  }
  for (StatusType t : runOut) RemoveStatus(t);
  // Needed even when nothing ran out, since a frozen count may just have dropped to 1. A freeze of
  // 6 shows cracked ice after the fifth call and is gone after the sixth.
  UpdateStatusVisuals();
}

void Actor::UpdateStatusVisuals() {
  if (SpriteRenderer* smoke = smokeyFlavorSprite.Get()) smoke->visible = HasActiveStatus(StatusType::SmokeyFlavor);

  SimpleAnimator* anim = simpleAnimator.Get();
  const Status* frozen = nullptr;
  for (const Status& s : State().activeStatuses)
    if (s.statusType == StatusType::Frozen) {
      frozen = &s;
      break;
    }

  if (frozen) {
    if (frozen->turnsRemaining > 1) {
      // The animator must stand still, or its next frame would replace the frozen sprite.
      if (anim) anim->Pause();
      ShowBodySprite(ActorDef::GetFrozenVisualName(type));
    } else if (frozen->turnsRemaining == 1) {
      // The ice cracks on its last turn.
      if (anim) anim->Pause();
      ShowBodySprite(ActorDef::GetFrozenCrackedVisualName(type));
    }
    return;
  }
  if (anim) {
    anim->GoToDefaultFrame();
    // A sleeper's animation is held paused by its state, so thawing must not set it moving.
    if (State().enemyState != EnemyState::Sleeping) anim->Unpause();
  }
}

void Actor::ShowBodySprite(const std::string& spriteName) {
  if (SpriteRenderer* body = spriteRenderer.Get()) body->SetSprite(spriteName);
}

void Actor::SetStunned() {
  if (type == ActorType::Pillar || type == ActorType::Welko) return;
  State().stunned = true;
  // Reused while it lives, so repeated stuns do not stack effects.
  if (!stunnedAnim)
    stunnedAnim = Helpers::MakeAnimSpriteEffect("stunneda", object(), 6, 8, true,
                                                BodySortingOrder() + EFFECT_ORDER_ABOVE_BODY, Vec3{0, 2, 0});
}

void Actor::SetSlimeFlat(bool flat) {
  State().slimeFlat = flat;
  SimpleAnimator* anim = simpleAnimator.Get();
  if (flat) {
    // Done before the flat strip is loaded, because thawing sends the animator to its default
    // frame and may unpause it.
    if (HasActiveStatus(StatusType::Frozen)) RemoveStatus(StatusType::Frozen);
    Links().sounds.PlaySound("SlimeFlatten");
    if (anim) anim->LoadNewAnim("Slime_flat", false);
    Kind<SlimeState>().flatCounter = 0;
  } else {
    if (anim) anim->LoadNewAnim("Slime_not_flat", false);
    SetStunned();
  }
}

void Actor::SetColor(Color color, float duration) {
  if (SpriteRenderer* body = spriteRenderer.Get()) body->color = color;
  if (Cooldown* reset = colorReset.Get()) {
    // A flash during another one restarts the timer, so the later flash gets its full duration.
    reset->Reset(duration);
    // Made unstarted at creation; every flash sets it going.
    reset->Play();
  }
}

void Actor::SetColor(const std::string& hexColor, float duration) { SetColor(Helpers::HexToColor(hexColor), duration); }

void Actor::DefaultColor() {
  if (SpriteRenderer* body = spriteRenderer.Get()) body->color = Color::White();
}

void Actor::BouncingDone() {
  std::vector<StatusType> queued;
  // The queue is emptied first, so AddStatus works on a list nobody is walking. AddStatus is
  // called directly because `bouncing` is still set and AddStatusAfterBouncing would only queue
  // the status again.
  queued.swap(State().afterBouncingStatuses);
  for (StatusType t : queued) AddStatus(t, AFTER_BOUNCE_STATUS_TURNS);
  // Asked after the queued statuses are applied, so a unit frozen by its landing also lands
  // heavily.
  if (IsHeavy()) Links().sounds.PlaySound("heavy_land");
  State().bouncing = false;
  State().bounceTurns.clear();
  // Matches the pause taken when the bounce started.
  Links().enemyTurn.UnpauseEnemyTurn();
  if (bounceEndCallback) {
    // Moved out and cleared before the call, so the callback can set a new one without it being
    // wiped afterwards, and the old one cannot run twice.
    auto callback = std::move(bounceEndCallback);
    bounceEndCallback = nullptr;
    callback();
  }
}

// ---- Movement hooks ----

void Actor::HandleActorMoved() {
  Cell* trail = smokeyFlavorTrailCell.Get();
  // Flame goes only on a cell the actor has really left, never under its feet.
  if (HasActiveStatus(StatusType::SmokeyFlavor) && trail && trail != cell.Get()) TrailFlame(trail, false);
  CheckIceFall(0.3f);
  CheckWelkoEnteredCell();
}

void Actor::TrailFlame(Cell* trailCell, bool checkForExplosion) {
  if (!trailCell || !HasActiveStatus(StatusType::SmokeyFlavor)) return;
  trailCell->AddEffect(EffectType::Fire);
  Actor* standing = trailCell->GetFirstActor(false);
  // The fire is laid first, then whoever stands there may be cooked by it. Only a hero who was not
  // cooked goes on to the entry check, and only if the caller asked for it.
  if (!standing || trailCell->TryCookUnit(standing, 0)) return;
  if (standing->type == ActorType::Welko && checkForExplosion) standing->CheckWelkoEnteredCell();
}

void Actor::CheckWelkoEnteredCell() {
  if (Links().scoring.IsGameOver() || type != ActorType::Welko) return;
  Cell* own = cell.Get();
  if (!own) return;
  own->TryPickupPowerTile();
  own->TryPickupCandy();
  if (own->HasEffectType(EffectType::Fire)) {
    // Released by the cell's explosion.
    Links().enemyTurn.PauseEnemyTurn();
    // The unary plus makes the captureless lambda a plain function pointer, so everything the step
    // needs must come from its record or its host. The cast relies on the host being the cell
    // passed as the first argument.
    MatchDriver::After(own, 0.3f, rules::Owner::OfCell(own->point), rules::FireWalk{own->point},
                       +[](Component& host, const rules::FireWalk&) { static_cast<Cell&>(host).WelkoWalkIntoFire(); });
  }
}

// ---- Attacks ----

void Actor::PlayAttackSound() {
  switch (type) {
    case ActorType::KissyRat: Links().sounds.PlaySound("Kiss"); break;
    case ActorType::Troggle: Links().sounds.PlaySound("troggleattack"); break;
    case ActorType::Squid:
    case ActorType::CinderSquid:
    case ActorType::WaterSquid: Links().sounds.PlaySound("squidattack"); break;
    default: Links().sounds.PlaySound("Bite"); break;
  }
}

void Actor::DoBasicAttack(Cell* targetCell) {
  PlayAttackSound();

  if (type == ActorType::KissyRat) {
    ShowRisingSign("floating_heart", transform().position() + Vec3{0, 1, 0}, 8);
    SetEnemyState(EnemyState::OnCooldown);
    return;
  }

  // This pointer only places the effect and receives the smoke. The damage goes through the hero
  // link and is dealt even when no actor is found.
  Actor* welko = targetCell ? targetCell->GetFirstActor(true) : nullptr;
  if (!welko) welko = Links().hero.Welko();
  if (welko)
    Helpers::MakeAnimSpriteEffect("damage", welko->object(), 4, 8, false,
                                  welko->BodySortingOrder() + EFFECT_ORDER_ABOVE_BODY, Vec3{0, 1.5f, 0});
  Links().hero.DamageWelko(1);

  // A curse kid bites every move.
  if (type == ActorType::CurseKid) return;
  // A charging troggle keeps its charge state through the bite; it is not ended here.
  if (State().enemyState != EnemyState::TroggleCharge) SetEnemyState(EnemyState::OnCooldown);

  // Given even through the frost, which only blocks the damage.
  if (type == ActorType::CinderSquid && welko) welko->AddStatus(StatusType::SmokeyFlavor, CINDER_SMOKE_TURNS);
}

void Actor::DoBruteAttack(Cell* targetCell) {
  Links().sounds.PlaySound("brutebump");
  Cell* own = cell.Get();
  if (targetCell && own) {
    // The shove leads away from the brute: a target one step (1,0) off is sent up to 2 cells
    // further along (1,0). The cooldown follows even when the cell is empty.
    HexPoint dir = ClosestHexStep(targetCell->point - own->point);
    if (Actor* target = targetCell->GetFirstActor(false)) target->StartBounce(targetCell, dir, 0, 2);
  }
  SetEnemyState(EnemyState::OnCooldown);
}

void Actor::DoFoxyAttack(Cell* targetCell) {
  Links().enemyTurn.PauseEnemyTurn();
  SetEnemyState(EnemyState::OnCooldown);
  Actor* welko = Links().hero.Welko();
  Cell* welkoCell = welko && welko->cell ? welko->cell.Get() : targetCell;
  Cell* own = cell.Get();
  ThrowSnowball(own, welkoCell);
  // Hosted by the foxy's cell rather than the foxy, so the unpause survives whatever happens to
  // her while the rock flies.
  Component* host = own ? static_cast<Component*>(own) : static_cast<Component*>(this);
  // The owner has to match the host chosen above: the cell's point when there is a cell, otherwise
  // the actor's id. The step is queued even if no snowball could be thrown, since the pause was
  // already taken.
  const rules::Owner owner = own ? rules::Owner::OfCell(own->point) : rules::Owner::OfActor(actorId);
  MatchDriver::After(host, 0.5f, owner, rules::RockFlown{actorId},
                     +[](Component& at, const rules::RockFlown& step) {
                       if (const ActorDeps* deps = ActorPush::LinksFor(at, step.actor)) deps->enemyTurn.UnpauseEnemyTurn();
                     });
}

static void RunRockHit(Component& host, const rules::RockHit& step);

void Actor::ThrowSnowball(Cell* origin, Cell* target) {
  if (!origin || !target) return;
  // There is no actor in a static method, so the links come from the cell the throw starts at.
  const ActorDeps deps = origin->Deps().actors;
  deps.sounds.PlaySound("Monster_Throw_Stone");

  const float flight = 0.5f;
  Vec3 from = PositionOf(origin);
  Vec3 to = PositionOf(target);
  if (SpriteEffect* ball = Helpers::MakeSpriteEffect("effect_snowball", Color::White(), flight, from, SNOWBALL_ORDER,
                                                     Vec3{6, 6, 6})) {
    Vec3 raised = from + Vec3{0, 4, 0};
    // The midpoint lifted by 4: from (0,0,0) to (6,0,0), raised is (0,4,0), the middle (3,2,0) and
    // the apex (3,6,0).
    Vec3 apex = (raised + to) * 0.5f + Vec3{0, 4, 0};
    Tweens::Path(ball->transform(), {raised, apex, to}, flight)->SetEase(Ease::Linear);
  }

  HexPoint dir = ClosestHexStep(target->point - origin->point);
  // Uses the same flight time as the picture. Hosted by the target cell, it strikes whoever stands
  // there on landing, not who stood there at the throw.
  MatchDriver::After(target, flight, rules::Owner::OfCell(target->point), rules::RockHit{target->point, dir},
                     &RunRockHit);
}

// The rock comes down: it freezes what it hits (or hurts the hero) and shoves it on.
static void RunRockHit(Component& host, const rules::RockHit& step) {
  Cell* t = static_cast<Cell*>(&host);
  const ActorDeps& deps = t->Deps().actors;
  if (Actor* hit = t->GetFirstActor(false)) {
    Helpers::MakeAnimSpriteEffect("Icedust", t->object(), 4, 8, false, hit->BodySortingOrder() + Actor::EFFECT_ORDER_ABOVE_BODY,
                                  Vec3{0, 1, 0});
    if (hit->type == ActorType::Welko) {
      deps.hero.DamageWelko(1);
    } else {
      hit->AddStatus(StatusType::Frozen, Actor::SNOWBALL_FROZEN_TURNS);
      // AddStatus has only queued its ice check; this one acts at once, before the push below can
      // move the unit off the cell.
      hit->CheckIceFall();
    }
  }
  // The unit just frozen now counts as heavy, so the push has to allow heavy ones. It runs even
  // when the rock hit nobody.
  deps.push.Push(*t, step.dir, {.pushesHeavies = true});
  deps.hero.RecenterOnWelko(0.3f);
}

void Actor::DoTroggleEndAttack() {
  Cell* own = cell.Get();
  if (State().dying || (own && own->HasEffectType(EffectType::Fire))) return;
  for (Cell* c : GetAdjacent(false))
    if (c && c->HasActorType(ActorType::Welko)) {
      DoBasicAttack(c);
      Links().sounds.PlaySound("troggleattack");
    }
}

// ---- Push rules ----

void Actor::Move(HexPoint newPoint) {
  Links().push.Move(*this, newPoint);
}

void Actor::StartBounce(Cell* startCell, HexPoint dir, float delay, int numCells) {
  Links().push.StartBounce(*this, startCell, dir, delay, numCells);
}

void Actor::CheckIceFall(float delay) {
  Cell* own = cell.Get();
  if (!own) return;
  // The step carries the id, not a pointer: an actor gone by then is simply not found, and one
  // that has moved is checked on its new cell.
  MatchDriver::After(own, delay, rules::Owner::OfCell(own->point), rules::IceFallCheck{own->point, actorId},
                     +[](Component&, const rules::IceFallCheck& step) {
                       if (Actor* a = ActorRegistry::Find(step.actor)) a->CheckIceFall();
                     });
}

void Actor::CheckIceFall() {
  Cell* own = cell.Get();
  // The link to a cell is not enough; the cell must also list this actor, or a unit already taken
  // off it could still break the ice.
  if (!own || !own->HasActor(this) || State().dying || !IsHeavy()) return;
  if (own->State().terrain == TerrainType::Water && own->HasEffectType(EffectType::Ice)) own->RemoveEffect(EffectType::Ice);
}

void Actor::CheckFlyFall(float delay) {
  Cell* own = cell.Get();
  // Tested now, with only the splash delayed, unlike the ice check, which tests when its delay is
  // over.
  if (!own || !own->HasActor(this) || type == ActorType::WaterSquid || IsFlying()) return;
  if (!own->IsTerrainWalkable()) MoveAndSplash(own->point, delay);
}

void Actor::MoveAndSplash(HexPoint splashPoint, float delay) {
  Links().push.MoveAndSplash(*this, splashPoint, delay);
}

void Actor::DestroyAndScore() {
  Links().push.DestroyAndScore(*this);
}

// ---- Drawing order ----

void Actor::CacheSortingOrders() {
  // Both lists are rebuilt together, because ResetSortingOrders pairs them by index.
  renderers.clear();
  sortingOrder.clear();
  for (Renderer* r : object()->GetComponentsInChildren<Renderer>(true)) {
    renderers.emplace_back(r);
    sortingOrder.push_back(r->sortingOrder);
  }
}

void Actor::ResetSortingOrders() {
  for (size_t i = 0; i < renderers.size() && i < sortingOrder.size(); ++i)
    if (Renderer* r = renderers[i].Get()) r->sortingOrder = sortingOrder[i];
}

int Actor::BodySortingOrder() const {
  SpriteRenderer* body = spriteRenderer.Get();
  return body ? body->sortingOrder : 0;
}

void Actor::OnDestroy() {
  // Leaves the registry here so that delayed steps no longer find it; the match entry lasts until
  // the destructor. Tweens on its transform are stopped too, as they would go on moving something
  // that is being destroyed.
  ActorRegistry::Drop(*this);
  if (Engine* engine = Engine::Current()) engine->tweens().KillTarget(&transform());
}
