#pragma once
// A vortex, a fire or an ice floe lying on a cell, and the player turns it has left.
#include "rules/EffectType.h"

struct CellEffect {
  // Ice melts after this many player turns.
  static constexpr int ICE_DURATION = 10;

  EffectType type = EffectType::None;
  // Turns left; -1 never runs out.
  int turns = -1;

  static CellEffect Of(EffectType type) { return {type, type == EffectType::Ice ? ICE_DURATION : -1}; }
  // One player turn has passed: the turns left, or -1 for a permanent effect.
  int TurnPassed() { return turns == -1 ? -1 : --turns; }
};
