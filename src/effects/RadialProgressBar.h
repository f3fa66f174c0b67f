#pragma once
// A radially filled progress image: full at fullValue, optionally hidden while full.
#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Object.h"
#include "platform/SpriteRenderer.h"

class RadialProgressBar : public Component {
 public:
  Ref<Object> visualObject;
  Ref<SpriteRenderer> radialProgressFill;
  float fullValue = 1;
  float currentValue = 1;
  bool hideIfFull = true;
  // The filled fraction, 0..1, for whoever draws the radial fill.
  float fillAmount = 1;

  void Init(float newFullValue, bool newHideIfFull);
  void AdjustBarValue(float amount) { SetBarValue(currentValue + amount); }
  void SetBarValue(float value);
  void Reset() { SetBarValue(fullValue); }
  bool IsFull() const { return currentValue >= fullValue; }
  bool IsEmpty() const { return currentValue < 0; }

 private:
  void Redraw();
};
