#pragma once
// A horizontal bar filled from its left end to a fraction 0..1 of its width.
#include "platform/Component.h"
#include "platform/Handle.h"

class Object;

class ScreenProgressBar : public Component {
 public:
  // The fill: a picture of fillUnits × fillUnits world units, stretched to the filled part.
  Ref<Object> fill;
  float width = 300;
  float height = 24;
  float fillUnits = 16;

  float value() const { return value_; }
  // Clamped to 0..1.
  void SetValue(float v);

 private:
  float value_ = 0;
};
