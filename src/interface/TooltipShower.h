#pragma once
// Shows a tooltip over an interface item once the pointer has rested on it for a moment. One
// tooltip exists at a time across all showers.
#include <string>

#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Math.h"

class Camera;
class TooltipObject;
class UiItem;

enum class TooltipType : int32_t {
  None = 0,
};

class TooltipShower : public Component {
 public:
  // The one tooltip shown across all showers, kept by the live Session.
  struct Shown {
    Ref<TooltipObject> currentTooltip;
    int currentShownId = -1;
    float currentHoverDuration = 0;
    int nextShowerId = 0;
  };
  static Shown& shown();
  static constexpr float DELAY_EPSILON = 1e-4f;

  TooltipType tooltipType = TooltipType::None;
  Ref<UiItem> hoverUiItem;
  float hoverDelay = 0.3f;
  int mThisTooltipId = -1;
  std::string textToShow;
  std::string templateName = "TooltipObject";
  Ref<Camera> uiCamera;

  void HandleHoverOver();
  void HandleHoverOut();
  static void DestroyCurrentTooltip();
  // A zero position places the tooltip at the pointer.
  virtual TooltipObject* ShowTooltip(Vec3 worldPos);
  void UpdatePositionFromWorldPoint(Vec3 worldPos);
  void UpdatePositionFromMouse();
  void NudgeBasedOnScreenSide();
  bool IsShowingTooltip() const { return mThisTooltipId == shown().currentShownId; }

  void OnEnable() override;
  void Update() override;
  void LateUpdate() override;

 private:
  bool wasHovered_ = false;
};
