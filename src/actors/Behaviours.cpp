// The move rule of every monster kind: whether it attacks the hero, steps, or stays, from the
// proposal of the shared choosers and the state it began its move in.
#include <algorithm>
#include <vector>

#include "actors/Actor.h"
#include "actors/ActorDeps.h"
#include "actors/ActorPush.h"
#include "actors/ActorRegistry.h"
#include "actors/EnemyMoveSupport.h"
#include "board/Board.h"
#include "board/Cell.h"
#include "board/GridHelpers.h"
#include "effects/SimpleAnimator.h"
#include "foundation/Helpers.h"
#include "foundation/MatchDriver.h"
#include "platform/Object.h"
#include "platform/SpriteRenderer.h"
#include "platform/Tween.h"

using namespace EnemyMoveSupport;

namespace {

constexpr int FOXY_THROW_DISTANCE = 2;
constexpr int TRICKSTER_SWAP_DISTANCE = 2;
constexpr int TROGGLE_WARM_UP_DISTANCE = 2;
constexpr int TROGGLE_CHARGE_STEPS = 2;
constexpr int LICH_REACH = 2;
constexpr int LICH_FROST_TURNS = 2;
constexpr int BAT_BITE_COOLDOWN = 2;
constexpr float BAT_STEP_INTERVAL = 0.3f;
constexpr float SWAP_GLIDE = 0.3f;
constexpr float CAMERA_FOLLOW = 0.3f;

Board* TheBoard() { return Board::GetPrivateInstance(); }

bool Contains(const std::vector<Cell*>& cells, const Cell* c) {
  return c && std::find(cells.begin(), cells.end(), c) != cells.end();
}

// The unit step from one cell toward another lying on a straight line from it.
HexPoint StepToward(const Cell* from, const Cell* to) { return GridHelpers::NormalizeDir(to->point - from->point); }

void ShowPuff(Actor* a) {
  if (!a) return;
  Helpers::MakeAnimSpriteEffect("effect_teleportpuff", a->object(), 4, 8, false,
                                a->BodySortingOrder() + Actor::EFFECT_ORDER_ABOVE_BODY, Vec3{0, 1.5f, 0});
}

// Swaps the animation strip and keeps the frame it was showing.
void ReloadKeepingFrame(SimpleAnimator* anim, const std::string& name) {
  if (!anim) return;
  const int keptFrame = anim->Frame();
  const bool wasPaused = anim->IsPaused();
  anim->LoadNewAnim(name, false);
  if (!anim->Sprites().empty()) {
    anim->Pause(std::clamp(keptFrame, 0, int(anim->Sprites().size()) - 1));
    anim->SetPaused(wasPaused);
  }
}

}  // namespace

void Actor::DoRatMove() {
  Cell* c = GetGroundMove(State().enemyState);
  if (!c) return;
  if (HoldsWelko(c) && State().startOfTurnState != EnemyState::OnCooldown) DoBasicAttack(c);
  else if (WalkableWithRoom(c)) Move(c->point);
}

void Actor::DoBruteMove() {
  // A resting brute still closes in; it only holds back its shove.
  Cell* c = GetGroundMove(EnemyState::Following);
  if (!c) return;
  if (HoldsWelko(c) && State().startOfTurnState == EnemyState::Following) DoBruteAttack(c);
  else if (WalkableWithRoom(c)) Move(c->point);
}

void Actor::DoFoxyMove() {
  Board* board = TheBoard();
  Cell* own = cell.Get();
  Cell* welkoCell = WelkoCell();
  if (!board || !own || !welkoCell) return;
  const int distance = AirDistanceFromWelko();
  if (distance == FOXY_THROW_DISTANCE && State().startOfTurnState != EnemyState::OnCooldown &&
      Contains(board->GetTwoDistanceStraightCells(own), welkoCell)) {
    DoFoxyAttack(welkoCell);
    return;
  }
  Cell* c = GetGroundMove(distance > FOXY_THROW_DISTANCE ? EnemyState::Following : EnemyState::OnCooldown);
  // She keeps her throwing distance once she has it.
  if (WalkableWithRoom(c) && (c->AirDistanceFromWelko() == FOXY_THROW_DISTANCE || distance != FOXY_THROW_DISTANCE))
    Move(c->point);
}

void Actor::DoSlimeMove() {
  if (State().slimeFlat) {
    Kind<SlimeState>().flatCounter += 1;
    return;
  }
  Cell* c = GetGroundMove(EnemyState::Following);
  if (!c) return;
  if (WalkableWithRoom(c)) {
    Move(c->point);
    return;
  }
  Cell* own = cell.Get();
  if (HoldsWelko(c) && State().startOfTurnState == EnemyState::Following && own) {
    Links().sounds.PlaySound("Bump");
    // Not a shove of heavies: a frozen hero stands firm.
    Links().push.Push(*c, StepToward(own, c), {});
    SetEnemyState(EnemyState::OnCooldown);
    Links().hero.RecenterOnWelko(CAMERA_FOLLOW);
  }
}

void Actor::DoTricksterMove() {
  const int distance = AirDistanceFromWelko();
  Actor* welko = Links().hero.Welko();
  Cell* own = cell.Get();
  Cell* welkoCell = WelkoCell();
  if (welko && own && welkoCell && distance <= TRICKSTER_SWAP_DISTANCE &&
      State().startOfTurnState != EnemyState::OnCooldown) {
    own->RemoveActor(this);
    welkoCell->RemoveActor(welko);
    own->AddActor(welko, false, SWAP_GLIDE);
    welkoCell->AddActor(this, false, SWAP_GLIDE);
    // The hero's new cell may hold a pickup, or fire.
    welko->CheckWelkoEnteredCell();
    Links().sounds.PlaySound("Laugh");
    Links().sounds.PlaySound("Rocket");
    ShowPuff(this);
    ShowPuff(welko);
    SetEnemyState(EnemyState::OnCooldown);
    Links().hero.RecenterOnWelko(CAMERA_FOLLOW);
    return;
  }
  Cell* c = GetGroundMove(distance >= 2 ? EnemyState::Following : EnemyState::OnCooldown);
  if (WalkableWithRoom(c)) Move(c->point);
}

void Actor::DoTroggleMove() {
  TroggleState& troggle = Kind<TroggleState>();
  Board* board = TheBoard();
  const bool beganOnCooldown = State().startOfTurnState == EnemyState::OnCooldown;

  if (State().enemyState == EnemyState::TroggleCharge) {
    Cell* own = cell.Get();
    if (!board || !own) return;
    const HexPoint start = own->point;
    const HexPoint second = start + troggle.chargeDir;
    bool endedInFlight = false;
    for (int step = 0; step < TROGGLE_CHARGE_STEPS; ++step) {
      Cell* here = cell.Get();
      if (!here) break;
      Cell* next = board->GetCell(here->point + troggle.chargeDir);
      if (State().dying) return;
      if (State().bouncing) {
        // Thrown off course: the bite waits for the landing.
        bounceEndCallback = [self = Ref<Actor>(this)] {
          if (Actor* a = self.Get()) a->DoTroggleEndAttack();
        };
        endedInFlight = true;
        break;
      }
      Actor* occupant = next ? next->GetFirstActor(false) : nullptr;
      if (occupant && !occupant->State().dying && !here->HasEffectType(EffectType::Vortex) &&
          occupant->type != ActorType::Welko && occupant->type != ActorType::Pillar) {
        Links().sounds.PlaySound("Attack");
        occupant->DestroyAndScore();
      }
      if (here->point == start || here->point == second)
        Links().push.Push(*here, troggle.chargeDir, {.pushesHeavies = true});
    }
    if (!endedInFlight) {
      if (State().bouncing)
        bounceEndCallback = [self = Ref<Actor>(this)] {
          if (Actor* a = self.Get()) a->DoTroggleEndAttack();
        };
      else
        DoTroggleEndAttack();
    }
    ReloadKeepingFrame(simpleAnimator.Get(), "troggle");
    SetEnemyState(EnemyState::OnCooldown);
    // It rests through its next move only.
    State().cooldownCounter = 0;
    Links().sounds.PlaySound("Rocket");
    return;
  }

  Cell* own = cell.Get();
  Cell* welkoCell = WelkoCell();
  if (board && own && welkoCell && AirDistanceFromWelko() <= TROGGLE_WARM_UP_DISTANCE && !beganOnCooldown) {
    std::vector<Cell*> line = board->GetTwoDistanceStraightCells(own);
    std::vector<Cell*> around = board->GetAdjacent(own);
    line.insert(line.end(), around.begin(), around.end());
    if (Contains(line, welkoCell)) {
      troggle.chargeDir = StepToward(own, welkoCell);
      SetEnemyState(EnemyState::TroggleCharge);
      if (SpriteRenderer* body = spriteRenderer.Get()) Tweens::ShakePosition(body->transform(), 0.15f, 0.3f, 10, 90);
      Links().sounds.PlaySound("Troggle");
    }
  }

  Cell* c = GetGroundMove(State().enemyState);
  if (!c) return;
  if (HoldsWelko(c) && !beganOnCooldown) {
    // Warming up it stays charged: it bites now and charges next move.
    Links().sounds.PlaySound("troggleattack");
    DoBasicAttack(c);
  } else if (WalkableWithRoom(c) && State().enemyState != EnemyState::TroggleCharge) {
    Move(c->point);
  }
}

void Actor::DoCurseKidMove() {
  Cell* c = GetGroundMove(EnemyState::Following);
  if (!c) return;
  if (HoldsWelko(c)) DoBasicAttack(c);
  else if (c->HasRoomForActor()) Move(c->point);
}

void Actor::DoVargasMove() {
  const bool beganFollowing = State().startOfTurnState == EnemyState::Following;
  Cell* c = GetGroundMove(EnemyState::Following);
  if (!c || HoldsWelko(c)) {
    if (beganFollowing) {
      std::vector<Cell*> free;
      for (Cell* n : GetAdjacent(false))
        if (WalkableWithRoom(n) && !n->HasEffectType(EffectType::Fire)) free.push_back(n);
      if (!free.empty()) c = free[Helpers::RandomIntFromRange(0, int(free.size()))];
    }
    if (!c) return;
  }
  Cell* old = cell.Get();
  if (WalkableWithRoom(c)) {
    Move(c->point);
    c->TryCookUnit(this, 0);
  }
  if (beganFollowing && old && cell.Get() != old) {
    Links().sounds.PlaySound("bat_summon");
    Actor* squid = old->SpawnActor(ActorType::CinderSquid, false, -1);
    SetEnemyState(EnemyState::OnCooldown);
    if (squid) old->TryCookUnit(squid, 0);
  }
}

void Actor::DoBatMove() {
  BatState& steps = Kind<BatState>();
  Cell* c = GetAirMove(State().enemyState);
  // A resting bat does not move.
  if (State().startOfTurnState == EnemyState::OnCooldown) c = nullptr;

  if (c && !HoldsWelko(c)) {
    if (c->HasRoomForActor()) Move(c->point);
    if (steps.move <= 1) {
      steps.move += 1;
      CacheEnemyMoves();
      // Hosted by the board so that the held turn is released even if the bat is gone by then.
      Component* host = TheBoard() ? static_cast<Component*>(TheBoard()) : static_cast<Component*>(this);
      const rules::Owner owner = TheBoard() ? rules::Owner::OfBoard() : rules::Owner::OfActor(actorId);
      MatchDriver::After(host, BAT_STEP_INTERVAL, owner, rules::BatStep{actorId},
                         +[](Component& at, const rules::BatStep& step) {
                           Actor* bat = ActorRegistry::Find(step.actor);
                           if (bat && !bat->State().dying && bat->cell) bat->DoBatMove();
                           else if (const ActorDeps* deps = ActorPush::LinksFor(at, step.actor))
                             deps->enemyTurn.UnpauseEnemyTurn();
                         });
      return;
    }
  } else if (c && steps.move <= 1) {
    DoBasicAttack(c);
    State().cooldownCounter = BAT_BITE_COOLDOWN;
  }
  Links().enemyTurn.UnpauseEnemyTurn();
}

void Actor::DoLichMove() {
  const int distance = AirDistanceFromWelko();
  if (distance <= LICH_REACH && State().startOfTurnState != EnemyState::OnCooldown) {
    Links().sounds.PlaySound("LichSap");
    // The turn controller lets no damage through an existing frost.
    Links().hero.DamageWelko(1);
    if (Actor* welko = Links().hero.Welko()) welko->AddStatus(StatusType::Frozen, LICH_FROST_TURNS);
    SetEnemyState(EnemyState::OnCooldown);
    return;
  }
  Cell* c = GetAirMove(EnemyState::Following);
  if (c && c->HasRoomForActor() && distance > LICH_REACH) Move(c->point);
}

void Actor::DoSquidMove() {
  Cell* c = GetAirMove(EnemyState::Following);
  if (!c) return;
  if (HoldsWelko(c) && State().startOfTurnState == EnemyState::Following) DoBasicAttack(c);
  else if (c->HasRoomForActor()) Move(c->point);
}

void Actor::DoWaterSquidMove() {
  Cell* welkoCell = WelkoCell();
  std::vector<Cell*> around = GetAdjacent(false);
  if (Contains(around, welkoCell) && State().startOfTurnState != EnemyState::OnCooldown) {
    DoBasicAttack(welkoCell);
    return;
  }
  // It swims only along the shore, never onto ice or land.
  std::vector<Cell*> swim;
  for (Cell* n : around)
    if (n && n->HasAdjacentGround() && !n->isOccupied() && !WalkableWithRoom(n) && n->State().terrain == TerrainType::Water)
      swim.push_back(n);
  std::stable_sort(swim.begin(), swim.end(),
                   [](const Cell* l, const Cell* r) { return DistanceToWelko(l) < DistanceToWelko(r); });
  if (!swim.empty()) Move(swim.front()->point);
}
