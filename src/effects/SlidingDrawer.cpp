/*
 * Toggles a panel between its starting local position and slideLocalPos, turning an arrow to
 * match. Start and OnEnable both try to bind the click, and clickBound_ lets just one binding
 * through, so one click does not toggle twice.
 */
#include "effects/SlidingDrawer.h"

void SlidingDrawer::Start() {
  startLocalPos = transform().localPosition;
  BindClick();
}

void SlidingDrawer::OnEnable() { BindClick(); }

void SlidingDrawer::BindClick() {
  if (!uiItem) uiItem = object()->GetComponent<UiItem>();
  UiItem* item = uiItem.Get();
  // Clicks cannot be unbound one by one, so bind once rather than on every activation.
  if (!item || clickBound_) return;
  clickBound_ = true;
  Ref<SlidingDrawer> self(this);
  item->AddClick([self] {
    if (SlidingDrawer* d = self.Get()) d->Toggle();
  });
}

void SlidingDrawer::Toggle() {
  extended = !extended;
  // Finish a slide still running, so that two tweens do not drive the same position.
  if (slideTween && slideTween->IsActive()) slideTween->Complete();
  slideTween = Tweens::MoveLocal(transform(), extended ? slideLocalPos : startLocalPos, 0.3f);
  if (Object* arrow = arrowTransform.Get()) arrow->transform.localEulerAngles = Vec3{0, 0, extended ? 180.f : 0.f};
}
