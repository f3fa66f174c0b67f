#pragma once
// The standard easing curves. Every curve maps 0 to 0 and 1 to 1.
enum class Ease {
  Linear,
  InSine, OutSine, InOutSine,
  InQuad, OutQuad, InOutQuad,
  InCubic, OutCubic, InOutCubic,
  InQuart, OutQuart, InOutQuart,
  InQuint, OutQuint, InOutQuint,
  InExpo, OutExpo, InOutExpo,
  InCirc, OutCirc, InOutCirc,
  InElastic, OutElastic, InOutElastic,
  InBack, OutBack, InOutBack,
  InBounce, OutBounce, InOutBounce,
};

// The curve used when a tween sets none.
constexpr Ease kDefaultEase = Ease::OutQuad;

float EaseValue(Ease ease, float t);
const char* EaseName(Ease ease);
