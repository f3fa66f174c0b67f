#include "actors/ActorPush.h"

#include <algorithm>
#include <string>

#include "actors/Actor.h"
#include "actors/ActorDeps.h"
#include "actors/ActorRegistry.h"
#include "board/Board.h"
#include "board/Cell.h"
#include "board/TerrainLook.h"
#include "core/Constants.h"
#include "effects/ObjectDisplay.h"
#include "effects/SimpleAnimator.h"
#include "foundation/Helpers.h"
#include "foundation/MatchDriver.h"
#include "foundation/MonoExtensions.h"
#include "foundation/ReducedMotion.h"
#include "foundation/Temporary.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Object.h"
#include "platform/SpriteRenderer.h"
#include "platform/Tween.h"
#include "rules/TerrainDef.h"

namespace {

void LogActor(const Actor& a, const std::string& what) { Log::Info(ActorTypeName(a.type) + what); }

Board* TheBoard() { return Board::GetPrivateInstance(); }

// The world position of a grid point, on the grid or beyond it.
Vec3 WorldOf(HexPoint p) {
  Board* board = TheBoard();
  if (!board) return Vec3{};
  // A real cell gives its own position; GridToWorld covers points off the grid, where a bounce may
  // also end. Without a board the result is the zero vector.
  if (Cell* c = board->GetCell(p)) return c->transform().position();
  return board->GridToWorld(p);
}

bool IsHero(const Actor& a) { return a.type == ActorType::Welko; }

bool HoldsFlatSlime(const Cell* c) {
  Actor* first = c ? c->GetFirstActor(false) : nullptr;
  return first && first->type == ActorType::Slime && first->State().slimeFlat;
}

// Stops whatever still moves the actor, so that an old glide and a new flight do not both set its
// position.
void KillTweens(Actor& a) {
  if (Engine* engine = Engine::Current()) engine->tweens().KillTarget(&a.transform());
}

void MoveTo(Actor& a, Vec3 world, float time) {
  if (time <= 0) {
    a.transform().SetPosition(world);
    return;
  }
  Tweens::Move(a.transform(), world, time);
}

// The rising score left where a monster died; the chime, if asked for, plays as it ends.
void ShowFloatingScore(const ActorDeps& deps, int points, Vec3 at, bool chime) {
  SimpleAnimator* score = Helpers::MakeAnimSpriteEffect("float_" + std::to_string(points), nullptr,
                                                        ActorPush::SCORE_TICKS, ActorPush::SCORE_SCALE, false,
                                                        ActorPush::SCORE_ORDER, at);
  if (!score) return;
  Tweens::Move(score->transform(), at + Vec3{0, ActorPush::SCORE_RISE, 0}, ActorPush::SCORE_RISE_TIME)
      ->SetEase(Ease::Linear);
  // The chime waits this long, so it sounds as the number's animation runs out.
  float life = score->GetTotalAnimTime();
  // A kill worth nothing still shows its zero for a moment.
  if (points == 0) {
    life = 1;
    if (auto* temp = score->object()->GetComponent<Temporary>()) temp->SetLifespan(life);
  }
  // The lambda copies deps, a struct of references, so it reaches the same services after this
  // call has returned. The board hosts the delay because the dead actor cannot be relied on to
  // last that long.
  if (chime && points >= 1)
    if (Board* board = TheBoard())
      MonoExtensions::CallActionDelayed(board, [deps] { deps.sounds.PlaySound("chime"); }, life);
}

// The score tile a kill leaves on the floor of its cell.
void LayScoreTile(Cell& c, int points) {
  if (SpriteRenderer* t = c.terrainSprite.Get()) {
    t->SetSprite(TerrainDef::GetScoreTile(points));
    t->transform().localPosition = TerrainLook::GetTerrainOffset(true);
  }
}

// The next step of a flight, after delay. It waits on the board rather than on the actor, so that
// an actor destroyed or switched off in mid-air, which can no longer land, still lets go of the
// monsters' turn its flight holds; so does a step that finds nothing to go on from.
template <class S>
void AfterFlight(Actor& a, float delay, S step) {
  Board* board = TheBoard();
  Component* host = board ? static_cast<Component*>(board) : static_cast<Component*>(&a);
  const rules::Owner owner = board ? rules::Owner::OfBoard() : rules::Owner::OfActor(a.actorId);
  MatchDriver::After(host, delay, owner, std::move(step), &ActorPush::RunStep);
}

// The actor a flight's step goes on with: there, and in the scene.
Actor* Flier(int id) {
  Actor* a = ActorRegistry::Find(id);
  return a && a->object()->activeInHierarchy() ? a : nullptr;
}

void EndFlight(Component& host, int actorId) {
  if (Actor* actor = ActorRegistry::Find(actorId)) {
    actor->State().bouncing = false;
    actor->State().bounceTurns.clear();
  }
  if (const ActorDeps* deps = ActorPush::LinksFor(host, actorId)) deps->enemyTurn.UnpauseEnemyTurn();
}

}  // namespace

// ---------------------------------------------------------------- moving

void ActorPush::Move(Actor& a, HexPoint newPoint) {
  Board* board = TheBoard();
  Cell* target = board ? board->GetCellIfAvailable(newPoint) : nullptr;
  if (!target) return;
  // The old cell is the one the actor has recorded. If that is also the target, the other overload
  // returns without adding the actor, which is why Land clears the record before a landing on the
  // take-off cell.
  Move(a, a.cell.Get(), target);
}

void ActorPush::Move(Actor& a, Cell* oldCell, Cell* newCell) {
  if (!newCell || oldCell == newCell) return;
  // Stepping onto a flattened slime springs the actor on, two cells further the same way.
  if (HoldsFlatSlime(newCell)) {
    // The direction is the plain difference of the two points. A one-cell step gives a unit
    // direction, so a bounce of 2 from newCell ends three cells from oldCell. With no old cell it
    // is zero and the actor comes down on newCell itself.
    HexPoint dir = oldCell ? newCell->point - oldCell->point : HexPoint::Zero();
    StartBounce(a, newCell, dir, 0.3f, 2);
    return;
  }
  if (IsHero(a)) a.Links().sounds.PlaySound("Walk");
  // Checked before the actor leaves its old cell; a refusal after RemoveActor would leave it in no
  // cell.
  if (!newCell->HasRoomForActor()) return;

  float time = MOVE_TIME;
  // A glide still running on the old cell's display lengthens the new one: with a running duration
  // of 0.1 the new time is 0.2. The display is asked before RemoveActor takes the actor out of
  // that cell.
  if (oldCell) {
    if (ObjectDisplay* d = oldCell->actorDisplay.Get())
      if (TweenPtr running = d->GetMoveTween(&a)) time = running->Duration() + MOVE_TIME;
    oldCell->RemoveActor(&a);
  }
  a.smokeyFlavorTrailCell = oldCell;
  newCell->AddActor(&a, false, time);
  a.HandleActorMoved();
}

// ---------------------------------------------------------------- bouncing

void ActorPush::StartBounce(Actor& a, Cell* startCell, HexPoint dir, float delay, int numCells) {
  if (a.type == ActorType::WaterSquid || !startCell) return;
  if (Cell* recorded = a.cell.Get()) recorded->RemoveActor(&a);
  LogActor(a, " start bounce");

  if (!a.State().bouncing) a.State().bounceTurns.clear();
  a.State().bouncing = true;
  // Released by BouncingDone, however many times the actor bounces on.
  a.Links().enemyTurn.PauseEnemyTurn();

  if (Actor* under = startCell->GetFirstActor(false); under && under != &a)
    Helpers::SetSortingOrders(&a, under->BodySortingOrder() + 1);

  MoveTo(a, startCell->transform().position(), delay);

  AfterFlight(a, delay, rules::TakeOff{a.actorId, startCell->point, dir, numCells});
}

void ActorPush::RunStep(Component& host, const rules::TakeOff& step) {
  Actor* actor = Flier(step.actor);
  Board* board = TheBoard();
  Cell* origin = board ? board->GetCell(step.from) : nullptr;
  if (!actor || !origin) {
    EndFlight(host, step.actor);
    return;
  }
  origin->TryUnflattenSlime(actor->type);
  ExecuteBounce(*actor, origin, step.dir, step.cells);
}

void ActorPush::ExecuteBounce(Actor& a, Cell* origin, HexPoint dir, int numCells) {
  if (!origin) return;
  HexPoint dest = numCells <= 0 ? origin->point : origin->point + dir * numCells;
  BounceAnim(a, dest, Constants::BOUNCE_DURATION);
  AfterFlight(a, Constants::BOUNCE_DURATION, rules::Land{a.actorId, dest, dir});
}

void ActorPush::RunStep(Component& host, const rules::Land& step) {
  if (Actor* actor = Flier(step.actor)) Land(*actor, step.at, step.dir);
  else EndFlight(host, step.actor);
}

void ActorPush::BounceAnim(Actor& a, HexPoint dest, float duration) {
  KillTweens(a);
  Vec3 p0 = a.transform().position();
  Vec3 p2 = WorldOf(dest);
  // With reduced motion the flight keeps its time but not its arc.
  Vec3 p1 = (p0 + p2) * 0.5f + Vec3{0, ReducedMotion::On() ? 0.f : BOUNCE_ARC_HEIGHT, 0};
  Tweens::Path(a.transform(), {p1, p2}, duration)->SetEase(Ease::Linear);
  if (IsHero(a))
    if (Board* board = TheBoard()) board->CenterCameraOnPoint(dest, BOUNCE_CAMERA_TIME);
}

void ActorPush::Land(Actor& a, HexPoint dest, HexPoint dir) {
  Board* board = TheBoard();
  Cell* target = board ? board->GetCell(dest) : nullptr;

  // A smoking actor sets fire to the cell it left.
  a.TrailFlame(a.cell.Get(), false);

  // Fire takes an actor that comes down into it; a burning tile that is already taken (the hero
  // landed there a moment before) is bounced off like any other unit.
  if (target && target->HasEffectType(EffectType::Fire) && !IsHero(a) && target->HasRoomForActor()) {
    LogActor(a, " bounced into fire");
    Move(a, dest);
    a.BouncingDone();
    if (Cell* c = a.cell.Get()) c->TryCookUnit(&a, 0);
    return;
  }

  if (!target || (!target->isOccupied() && !target->HasEffectType(EffectType::Vortex))) {
    // Beyond the grid there is no cell to hover over: a flyer is lost there like a ground actor.
    if ((a.IsFlying() && target) || (target && target->IsTerrainWalkable() && target->HasRoomForActor())) {
      LogActor(a, " bounced onto safe tile");
      // Coming down where it took off, the actor must still be added to the cell again.
      if (Cell* recorded = a.cell.Get(); recorded && recorded->point == dest) a.cell.Reset();
      Move(a, dest);
      a.BouncingDone();
      if (Cell* c = a.cell.Get()) c->TryCookUnit(&a, 0);
    } else {
      LogActor(a, " bounced into splash zone");
      MoveAndSplash(a, dest, 0.1f);
      a.BouncingDone();
    }
    return;
  }

  Actor* standing = target->GetFirstActor(false);
  if ((target->HasFlyingUnit() && !target->IsTerrainWalkable()) || (a.IsHeavy() && target->HasSquashableActor())) {
    target->DoSplashEffect();
    if (standing) DestroyAndScore(*standing);
    LogActor(a, " squashed existing unit");
  }

  if (a.IsFlying() && target->HasEffectType(EffectType::Vortex)) {
    target->TryVortex(&a, dir, 0);
    Log::Info("flier bounced into a vortex");
  }

  // A flyer the vortex has taken does not bounce on: its death ends the flight below.
  if (!a.State().dying && (target->HasEffectType(EffectType::Vortex) || target->isOccupied())) {
    if (target->HasEffectType(EffectType::Vortex) && !target->isOccupied()) target->RemoveEffect(EffectType::Vortex);
    if (IsHero(a)) {
      target->TryPickupCandy();
      target->TryPickupPowerTile();
    }
    // A water squid throws the flight back the way it came, but only once from each side: two
    // squids facing each other over a row of units would otherwise bounce it between them for
    // ever, holding the monsters' turn. Met again, the squid is flown over.
    if (target->HasActorType(ActorType::WaterSquid)) {
      auto& turns = a.State().bounceTurns;
      const bool again = std::any_of(turns.begin(), turns.end(), [&](const Actor::BounceTurn& t) {
        return t.at == target->point && t.dir == dir;
      });
      if (!again) {
        turns.push_back({target->point, dir});
        dir = -dir;
      }
    }
    a.TrailFlame(target, true);
    ExecuteBounce(a, target, dir, 2);
    if (Actor* first = target->GetFirstActor(false); first && IsHero(*first) && a.IsHeavy()) a.Links().hero.DamageWelko(1);
    if (HoldsFlatSlime(target)) target->GetFirstActor(false)->SetSlimeFlat(false);
    a.Links().sounds.PlaySound("SlimeLaunch");
    LogActor(a, " bounced off vortex or unit");
    return;
  }

  if (a.IsFlying() || (target->IsTerrainWalkable() && target->HasRoomForActor())) {
    Move(a, dest);
    a.BouncingDone();
    LogActor(a, " finished bouncing");
  } else {
    LogActor(a, " bounced into splash zone");
    MoveAndSplash(a, dest, 0.1f);
    a.BouncingDone();
  }
}

// ---------------------------------------------------------------- deaths

void ActorPush::MoveAndSplash(Actor& a, HexPoint splashPoint, float delay) {
  if (a.State().dying) return;
  a.State().dying = true;
  const bool hero = IsHero(a);
  const ActorType type = a.type;

  Vec3 splashPos = WorldOf(splashPoint);
  KillTweens(a);
  Tweens::Move(a.transform(), splashPos, SPLASH_SLIDE_TIME);

  Board* board = TheBoard();
  Cell* own = a.cell.Get();
  Cell* splashCell = board ? board->GetCell(splashPoint) : nullptr;
  // The drowning's later steps wait on the actor's cell; an actor caught in no cell leans on the board.
  Component* host = own ? static_cast<Component*>(own) : static_cast<Component*>(board);
  if (!host) host = &a;
  const rules::Owner owner = own     ? rules::Owner::OfCell(own->point)
                             : board ? rules::Owner::OfBoard()
                                     : rules::Owner::OfActor(a.actorId);
  int points = 0;
  const ActorDeps deps = a.Links();
  if (hero) {
    MatchDriver::After(host, RESPAWN_DELAY, owner, rules::HeroRespawn{a.actorId}, &ActorPush::RunStep);
    if (own) own->RemoveActor(&a);
  } else {
    if (own)
      own->DestroyActor(&a, DeathAnimation::OnlyRemove, HexPoint::Zero(), true);
    else if (board)
      board->TakeOffBoard(&a);
    points = deps.scoring.KilledUnit(type);
    // Nothing else may drown here before the splash lays the floor.
    if (splashCell) splashCell->State().terrain = TerrainType::Floor;
  }

  Log::Info("Splashed " + ActorTypeName(type) + " for " + std::to_string(points) + " points");

  MatchDriver::After(host, delay, owner, rules::Splash{a.actorId, splashPoint, hero, points, type}, &ActorPush::RunStep);
}

void ActorPush::RunStep(Component& host, const rules::HeroRespawn& step) {
  if (const ActorDeps* deps = LinksFor(host, step.actor)) deps->hero.RespawnWelko();
}

void ActorPush::RunStep(Component& host, const rules::Splash& step) {
  const ActorDeps* deps = LinksFor(host, step.actor);
  if (!deps) return;
  const Vec3 splashPos = WorldOf(step.at);
  deps->sounds.PlaySound("effect_splash");
  Helpers::MakeAnimSpriteEffect("splash", nullptr, SPLASH_TICKS, EFFECT_SCALE, false, SPLASH_ORDER,
                                splashPos + Vec3{0, SPLASH_LIFT, 0});
  // The hero lives on: the respawn moves him.
  if (step.hero) return;
  ShowFloatingScore(*deps, step.points, splashPos, false);
  Board* board = TheBoard();
  if (Cell* s = board ? board->GetCell(step.at) : nullptr) {
    s->SetTerrainType(TerrainType::Floor);
    LayScoreTile(*s, step.points);
    if (step.type == ActorType::CurseKid) s->TryCurseKidSpawn();
  }
  if (Actor* actor = ActorRegistry::Find(step.actor)) Object::Destroy(actor->object());
}

const ActorDeps* ActorPush::LinksFor(Component& host, int actorId) {
  if (Actor* a = ActorRegistry::Find(actorId)) return &a->Links();
  if (auto* a = dynamic_cast<Actor*>(&host)) return &a->Links();
  if (auto* c = dynamic_cast<Cell*>(&host)) return &c->Deps().actors;
  if (auto* b = dynamic_cast<Board*>(&host)) return &b->Deps().actors;
  return nullptr;
}

void ActorPush::DestroyAndScore(Actor& a) {
  const ActorType type = a.type;
  int points = a.Links().scoring.KilledUnit(type);
  Cell* own = a.cell.Get();
  Vec3 at = own ? own->transform().position() : a.transform().position();
  ShowFloatingScore(a.Links(), points, at, true);

  if (own) {
    if (type != ActorType::WaterSquid) {
      own->SetTerrainType(TerrainType::Floor);
      LayScoreTile(*own, points);
    }
    own->DestroyActor(&a, DeathAnimation::OnlyRemove, HexPoint::Zero(), true);
    if (type == ActorType::CurseKid) own->TryCurseKidSpawn();
  } else if (Board* board = TheBoard()) {
    // Caught in the air: it has no cell to leave, only the board's list.
    board->TakeOffBoard(&a);
  }

  Log::Info("Destroyed " + ActorTypeName(type) + " for " + std::to_string(points) + " points");
  Object::Destroy(a.object());
}
