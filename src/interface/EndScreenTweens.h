#pragma once
// The fades the victory and defeat screens share: a picture's alpha rising in a fixed colour, and
// the OK button fading in and turning clickable once fully shown.
#include "platform/Handle.h"
#include "platform/Math.h"
#include "platform/Tween.h"

class Button;
class Object;
class SpriteRenderer;

class EndScreenTweens {
 public:
  static constexpr Color CLEAR_WHITE{1, 1, 1, 0};
  // Colours the picture `rgb` with an alpha from 0 to `alpha` over `seconds`; dies with `link`.
  static TweenPtr FadeIn(Ref<SpriteRenderer> picture, Color rgb, float alpha, float seconds, Object* link);
  // Fades the button's picture from clear to white, then lets it be clicked.
  static TweenPtr RevealButton(Button* button, float seconds, Object* link);
};
