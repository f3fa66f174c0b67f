#pragma once
// One unit on the board: the hero, a monster or a pillar. It carries its identity, its cell, the
// monsters' AI state, its statuses and its visual parts, and makes the monsters' attacks.
#include <cstdint>
#include <functional>
#include <list>
#include <optional>
#include <string>
#include <vector>

#include "actors/ActorDeps.h"
#include "actors/CellLink.h"
#include "actors/DeathAnimation.h"
#include "foundation/SortingOrderObject.h"
#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Math.h"
#include "platform/hex/HexPoint.h"
#include "rules/ActorState.h"
#include "rules/ActorType.h"
#include "rules/EnemyState.h"
#include "rules/KindState.h"
#include "rules/Status.h"
#include "rules/StatusType.h"

class BoxCollider2D;
class Cell;
class Cooldown;
class Object;
class Renderer;
class SimpleAnimator;
class SpriteRenderer;
class TextLabel;

class Actor : public Component, public SortingOrderObject {
  // This actor's entry in the live match's list, which keeps its place while others come and go;
  // made first, since the links below are kept in it.
  static std::list<rules::ActorState>::iterator NewEntry();
  std::list<rules::ActorState>::iterator state_ = NewEntry();

 public:
  // Body colour of a monster that is asleep or resting.
  static constexpr const char* RESTING_COLOR = "8E8E8E";
  static constexpr float Z_INTERVAL = 0.7f;
  static constexpr float COLOR_RESET_TIME = 1.f;
  // Turns a status given by a bounce's landing lasts.
  static constexpr int AFTER_BOUNCE_STATUS_TURNS = 1;
  static constexpr int SNOWBALL_FROZEN_TURNS = 6;
  static constexpr int CINDER_SMOKE_TURNS = 2;
  // Effects shown on an actor draw this far above its body.
  static constexpr int EFFECT_ORDER_ABOVE_BODY = 10;
  static constexpr int SIGN_ORDER = 200;
  static constexpr int SNOWBALL_ORDER = 120;

  // The id the next actor gets (the live match's); ids run on across the scenes of a session.
  static int& NextActorId();

  int actorId = 0;
  // The cell it stands on, kept as a point in its state.
  CellLink cell{state_->cell};
  ActorType type = ActorType::None;
  // The parts of the actor's object, filled by its template.
  Ref<TextLabel> textLabel;
  Ref<SpriteRenderer> spriteRenderer;
  // The cell the actor last left: flame is laid there while it has smokey flavour.
  CellLink smokeyFlavorTrailCell{state_->smokeTrail};
  Vec3 defaultScale{1, 1, 1};
  Ref<SimpleAnimator> simpleAnimator;
  Ref<SpriteRenderer> shadowSprite;
  Ref<Cooldown> zCooldown;
  // One long-lived looping effect shows the rising Zs of a sleeping actor, beat after beat.
  Ref<SimpleAnimator> sleepyZs;
  Ref<Cooldown> colorReset;
  Ref<SpriteRenderer> smokeyFlavorSprite;
  // The tiles it could step to, as its move (or a bat's step) began.
  std::vector<HexPoint> validMoves;
  std::vector<Ref<Renderer>> renderers;
  std::vector<int> sortingOrder;
  Ref<SimpleAnimator> stunnedAnim;
  std::function<void()> bounceEndCallback;
  using BounceTurn = rules::ActorState::BounceTurn;

  // What the rules hold of this actor (its AI state, statuses, what has been done to it), in the
  // live match's state: the entry is made with the actor and goes with it.
  Actor() = default;
  ~Actor() override;
  Actor(const Actor&) = delete;
  Actor& operator=(const Actor&) = delete;
  rules::ActorState& State() { return *state_; }
  const rules::ActorState& State() const { return *state_; }

  // The scratch of this actor's kind's rules, made fresh the first time it is asked for.
  template <class T>
  T& Kind() {
    KindState& kind = State().kindState;
    if (T* held = std::get_if<T>(&kind)) return *held;
    return kind.emplace<T>();
  }

  // ---- Creation and identity ----
  // Instantiates the "Actor" template and initialises it; none when there is no template. The
  // actor calls out only through deps, whose parts must outlive it.
  static Actor* CreateActor(ActorType type, int useId, const ActorDeps& deps);
  const ActorDeps& Links() const {
    if (!deps_) MissingDeps();
    return *deps_;
  }
  static int GetNextActorId() { return NextActorId()++; }
  // A negative id draws the next free one; a restored match passes the saved id.
  void Init(ActorType aType, int useId);

  // ---- Queries ----
  bool IsEnemy() const;
  bool IsPlayerUnit() const;
  // A frozen actor is heavy whatever its kind.
  bool IsHeavy() const;
  // A frozen actor does not fly.
  bool IsFlying() const;
  bool HasActiveStatus(StatusType statusType) const;
  // Hex distance to the hero's cell, terrain ignored; 0 without a hero or a cell.
  int AirDistanceFromWelko() const;
  int GetEnemyMovePriority() const;
  // The actor's own cell, then every board cell within sight.
  std::vector<Cell*> GetVisibleCells() const;
  std::vector<Cell*> GetAdjacent(bool includeSelf) const;
  bool IsInFog() const;

  // ---- State ----
  void SetEnemyState(EnemyState newState);
  // Water squids and pillars never take a status; a status already held keeps the longer count.
  void AddStatus(StatusType statusType, int turnsRemaining);
  // While bouncing, the status waits for the landing.
  void AddStatusAfterBouncing(StatusType statusType);
  void RemoveStatus(StatusType statusType);
  // Start of every player turn: a slime stands up, statuses count down and run out.
  void ProcessStatuses();
  void SetStunned();
  void SetSlimeFlat(bool flat);
  // Flashes the body in `color`; it turns white again after `duration` seconds.
  void SetColor(Color color, float duration);
  void SetColor(const std::string& hexColor, float duration);
  void DefaultColor();
  void BouncingDone();
  void UpdateStatusVisuals();

  // ---- Movement hooks ----
  void HandleActorMoved();
  void TrailFlame(Cell* trailCell, bool checkForExplosion);
  void CheckWelkoEnteredCell();

  // ---- Attacks (the hero is their only target) ----
  void PlayAttackSound();
  void DoBasicAttack(Cell* targetCell);
  void DoBruteAttack(Cell* targetCell);
  void DoFoxyAttack(Cell* targetCell);
  void DoTroggleEndAttack();
  // Also thrown by the Snowball spell.
  static void ThrowSnowball(Cell* origin, Cell* target);

  // ---- Push rules (handed to the push rules the actor was made with) ----
  void Move(HexPoint newPoint);
  void StartBounce(Cell* startCell, HexPoint dir, float delay, int numCells);
  // After `delay` seconds (hosted by the actor's cell): a heavy actor on ice over water breaks it.
  void CheckIceFall(float delay);
  void CheckIceFall();
  // A ground actor (a frozen flyer included) over water or a hole falls in.
  void CheckFlyFall(float delay);
  void MoveAndSplash(HexPoint splashPoint, float delay);
  void DestroyAndScore();

  // ---- The monsters' turn: move choice (EnemyMoves.cpp) and each kind's rule (Behaviours.cpp) ----
  // Rebuilds validMoves: the neighbours a monster could step to, and the hero's cell.
  void CacheEnemyMoves();
  // One monster's whole move of the enemy turn.
  void DoEnemyMove();
  // Reckons the hero's walking distances into the tiles, as the ground chooser needs them.
  static void ReckonGround();
  void DoRatMove();
  void DoBruteMove();
  void DoFoxyMove();
  void DoSlimeMove();
  void DoTricksterMove();
  void DoTroggleMove();
  void DoCurseKidMove();
  void DoVargasMove();
  // One step of a bat's two; the enemy turn stays paused until the bat's move ends.
  void DoBatMove();
  void DoLichMove();
  void DoSquidMove();
  void DoWaterSquidMove();
  // ---- end of the monsters' turn ----

  // ---- Drawing order ----
  void CacheSortingOrders() override;
  void ResetSortingOrders() override;
  Object* GetSceneObject() const { return object(); }
  BoxCollider2D* GetCollider() const { return nullptr; }
  // The body's drawing order (0 without a body sprite).
  int BodySortingOrder() const;

  void OnDestroy() override;

 private:
  std::optional<ActorDeps> deps_;

  // An actor not made by CreateActor has nobody to call: a programming error, stopped here.
  [[noreturn]] void MissingDeps() const;

  void SpawnZs();
  // Shows an animation strip as the body's first frame, for a frozen look.
  void ShowBodySprite(const std::string& spriteName);
};
