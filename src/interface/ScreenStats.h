#pragma once
// The statistics screen: the ranked record, the daily island's scores, and the reset of all
// saved data.
#include <string>

#include "platform/Component.h"
#include "platform/Handle.h"

class TextLabel;

class ScreenStats : public Component {
 public:
  Ref<TextLabel> statsText;
  Ref<TextLabel> dailyText;

  void OnEnable() override;
  void HandleResetClicked();
  void ResetSave();

  // The ranked record as the screen shows it.
  static std::string StatsLines();
  // The daily island of `today` (its date and best score) and the best daily score ever.
  static std::string DailyLines(const std::string& today);
};
