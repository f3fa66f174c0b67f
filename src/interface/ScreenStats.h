#pragma once
// The statistics screen: the ranked record, and the reset of all saved data.
#include <string>

#include "platform/Component.h"
#include "platform/Handle.h"

class TextLabel;

class ScreenStats : public Component {
 public:
  Ref<TextLabel> statsText;

  void OnEnable() override;
  void HandleResetClicked();
  void ResetSave();

  // The ranked record as the screen shows it.
  static std::string StatsLines();
};
