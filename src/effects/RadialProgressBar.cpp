/*
 * Turns a current value into a filled fraction and shows or hides the visual to match.
 */
#include "effects/RadialProgressBar.h"

#include <algorithm>

void RadialProgressBar::Init(float newFullValue, bool newHideIfFull) {
  fullValue = currentValue = newFullValue;
  hideIfFull = newHideIfFull;
  Redraw();
}

void RadialProgressBar::SetBarValue(float value) {
  currentValue = value;
  Redraw();
}

void RadialProgressBar::Redraw() {
  // 5 of 20 gives 0.25; a full value of 0 gives an empty fill, not a division by zero.
  fillAmount = fullValue != 0 ? std::clamp(currentValue / fullValue, 0.f, 1.f) : 0.f;
  if (Object* visual = visualObject.Get()) visual->SetActive(!(hideIfFull && IsFull()));
}
