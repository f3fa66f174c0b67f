#include "interface/ScreenProgressBar.h"

#include <algorithm>

#include "platform/Object.h"

void ScreenProgressBar::SetValue(float v) {
  value_ = std::clamp(v, 0.f, 1.f);
  Object* f = fill.Get();
  if (!f || fillUnits <= 0) return;
  float filled = width * value_;
  f->transform.localScale = {filled / fillUnits, height / fillUnits, 1};
  f->transform.localPosition = {-width / 2 + filled / 2, 0, f->transform.localPosition.z};
  // An empty bar shows nothing rather than a sliver.
  f->SetActive(value_ > 0);
}
