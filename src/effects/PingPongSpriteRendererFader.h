#pragma once
// Fades a sprite's colour to another and back forever while active.
#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Math.h"
#include "platform/SpriteRenderer.h"
#include "platform/Tween.h"

class PingPongSpriteRendererFader : public Component {
 public:
  Ref<SpriteRenderer> spriteRenderer;
  Color startColor = Color::White();
  Color endColor = Color::White();
  float duration = 1;
  TweenPtr tween;

  void OnEnable() override;
  void OnDisable() override;
};
