/*
 * Times how long the pointer rests on an item and creates the tooltip when the delay has passed.
 * All showers share one Shown record in the session: the shower whose id is in currentShownId owns
 * both the timer and the tooltip. Update claims or releases that ownership as the pointer comes
 * and goes, and LateUpdate advances the time for the owner alone. A new claim first removes
 * whatever another shower had on screen.
 */
#include "interface/TooltipShower.h"

#include "foundation/Helpers.h"
#include "interface/TooltipObject.h"
#include "platform/Camera.h"
#include "platform/Engine.h"
#include "platform/Input.h"
#include "platform/Object.h"
#include "platform/TextLabel.h"
#include "platform/UiItem.h"
#include "platform/Session.h"

TooltipShower::Shown& TooltipShower::shown() { return Session::Get().State<Shown>(); }

void TooltipShower::OnEnable() {
  // Ids count up from 0 and a new one is taken on every enable, so -1 can stand for no owner.
  mThisTooltipId = shown().nextShowerId++;
  if (!uiCamera) uiCamera = Helpers::uiCamera();
  wasHovered_ = false;
}

void TooltipShower::Update() {
  // Hover-over and hover-out are the moments the pointer comes onto the item and leaves it.
  UiItem* item = hoverUiItem.Get();
  bool hovered = item && item->IsHovered();
  // The pointer is still over this item while its own tooltip covers it.
  if (!hovered && mThisTooltipId == shown().currentShownId)
    if (TooltipObject* t = shown().currentTooltip.Get())
      if (UiItem* own = t->uiItem.Get()) hovered = own->IsHovered();
  if (hovered && !wasHovered_) HandleHoverOver();
  if (!hovered && wasHovered_) HandleHoverOut();
  wasHovered_ = hovered;
}

void TooltipShower::LateUpdate() {
  if (mThisTooltipId != shown().currentShownId) return;
  // The time keeps growing after the tooltip is up and ShowTooltip is called each frame; its check
  // for an existing tooltip prevents a second one.
  shown().currentHoverDuration += Engine::Get().deltaTime();
  // Frame times summed in floats overshoot by a hair: a hover of exactly the delay is not longer.
  if (shown().currentHoverDuration > hoverDelay + DELAY_EPSILON) ShowTooltip(Vec3::Zero());
}

void TooltipShower::HandleHoverOver() {
  // This must come before the claim, because it resets the owner to -1 and the time to 0.
  DestroyCurrentTooltip();
  shown().currentShownId = mThisTooltipId;
}

void TooltipShower::HandleHoverOut() {
  // Another shower may already have claimed the record in this frame; its tooltip must survive
  // this item's hover-out.
  if (mThisTooltipId == shown().currentShownId) DestroyCurrentTooltip();
}

void TooltipShower::DestroyCurrentTooltip() {
  if (TooltipObject* t = shown().currentTooltip.Get()) Object::Destroy(t->object());
  shown().currentHoverDuration = 0;
  shown().currentTooltip.Reset();
  shown().currentShownId = -1;
}

TooltipObject* TooltipShower::ShowTooltip(Vec3 worldPos) {
  if (Helpers::IsGameScene())
    if (Camera* ui = Helpers::uiCamera()) uiCamera = ui;
  // An empty text never creates a tooltip, however long the pointer rests.
  if (!shown().currentTooltip && !textToShow.empty()) {
    auto* tooltip = Helpers::CreateInstance<TooltipObject>(templateName, object());
    if (!tooltip) return nullptr;
    shown().currentTooltip = tooltip;
    if (worldPos != Vec3::Zero())
      UpdatePositionFromWorldPoint(worldPos);
    else
      UpdatePositionFromMouse();
    shown().currentShownId = mThisTooltipId;
    if (TextLabel* t = tooltip->tooltipText.Get()) t->SetText(textToShow);
  }
  return shown().currentTooltip.Get();
}

void TooltipShower::UpdatePositionFromWorldPoint(Vec3 worldPos) {
  TooltipObject* tooltip = shown().currentTooltip.Get();
  if (!tooltip) return;
  tooltip->SetDefaultPosition(Helpers::TranslateFromMainWorldToUiWorld(worldPos));
  NudgeBasedOnScreenSide();
}

void TooltipShower::UpdatePositionFromMouse() {
  TooltipObject* tooltip = shown().currentTooltip.Get();
  Camera* cam = uiCamera.Get();
  if (!tooltip || !cam) return;
  Vec2 m = Engine::Get().input().mousePosition();
  Vec3 p = cam->ScreenToWorldPoint({m.x, m.y, 0});
  // The label belongs on the interface plane, so the depth that came from the camera is dropped.
  p.z = 0;
  tooltip->SetDefaultPosition(p);
  NudgeBasedOnScreenSide();
}

void TooltipShower::NudgeBasedOnScreenSide() {
  TooltipObject* tooltip = shown().currentTooltip.Get();
  Camera* cam = uiCamera.Get();
  if (!tooltip || !cam) return;
  tooltip->onLeftSide = true;
  // Reads the position that SetDefaultPosition has just applied, so the tooltip must be placed
  // first. In the left half it moves right: a width of 100 and an xOffset of 10 shift it by 160.
  // Going through SetDefaultPosition again makes the shifted place the one it returns to after
  // stepping aside.
  if (cam->WorldToViewportPoint(tooltip->transform().position()).x < 0.5f) {
    Vec3 p = tooltip->defaultPos;
    p.x += float(tooltip->width) * 1.5f + tooltip->xOffset;
    tooltip->SetDefaultPosition(p);
  }
}
