#pragma once
// Everything fixed per kind of actor. Behaviour that differs per kind lives with the monsters;
// where a kind's sprites sit on screen is ActorLook's.
#include <string>

#include "rules/ActorType.h"

class ActorDef {
 public:
  // An actor sees its own cell and every cell this many steps away.
  static constexpr int VISION_RANGE = 2;
  // Shown until the actor's animation puts its first frame over it.
  static constexpr const char* PLACEHOLDER_SPRITE = "tenvane";
  static constexpr const char* REFERENCE_SPRITE = "PointyHexRef";
  static constexpr int DEFAULT_TICKS_PER_FRAME = 7;
  static constexpr int DEFAULT_TURN_ORDER = 400;

  static constexpr const char* HEAVY_NOTE =
      "\n\nHEAVY: Heavy monsters can't be bumped unless they're on a FLOE or a VORTEX, or with spells.";
  static constexpr const char* FLYING_NOTE =
      "\n\nFLYING: Flying monsters cannot be bumped into the water unless frozen, but they will be "
      "killed instantly if knocked into a VORTEX";

  static bool IsPlayerUnit(ActorType type);
  // Every kind but the hero and the pillar; the reference marker counts as an enemy.
  static bool IsEnemy(ActorType type);
  // By kind only: a frozen actor is heavy too, but that is the actor's business.
  static bool IsHeavy(ActorType type);
  // By kind only: a frozen actor does not fly.
  static bool IsFlying(ActorType type);
  static bool HasShadow(ActorType type);

  static std::string GetDefaultActorAnimName(ActorType type);
  // Animation speed in sixtieths of a second per frame.
  static int GetAnimTicksPerFrame(ActorType type);
  // Lower acts earlier in the monsters' turn.
  static int GetMonsterTurnOrderPriority(ActorType type, int distance);
  static std::string GetInitialSpriteName(ActorType type);

  static std::string GetFrozenVisualName(ActorType type);
  static std::string GetFrozenCrackedVisualName(ActorType type);

  // "Kissy Rat", "Lord Vargas".
  static std::string GetActorName(ActorType type);
  static std::string GetActorDescSimple(ActorType type);
  static std::string GetActorDesc(ActorType type);
};
