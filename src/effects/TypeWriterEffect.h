#pragma once
// Reveals a label's text one character every 0.03 seconds.
#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/TextLabel.h"
#include "platform/Tween.h"

class TypeWriterEffect : public Component {
 public:
  static constexpr float CHARACTER_DELAY = 0.03f;

  Ref<TextLabel> textLabel;
  int totalCharacters = 0;
  SequencePtr sequence;
  int counter = 0;

  void Awake() override;
  // Starts the reveal from the first character, stopping one still running.
  void PlayText();
};
