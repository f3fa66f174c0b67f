// A monster's move in the enemy turn: the cells it could step to, its sleep, stun and cooldown
// bookkeeping, the hand-over to its kind's rule, and the two shared choosers of a single step.
#include <algorithm>
#include <string>
#include <vector>

#include "actors/Actor.h"
#include "actors/EnemyMoveSupport.h"
#include "board/Board.h"
#include "board/Cell.h"
#include "board/GridHelpers.h"
#include "core/InputManager.h"
#include "effects/SimpleAnimator.h"
#include "foundation/Helpers.h"
#include "foundation/MonoExtensions.h"
#include "platform/Log.h"
#include "platform/Object.h"

using namespace EnemyMoveSupport;

namespace {

// A sleeping monster wakes when the hero comes this close.
constexpr int WAKE_DISTANCE = 3;
constexpr int LICH_WAKE_COOLDOWN = 2;
constexpr float STARS_LINGER = 1.f;

// The offset of the hero's last ordinary step (up and right before his first).
HexPoint WelkoLastMoveDirection() {
  if (InputManager* input = InputManager::GetPrivateInstance()) return input->welkoLastMoveDirection;
  return HexPoint::Step(Direction::UpRight);
}

// The match is being lost: no monster moves any more.
bool WelkoBarrierGone() {
  InputManager* input = InputManager::GetPrivateInstance();
  return input && input->welkoBarrier.IsGone();
}

using Moves = std::vector<Ref<Cell>>;

template <class Pred>
void RemoveIf(Moves& moves, Pred pred) {
  std::erase_if(moves, [&](const Ref<Cell>& r) { return pred(r.Get()); });
}

template <class Key>
void SortBy(Moves& moves, Key key, bool ascending) {
  std::stable_sort(moves.begin(), moves.end(), [&](const Ref<Cell>& l, const Ref<Cell>& r) {
    return ascending ? key(l.Get()) < key(r.Get()) : key(l.Get()) > key(r.Get());
  });
}

bool Burns(const Cell* c) { return c->HasEffectType(EffectType::Fire); }

// When a cell holds the hero, only cells holding him stay: a monster next to him goes for him.
void KeepWelkoIfThere(Moves& moves) {
  if (std::any_of(moves.begin(), moves.end(), [](const Ref<Cell>& r) { return HoldsWelko(r.Get()); }))
    RemoveIf(moves, [](const Cell* c) { return !HoldsWelko(c); });
}

Cell* First(const Moves& moves) { return moves.empty() ? nullptr : moves.front().Get(); }

}  // namespace

void Actor::CacheEnemyMoves() {
  validMoves.clear();
  Cell* own = cell.Get();
  if (!own) return;
  Board* board = Board::GetPrivateInstance();
  std::vector<Cell*> around = board ? board->GetAdjacent(own) : own->GetAdjacent();
  // A frozen flyer is a ground actor and cannot hover over water.
  const bool flies = IsFlying();
  for (Cell* c : around) {
    if (!c) continue;
    bool canEnter = flies ? c->HasRoomForActor() : WalkableWithRoom(c);
    if (canEnter || HoldsWelko(c)) validMoves.emplace_back(c);
  }
}

void Actor::DoEnemyMove() {
  Log::Info("Doing enemy move " + object()->name);
  CacheEnemyMoves();
  State().startOfTurnState = State().enemyState;
  if (WelkoBarrierGone()) return;
  smokeyFlavorTrailCell.Reset();
  if (HasActiveStatus(StatusType::Frozen)) return;

  if (State().stunned) {
    // Recovering takes the whole move, whatever else the monster had counting.
    if (SimpleAnimator* stars = stunnedAnim.Get()) MonoExtensions::DestroySelf(stars->object(), STARS_LINGER);
    stunnedAnim.Reset();
    State().stunned = false;
    return;
  }

  switch (State().enemyState) {
    case EnemyState::OnCooldown:
      State().cooldownCounter -= 1;
      if (State().cooldownCounter <= 0) {
        Helpers::MakeAnimSpriteEffect("effect_cooldown_flash", object(), 6, 8, false,
                                      BodySortingOrder() + EFFECT_ORDER_ABOVE_BODY, Vec3{1, 1.5f, 0});
        SetEnemyState(EnemyState::Following);
      }
      break;
    case EnemyState::Sleeping:
      if (AirDistanceFromWelko() > WAKE_DISTANCE) return;
      SetEnemyState(EnemyState::Following);
      if (type == ActorType::Lich) {
        State().cooldownCounter = LICH_WAKE_COOLDOWN;
        SetEnemyState(EnemyState::OnCooldown);
      }
      // Waking up is the whole move.
      return;
    default: break;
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

Cell* Actor::GetGroundMove(EnemyState moveType) {
  if (Board* board = Board::GetPrivateInstance()) board->CalculateGroundDistances();
  if (!WelkoCell() || !cell) {
    validMoves.clear();
    return nullptr;
  }
  const bool approach = moveType == EnemyState::Following || moveType == EnemyState::TroggleCharge;
  const int own = AirDistanceFromWelko();
  auto air = [](const Cell* c) { return DistanceToWelko(c); };
  auto ground = [](const Cell* c) { return c->State().groundDistance; };

  RemoveIf(validMoves, [](const Cell* c) { return !c || Burns(c); });
  if (approach) RemoveIf(validMoves, [&](const Cell* c) { return air(c) > own; });
  else RemoveIf(validMoves, [&](const Cell* c) { return air(c) <= own; });

  SortBy(validMoves, ground, approach);
  KeepWelkoIfThere(validMoves);
  if (validMoves.empty()) return nullptr;

  const int bestDistance = ground(First(validMoves));
  if (approach) RemoveIf(validMoves, [&](const Cell* c) { return ground(c) > bestDistance; });
  else RemoveIf(validMoves, [&](const Cell* c) { return ground(c) < bestDistance; });

  SortBy(validMoves, air, true);
  const int bestAirDistance = air(First(validMoves));
  if (approach) RemoveIf(validMoves, [&](const Cell* c) { return air(c) > bestAirDistance; });
  else RemoveIf(validMoves, [&](const Cell* c) { return air(c) < bestAirDistance; });

  validMoves = TryToMakeSimilarToWelko(validMoves);
  return First(validMoves);
}

Cell* Actor::GetAirMove(EnemyState moveType) {
  if (!WelkoCell() || !cell) {
    validMoves.clear();
    return nullptr;
  }
  const bool approach = moveType == EnemyState::Following;
  const int own = AirDistanceFromWelko();
  auto air = [](const Cell* c) { return DistanceToWelko(c); };

  RemoveIf(validMoves, [](const Cell* c) { return !c || Burns(c); });
  // A retreating flyer may also drift sideways, at its own distance.
  if (approach) RemoveIf(validMoves, [&](const Cell* c) { return air(c) > own; });
  else RemoveIf(validMoves, [&](const Cell* c) { return air(c) < own; });

  SortBy(validMoves, air, approach);
  KeepWelkoIfThere(validMoves);
  if (validMoves.empty()) return nullptr;

  const int bestDistance = air(First(validMoves));
  if (approach) RemoveIf(validMoves, [&](const Cell* c) { return air(c) > bestDistance; });
  else RemoveIf(validMoves, [&](const Cell* c) { return air(c) < bestDistance; });

  validMoves = TryToMakeSimilarToWelko(validMoves);
  return First(validMoves);
}

std::vector<Ref<Cell>> Actor::TryToMakeSimilarToWelko(std::vector<Ref<Cell>> moves) const {
  const HexPoint lastWelkoDirection = WelkoLastMoveDirection();
  Cell* welkoCell = WelkoCell();
  Board* board = Board::GetPrivateInstance();
  Cell* welkoPredictedMove = welkoCell && board ? board->GetCell(welkoCell->point + lastWelkoDirection) : nullptr;

  if (welkoPredictedMove &&
      std::any_of(moves.begin(), moves.end(), [&](const Ref<Cell>& r) { return r.Get() == welkoPredictedMove; }))
    RemoveIf(moves, [&](const Cell* c) { return c != welkoPredictedMove; });

  // Moving in step with the hero keeps the monsters in formation behind him.
  if (Cell* own = cell.Get()) {
    auto inStep = [&](const Cell* c) { return c && c->point - own->point == lastWelkoDirection; };
    if (std::any_of(moves.begin(), moves.end(), [&](const Ref<Cell>& r) { return inStep(r.Get()); }))
      RemoveIf(moves, [&](const Cell* c) { return !inStep(c); });
  }

  if (std::any_of(moves.begin(), moves.end(), [](const Ref<Cell>& r) { return !r; })) {
    Log::Error("One of our moves doesn't have a cell or point");
    RemoveIf(moves, [](const Cell* c) { return !c; });
  }

  // Without a predicted cell (the hero heads off the grid) the moves keep the choosers' order.
  if (welkoPredictedMove) {
    const HexPoint predicted = welkoPredictedMove->point;
    SortBy(moves, [&](const Cell* c) { return HexPoint::Distance(c->point, predicted); }, true);
  }
  return moves;
}
