/*
 * Rewrites the label's text only when the input device in use changes.
 */
#include "interface/DevicePrompt.h"

#include "platform/Engine.h"
#include "platform/Input.h"
#include "platform/TextLabel.h"

void DevicePrompt::LateUpdate() {
  const bool pad = Engine::Get().input().controllerInUse();
  // The initial -1 matches neither 0 nor 1, so the first call writes.
  if (shownForPad_ == int(pad)) return;
  shownForPad_ = int(pad);
  if (TextLabel* l = label.Get()) l->text = pad ? padText : keyText;
}

int64_t DevicePrompt::QuietFrames(float, float) const {
  return shownForPad_ == int(Engine::Get().input().controllerInUse()) ? QUIET_FOREVER : QUIET_BUT_STEP;
}
