#pragma once
// A temporary still sprite (made from the "SpriteEffect" template), with an optional fade and
// one movement.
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
  // How far a rocket flies: well off the screen, eight widths of the 26-cell board of 4-unit cells.
  static constexpr float ROCKET_DISTANCE = 8 * 26 * 4;

  Ref<SpriteRenderer> spriteRenderer;
  Ref<Temporary> temporary;
  float fadeTime = -1;

  void Awake() override;
  void Init(const std::string& spriteName, Color color, float duration, Vec3 origin, int sortingOrder);
  void DoFade(float fadeTime, Ease ease = Ease::Linear);
  void RandomRotation();
  void DoSpriteMovement(SpriteMovement movement, float duration, Ease ease = Ease::Linear, Vec3 endValue = {});
};
