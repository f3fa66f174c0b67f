#pragma once
// A vortex, a fire or an ice floe lying on a cell, created from the "Effect" template as a child
// of its cell.
#include "board/EffectType.h"
#include "platform/Component.h"
#include "platform/Handle.h"

class SimpleAnimator;
class SpriteRenderer;

class Effect : public Component {
 public:
  // Ice melts after this many player turns.
  static constexpr int ICE_DURATION = 10;

  EffectType effectType = EffectType::None;
  Ref<SimpleAnimator> simpleAnimator;
  // Turns left; -1 never runs out.
  int effectTurns = -1;

  void Init(EffectType type);
  // One player turn has passed: the turns left, or -1 for a permanent effect.
  int TurnPassed();
  // The sprite the animator draws on (none without an animator).
  SpriteRenderer* Sprite() const;
};
