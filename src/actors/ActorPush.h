#pragma once
// What happens to a shoved actor: it glides to another cell, flies a bounce of two cells and
// lands, drowns where it falls into water, or is destroyed and scored where it stands. The
// actor's own Move, StartBounce, MoveAndSplash and DestroyAndScore reach these through the
// push rules it was handed (BoardPushRules in the game).
#include "platform/hex/HexPoint.h"

class Actor;
class Cell;
class Component;
struct ActorDeps;
namespace rules {
struct TakeOff;
struct Land;
struct Splash;
struct HeroRespawn;
}  // namespace rules

class ActorPush {
 public:
  // Heights and times of a bounce and a drowning.
  static constexpr float BOUNCE_ARC_HEIGHT = 4;
  static constexpr float MOVE_TIME = 0.1f;
  static constexpr float SPLASH_SLIDE_TIME = 0.2f;
  static constexpr float RESPAWN_DELAY = 0.21f;
  static constexpr float BOUNCE_CAMERA_TIME = 0.3f;
  static constexpr float SPLASH_LIFT = 0.4f;
  static constexpr float SCORE_RISE = 2;
  static constexpr float SCORE_RISE_TIME = 1;
  static constexpr float EFFECT_SCALE = 8;
  static constexpr float SCORE_SCALE = 7.5f;
  static constexpr int SPLASH_TICKS = 3;
  static constexpr int SCORE_TICKS = 4;
  static constexpr int SPLASH_ORDER = 120;
  static constexpr int SCORE_ORDER = 400;

  // Nothing unless the board's cell at newPoint is available.
  static void Move(Actor& a, HexPoint newPoint);
  static void Move(Actor& a, Cell* oldCell, Cell* newCell);
  static void StartBounce(Actor& a, Cell* startCell, HexPoint dir, float delay, int numCells);
  static void ExecuteBounce(Actor& a, Cell* origin, HexPoint dir, int numCells);
  static void BounceAnim(Actor& a, HexPoint dest, float duration);
  // The end of one bounce flight at dest: settle, burn, drown, squash or bounce on.
  static void Land(Actor& a, HexPoint dest, HexPoint dir);
  static void MoveAndSplash(Actor& a, HexPoint splashPoint, float delay);
  static void DestroyAndScore(Actor& a);

  // ---- The later steps of a flight and a drowning, run by the match's timeline ----
  // A flight's step whose actor is gone or switched off, or which finds nothing to go on from,
  // ends the flight and lets go of the monsters' turn it held.
  static void RunStep(Component& host, const rules::TakeOff& step);
  static void RunStep(Component& host, const rules::Land& step);
  static void RunStep(Component& host, const rules::Splash& step);
  static void RunStep(Component& host, const rules::HeroRespawn& step);
  // What a later step of an actor calls outside the rules: the actor's own links while it lives,
  // else those of the board or cell that hosted the step (which handed the actor its links), else
  // none.
  static const ActorDeps* LinksFor(Component& host, int actorId);
};
