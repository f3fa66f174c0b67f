#pragma once
// The reminder text: a short line of text that floats up and fades, one at a time unless asked.
#include <string>

#include "platform/Handle.h"
#include "platform/Math.h"

class TextLabel;

class ReminderText {
 public:
  // A zero origin means 7 units below the interface camera; a clear colour keeps the label's own.
  static TextLabel* ShowReminderText(const std::string& text, float scale = 1, Vec3 origin = {},
                                     Color textColor = Color::Clear(), bool uiText = true, bool destroyOld = true);

 private:
  struct State {
    Ref<TextLabel> currentReminderText;
  };
  static State& Shown();
};
