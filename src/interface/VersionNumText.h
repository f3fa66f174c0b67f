#pragma once
// Shows the game's version in brackets.
#include "platform/Component.h"
#include "platform/Handle.h"

class TextLabel;

class VersionNumText : public Component {
 public:
  Ref<TextLabel> text;

  void Start() override;
};
