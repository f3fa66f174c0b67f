// A monster's move in the enemy turn: its sleep, stun and cooldown bookkeeping and the hand-over
// to its kind's rule. Where it may step and which step it takes are the rules' choice
// (rules::MonsterMoves); these are the actor's handles on it.
#include <optional>
#include <string>
#include <vector>

#include "actors/Actor.h"
#include "board/Board.h"
#include "core/InputManager.h"
#include "effects/SimpleAnimator.h"
#include "foundation/Helpers.h"
#include "foundation/LiveMatch.h"
#include "foundation/MonoExtensions.h"
#include "platform/Log.h"
#include "platform/Object.h"
#include "rules/MonsterMoves.h"

namespace {

constexpr int LICH_WAKE_COOLDOWN = 2;
constexpr float STARS_LINGER = 1.f;

// The match is being lost: no monster moves any more.
bool WelkoBarrierGone() {
  InputManager* input = InputManager::GetPrivateInstance();
  return input && input->welkoBarrier.IsGone();
}

}  // namespace

void Actor::CacheEnemyMoves() { validMoves = rules::MonsterMoves::ValidMoves(LiveMatch::State(), State()); }

void Actor::ReckonGround() {
  if (Board* board = Board::GetPrivateInstance()) board->CalculateGroundDistances();
}

void Actor::DoEnemyMove() {
  Log::Info("Doing enemy move " + object()->name);
  CacheEnemyMoves();
  State().startOfTurnState = State().enemyState;
  if (WelkoBarrierGone()) return;
  smokeyFlavorTrailCell.Reset();
  switch (rules::MonsterMoves::Opening(LiveMatch::State(), State())) {
    case rules::MoveOpening::Frozen:
    case rules::MoveOpening::StaysAsleep: return;
    case rules::MoveOpening::Recovers:
      if (SimpleAnimator* stars = stunnedAnim.Get()) MonoExtensions::DestroySelf(stars->object(), STARS_LINGER);
      stunnedAnim.Reset();
      State().stunned = false;
      return;
    case rules::MoveOpening::CountsDown: State().cooldownCounter -= 1; break;
    case rules::MoveOpening::RestEnds:
      State().cooldownCounter -= 1;
      Helpers::MakeAnimSpriteEffect("effect_cooldown_flash", object(), 6, 8, false,
                                    BodySortingOrder() + EFFECT_ORDER_ABOVE_BODY, Vec3{1, 1.5f, 0});
      SetEnemyState(EnemyState::Following);
      break;
    case rules::MoveOpening::Wakes: SetEnemyState(EnemyState::Following); return;
    case rules::MoveOpening::WakesResting:
      SetEnemyState(EnemyState::Following);
      State().cooldownCounter = LICH_WAKE_COOLDOWN;
      SetEnemyState(EnemyState::OnCooldown);
      return;
    case rules::MoveOpening::Chooses: break;
  }

  switch (type) {
    case ActorType::KissyRat:
    case ActorType::Rat: DoRatMove(); break;
    case ActorType::Brute: DoBruteMove(); break;
    case ActorType::Foxy: DoFoxyMove(); break;
    case ActorType::Slime: DoSlimeMove(); break;
    case ActorType::Trickster: DoTricksterMove(); break;
    case ActorType::Troggle: DoTroggleMove(); break;
    case ActorType::CurseKid: DoCurseKidMove(); break;
    case ActorType::LordVargas: DoVargasMove(); break;
    case ActorType::Bat:
      // Released when the bat's move ends, after one or two steps.
      Links().enemyTurn.PauseEnemyTurn();
      Kind<BatState>().move = 1;
      DoBatMove();
      break;
    case ActorType::Lich: DoLichMove(); break;
    case ActorType::Squid:
    case ActorType::CinderSquid: DoSquidMove(); break;
    case ActorType::WaterSquid: DoWaterSquidMove(); break;
    default: break;
  }

  HandleActorMoved();
}
