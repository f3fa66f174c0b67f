#pragma once
// A temporary still sprite (made from the "SpriteEffect" template), with an optional fade and
// one movement.
#include <functional>
#include <string>

#include "effects/SpriteMovement.h"
#include "foundation/Temporary.h"
#include "platform/Component.h"
#include "platform/Ease.h"
#include "platform/Handle.h"
#include "platform/Math.h"
#include "platform/SpriteRenderer.h"

class SpriteEffect : public Component {
 public:
  // The board's width in world units, for rockets (set by the board once it exists).
  static inline std::function<float()> boardWidthSource;

  Ref<SpriteRenderer> spriteRenderer;
  Ref<Temporary> temporary;
  float fadeTime = -1;

  void Awake() override;
  void Init(const std::string& spriteName, Color color, float duration, Vec3 origin, int sortingOrder);
  void DoFade(float fadeTime, Ease ease = Ease::Linear);
  void RandomRotation();
  void DoSpriteMovement(SpriteMovement movement, float duration, Ease ease = Ease::Linear, Vec3 endValue = {});

  static float BoardWidth();
};
