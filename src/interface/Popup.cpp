/*
 * A popup is dragged by comparing the mouse with its position in the frame before, both in
 * interface world space, and then clamping the panel to its limits. Folding toggles only the
 * handle's object, so the popup itself stays active and can be unfolded.
 */
#include "interface/Popup.h"

#include <algorithm>

#include "foundation/Helpers.h"
#include "interface/PopupManager.h"
#include "platform/Camera.h"
#include "platform/Engine.h"
#include "platform/Input.h"
#include "platform/Object.h"
#include "platform/TextLabel.h"
#include "platform/UiItem.h"

namespace {
Vec3 MouseInUiWorld() {
  Vec2 m = Engine::Get().input().mousePosition();
  Camera* ui = Helpers::uiCamera();
  return ui ? ui->ScreenToWorldPoint({m.x, m.y, 0}) : Vec3{m.x, m.y, 0};
}
}  // namespace

void Popup::Init() {
  if (PopupManager* manager = PopupManager::GetPrivateInstance())
    if (Object* blocker = manager->popupBlocker.Get()) blocker->SetActive(true);
}

void Popup::Awake() {
  // Bound once; it acts only while the popup is active, which is when the button can be pressed.
  if (UiItem* button = showHideButton.Get(); button && !showHideBound_) {
    showHideBound_ = true;
    Ref<Popup> self(this);
    button->AddClick([self] {
      if (self && self->isActiveAndEnabled()) self->ShowHideClicked();
    });
  }
}

void Popup::DragStep() {
  UiItem* handle = dragUiItem.Get();
  if (!draggable || !handle) return;
  Input& in = Engine::Get().input();
  // The press sets the starting point, so the panel doesn't jump by the distance from the last
  // drag.
  if (in.GetMouseButtonDown(0)) lastMousePos = MouseInUiWorld();
  if (!in.GetMouseButton(0)) return;
  UiItem* held = Helpers::HeldUiItem();
  // The show/hide button also works as a grip; holding anything else moves nothing.
  if (!held || (held != handle && held != showHideButton.Get())) return;
  Vec3 mouse = MouseInUiWorld();
  transform().localPosition = transform().localPosition + (mouse - lastMousePos);
  KeepOnScreen();
  // The mouse position is kept even when the clamp stopped the panel: at x = -72, moving 10 right
  // changes nothing, and 10 back left puts it at -82.
  lastMousePos = mouse;
}

void Popup::KeepOnScreen() {
  Vec3 p = transform().localPosition;
  p.x = std::clamp(p.x, MIN_X, MAX_X);
  p.y = std::clamp(p.y, MIN_Y, MAX_Y);
  transform().localPosition = p;
}

void Popup::ShowHideClicked() {
  UiItem* handle = dragUiItem.Get();
  if (!handle) return;
  Object* part = handle->object();
  part->SetActive(!part->activeSelf());
  // The label names what the next click will do, not the present state.
  if (TextLabel* label = showHideButtonText.Get()) label->SetText(part->activeSelf() ? "Hide" : "Show");
}
