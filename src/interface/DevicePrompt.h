#pragma once
// A label that names a key, or the game controller's button for the same thing while the
// controller is the last thing used ("Esc" / "Start").
#include <string>

#include "platform/Component.h"
#include "platform/Handle.h"

class TextLabel;

class DevicePrompt : public Component {
 public:
  Ref<TextLabel> label;
  std::string keyText;
  std::string padText;

  void Start() override { LateUpdate(); }
  void LateUpdate() override;
  // Steps only when the last device used changed since it last showed.
  int64_t QuietFrames(float dt, float unscaledDt) const override;

 private:
  int shownForPad_ = -1;
};
