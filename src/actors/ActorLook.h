#pragma once
// Where each kind of actor is drawn: its scale and the offsets of its body and shadow sprites.
// The kinds' rules and names are ActorDef's.
#include "platform/Math.h"
#include "rules/ActorType.h"

class ActorLook {
 public:
  static constexpr float ACTOR_SCALE = 8;

  static Vec3 GetActorScale(ActorType type);
  static Vec3 GetActorSpriteOffset(ActorType type);
  static Vec3 ShadowOffset(ActorType type);
};
