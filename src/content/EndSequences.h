#pragma once
// The match's end sequences, played on the scene's victory and defeat screens.
#include <string>

#include "core/MatchEndings.h"
#include "platform/Component.h"
#include "platform/Handle.h"

class DefeatScreen;
class VictoryScreen;

class EndSequences : public Component, public MatchEndings {
 public:
  Ref<VictoryScreen> victory;
  Ref<DefeatScreen> defeat;

  void VictorySequence() override;
  void DefeatSequence() override;
  void ShowMatchNote(const std::string& text) override;
  // Nothing of its own runs in a frame.
  int64_t QuietFrames(float, float) const override { return QUIET_FOREVER; }
};
