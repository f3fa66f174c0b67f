#pragma once
// The "Actor" template: the scene object every actor is made from.
class ActorTemplates {
 public:
  // Sprites the template shows under and over every actor.
  static constexpr const char* SHADOW_SPRITE = "actor_shadow";
  static constexpr const char* SMOKEY_FLAVOR_SPRITE = "smokey_flavor";

  static void Register();
};
