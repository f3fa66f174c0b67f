#pragma once
// The picture of a vortex, a fire or an ice floe lying on a cell (the rules' record of it is the
// cell's CellEffect), created from the "Effect" template as a child of its cell.
#include "platform/Component.h"
#include "platform/Handle.h"
#include "rules/EffectType.h"

class SimpleAnimator;
class SpriteRenderer;

class Effect : public Component {
 public:
  EffectType effectType = EffectType::None;
  Ref<SimpleAnimator> simpleAnimator;

  void Init(EffectType type);
  // The sprite the animator draws on (none without an animator).
  SpriteRenderer* Sprite() const;
};
