// Each monster kind carrying out its move: the rules choose whether it attacks the hero, steps or
// stays (rules::MonsterMoves), and the actor does it, with its sounds, pictures and pushes.
#include <algorithm>
#include <vector>

#include "actors/Actor.h"
#include "actors/ActorDeps.h"
#include "actors/ActorPush.h"
#include "actors/ActorRegistry.h"
#include "board/Board.h"
#include "board/Cell.h"
#include "board/GridHelpers.h"
#include "effects/SimpleAnimator.h"
#include "foundation/Helpers.h"
#include "foundation/LiveMatch.h"
#include "foundation/MatchDriver.h"
#include "platform/Object.h"
#include "platform/SpriteRenderer.h"
#include "platform/Tween.h"
#include "rules/MonsterMoves.h"

namespace {

// A charge strikes ahead at most this many times, once from each cell the troggle has reached by
// then.
constexpr int TROGGLE_CHARGE_STEPS = 2;
constexpr int LICH_FROST_TURNS = 2;
constexpr int BAT_BITE_COOLDOWN = 2;
constexpr float BAT_STEP_INTERVAL = 0.3f;
constexpr float SWAP_GLIDE = 0.3f;
constexpr float CAMERA_FOLLOW = 0.3f;

Board* TheBoard() { return Board::GetPrivateInstance(); }

// The board's cell at a point the rules chose.
Cell* CellAt(HexPoint p) {
  Board* board = TheBoard();
  return board ? board->GetCell(p) : nullptr;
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
  // The new strip may be shorter than the old one: frame 7 kept into a strip of 4 sprites becomes
  // 3. An empty strip is left alone, as the clamp would get an upper bound of -1, below its lower
  // bound of 0.
  if (!anim->Sprites().empty()) {
    anim->Pause(std::clamp(keptFrame, 0, int(anim->Sprites().size()) - 1));
    // Pausing at a frame is only the means of choosing it, so a strip that was running before is
    // set running again.
    anim->SetPaused(wasPaused);
  }
}

}  // namespace

// The rules pick from validMoves, which CacheEnemyMoves must have filled for this move, and are
// handed ReckonGround for fresh ground distances. An act other than Attack or Step leaves the rat
// where it stands.
void Actor::DoRatMove() {
  const rules::MonsterChoice move = rules::MonsterMoves::Rat(LiveMatch::State(), State(), validMoves, &Actor::ReckonGround);
  if (move.act == rules::MonsterAct::Attack) DoBasicAttack(CellAt(move.at));
  else if (move.act == rules::MonsterAct::Step) Move(move.at);
}

void Actor::DoBruteMove() {
  const rules::MonsterChoice move = rules::MonsterMoves::Brute(LiveMatch::State(), State(), validMoves, &Actor::ReckonGround);
  if (move.act == rules::MonsterAct::Attack) DoBruteAttack(CellAt(move.at));
  else if (move.act == rules::MonsterAct::Step) Move(move.at);
}

void Actor::DoFoxyMove() {
  const rules::MonsterChoice move = rules::MonsterMoves::Foxy(LiveMatch::State(), State(), validMoves, &Actor::ReckonGround);
  if (move.act == rules::MonsterAct::Attack) DoFoxyAttack(CellAt(move.at));
  else if (move.act == rules::MonsterAct::Step) Move(move.at);
}

void Actor::DoSlimeMove() {
  const rules::MonsterChoice move = rules::MonsterMoves::Slime(LiveMatch::State(), State(), validMoves, &Actor::ReckonGround);
  if (move.act == rules::MonsterAct::LieFlat) {
    Kind<SlimeState>().flatCounter += 1;
    return;
  }
  if (move.act == rules::MonsterAct::Step) {
    Move(move.at);
    return;
  }
  Cell* own = cell.Get();
  Cell* c = CellAt(move.at);
  // The direction of the shove is taken from the two cells, so both must exist; otherwise the
  // slime does nothing this move.
  if (move.act == rules::MonsterAct::Shove && own && c) {
    Links().sounds.PlaySound("Bump");
    // Not a shove of heavies: a frozen hero stands firm.
    Links().push.Push(*c, StepToward(own, c), {});
    SetEnemyState(EnemyState::OnCooldown);
    Links().hero.RecenterOnWelko(CAMERA_FOLLOW);
  }
}

void Actor::DoTricksterMove() {
  const rules::MonsterChoice move = rules::MonsterMoves::Trickster(LiveMatch::State(), State(), validMoves, &Actor::ReckonGround);
  Actor* welko = Links().hero.Welko();
  Cell* own = cell.Get();
  // The rules swap with the hero's tile.
  Cell* welkoCell = move.act == rules::MonsterAct::Swap ? CellAt(move.at) : nullptr;
  // If the hero or either cell is missing the swap is dropped, and as the act is not Step either,
  // the trickster stays put.
  if (move.act == rules::MonsterAct::Swap && welko && own && welkoCell) {
    // Both leave before either enters, so neither cell has to take in a second actor while its own
    // is still there.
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
  if (move.act == rules::MonsterAct::Step) Move(move.at);
}

// A charge spans two moves: the first stores chargeDir and enters TroggleCharge, the next finds
// that state and runs the charge without asking the rules again.
void Actor::DoTroggleMove() {
  TroggleState& troggle = Kind<TroggleState>();
  Board* board = TheBoard();

  if (State().enemyState == EnemyState::TroggleCharge) {
    Cell* own = cell.Get();
    if (!board || !own) return;
    // Pushes are made only from the start S and the cell S+d after it, d being the direction. A
    // troggle that the first push carried to S+3d still strikes ahead on its second pass but gets
    // no further push.
    const HexPoint start = own->point;
    const HexPoint second = start + troggle.chargeDir;
    bool endedInFlight = false;
    for (int step = 0; step < TROGGLE_CHARGE_STEPS; ++step) {
      // Read afresh on each pass, since the push of the pass before may have moved the troggle or
      // taken it off the board.
      Cell* here = cell.Get();
      if (!here) break;
      Cell* next = board->GetCell(here->point + troggle.chargeDir);
      // A push can also start its death; then there is no bite, no change of strip and no
      // cooldown.
      if (State().dying) return;
      if (State().bouncing) {
        // Thrown off course: the bite waits for the landing.
        bounceEndCallback = [self = Ref<Actor>(this)] {
          // The callback may outlast the troggle, so it holds a Ref and checks it at the landing
          // instead of keeping a bare pointer.
          if (Actor* a = self.Get()) a->DoTroggleEndAttack();
        };
        // Tells the code after the loop that the bite is already arranged, so that it is not made
        // twice.
        endedInFlight = true;
        break;
      }
      Actor* occupant = next ? next->GetFirstActor(false) : nullptr;
      // The charge does not destroy the hero or a pillar, and strikes nothing while the troggle
      // stands on a vortex. The occupant is destroyed before the push below is made.
      if (occupant && !occupant->State().dying && !here->HasEffectType(EffectType::Vortex) &&
          occupant->type != ActorType::Welko && occupant->type != ActorType::Pillar) {
        Links().sounds.PlaySound("Attack");
        occupant->DestroyAndScore();
      }
      if (here->point == start || here->point == second)
        Links().push.Push(*here, troggle.chargeDir, {.pushesHeavies = true});
    }
    if (!endedInFlight) {
      // The push of the last pass is checked here, because the loop looks for a bounce only at the
      // start of a pass.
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
  const rules::MonsterChoice move = rules::MonsterMoves::Troggle(LiveMatch::State(), State(), validMoves, &Actor::ReckonGround);
  // Starting a charge does not use up the move: a bite or step chosen along with it is still
  // carried out below. The direction is measured from the cell held before such a step.
  if (move.startsCharge && own) {
    troggle.chargeDir = StepToward(own, CellAt(move.chargeAt));
    SetEnemyState(EnemyState::TroggleCharge);
    if (SpriteRenderer* body = spriteRenderer.Get()) Tweens::ShakePosition(body->transform(), 0.15f, 0.3f, 10, 90);
    Links().sounds.PlaySound("Troggle");
  }
  if (move.act == rules::MonsterAct::Attack) {
    // Warming up it stays charged: it bites now and charges next move.
    Links().sounds.PlaySound("troggleattack");
    DoBasicAttack(CellAt(move.at));
  } else if (move.act == rules::MonsterAct::Step) {
    Move(move.at);
  }
}

void Actor::DoCurseKidMove() {
  const rules::MonsterChoice move = rules::MonsterMoves::CurseKid(LiveMatch::State(), State(), validMoves, &Actor::ReckonGround);
  if (move.act == rules::MonsterAct::Attack) DoBasicAttack(CellAt(move.at));
  else if (move.act == rules::MonsterAct::Step) Move(move.at);
}

void Actor::DoVargasMove() {
  const rules::MonsterChoice move =
      rules::MonsterMoves::Vargas(LiveMatch::State(), State(), validMoves, &Actor::ReckonGround, LiveMatch::State().rng);
  if (move.act != rules::MonsterAct::Step) return;
  Cell* c = CellAt(move.at);
  // Taken before Move, which changes the actor's cell: the squid goes on the cell he left.
  Cell* old = cell.Get();
  if (c) {
    Move(c->point);
    c->TryCookUnit(this, 0);
  }
  // The squid appears only if he really left the old cell; otherwise it would be spawned where he
  // still stands. He goes on cooldown only after leaving a squid.
  if (move.leavesSquid && old && cell.Get() != old) {
    Links().sounds.PlaySound("bat_summon");
    Actor* squid = old->SpawnActor(ActorType::CinderSquid, false, -1);
    SetEnemyState(EnemyState::OnCooldown);
    if (squid) old->TryCookUnit(squid, 0);
  }
}

// Runs once or twice for each enemy move. DoEnemyMove holds the turn and sets steps.move to 1; the
// first step or hover raises it to 2 and schedules a second call, which finds 2 and goes on to the
// release at the end. A bite, or no act, releases at once.
void Actor::DoBatMove() {
  BatState& steps = Kind<BatState>();
  const rules::MonsterChoice move = rules::MonsterMoves::BatStep(LiveMatch::State(), State(), validMoves);
  if (move.act == rules::MonsterAct::Step || move.act == rules::MonsterAct::Hover) {
    if (move.act == rules::MonsterAct::Step) Move(move.at);
    if (steps.move <= 1) {
      steps.move += 1;
      // The first step may have changed the cell, so the second choice needs valid moves reckoned
      // from the new one.
      CacheEnemyMoves();
      // Hosted by the board so that the held turn is released even if the bat is gone by then.
      Component* host = TheBoard() ? static_cast<Component*>(TheBoard()) : static_cast<Component*>(this);
      const rules::Owner owner = TheBoard() ? rules::Owner::OfBoard() : rules::Owner::OfActor(actorId);
      // The delayed step carries the bat's id, not a pointer, and looks the bat up when it is due.
      // One that is gone, dying or off the board cannot make its second move, so the turn is
      // released here in its stead.
      MatchDriver::After(host, BAT_STEP_INTERVAL, owner, rules::BatStep{actorId},
                         +[](Component& at, const rules::BatStep& step) {
                           Actor* bat = ActorRegistry::Find(step.actor);
                           if (bat && !bat->State().dying && bat->cell) bat->DoBatMove();
                           else if (const ActorDeps* deps = ActorPush::LinksFor(at, step.actor))
                             deps->enemyTurn.UnpauseEnemyTurn();
                         });
      return;
    }
  } else if (move.act == rules::MonsterAct::Attack) {
    DoBasicAttack(CellAt(move.at));
    // Set after the bite, so that it replaces whatever count the attack left.
    State().cooldownCounter = BAT_BITE_COOLDOWN;
  }
  // Matches the pause taken in DoEnemyMove; the path that returned above has left the release to
  // the delayed call.
  Links().enemyTurn.UnpauseEnemyTurn();
}

void Actor::DoLichMove() {
  const rules::MonsterChoice move = rules::MonsterMoves::Lich(LiveMatch::State(), State(), validMoves);
  if (move.act == rules::MonsterAct::Sap) {
    Links().sounds.PlaySound("LichSap");
    // The turn controller lets no damage through an existing frost.
    Links().hero.DamageWelko(1);
    // The frost needs a hero actor to land on; the lich's cooldown follows either way.
    if (Actor* welko = Links().hero.Welko()) welko->AddStatus(StatusType::Frozen, LICH_FROST_TURNS);
    SetEnemyState(EnemyState::OnCooldown);
    return;
  }
  if (move.act == rules::MonsterAct::Step) Move(move.at);
}

void Actor::DoSquidMove() {
  const rules::MonsterChoice move = rules::MonsterMoves::Squid(LiveMatch::State(), State(), validMoves);
  if (move.act == rules::MonsterAct::Attack) DoBasicAttack(CellAt(move.at));
  else if (move.act == rules::MonsterAct::Step) Move(move.at);
}

// This kind's choice is made without validMoves: the rules get only the match and the actor's own
// state.
void Actor::DoWaterSquidMove() {
  const rules::MonsterChoice move = rules::MonsterMoves::WaterSquid(LiveMatch::State(), State());
  if (move.act == rules::MonsterAct::Attack) DoBasicAttack(CellAt(move.at));
  else if (move.act == rules::MonsterAct::Step) Move(move.at);
}
