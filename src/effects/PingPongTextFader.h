#pragma once
// Fades a label's colour to another and back forever while active.
#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Math.h"
#include "platform/TextLabel.h"
#include "platform/Tween.h"

class PingPongTextFader : public Component {
 public:
  Ref<TextLabel> textLabel;
  Color startColor = Color::White();
  Color endColor = Color::White();
  float duration = 1;
  TweenPtr tween;

  void OnEnable() override;
  void OnDisable() override;
};
