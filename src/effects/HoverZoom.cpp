/*
 * Keeps one paused scale tween between a rest size and a larger one, and plays it forwards or
 * backwards when the hover state changes. Start remembers the object's scale, and Init rebuilds
 * the tween from it.
 */
#include "effects/HoverZoom.h"

#include "platform/Object.h"

void HoverZoom::Start() {
  if (!uiItem) uiItem = object()->GetComponent<UiItem>();
  if (!myCollider) myCollider = object()->GetComponent<Collider2D>();
  startScale = transform().localScale;
  Init(1);
}

void HoverZoom::Init(float adjustedStartScale) {
  if (zoomTween) zoomTween->Kill();
  // A remembered scale of 1 with an adjustment of 0.5 rests at 0.5 and, at the default factor 1.2,
  // zooms to 0.6. Repeated calls don't compound.
  Vec3 rest = startScale * adjustedStartScale;
  transform().localScale = rest;
  zoomedInScale = rest * scaleFactor;
  if (twoD) zoomedInScale.z = rest.z;
  zoomTween = Tweens::Scale(transform(), zoomedInScale, scaleDuration);
  zoomTween->SetEase(ease).SetAutoKill(false);
  zoomTween->Pause();
  isHovered = false;
}

void HoverZoom::Update() {
  if (!hoverEventsEnabled || !zoomTween) return;
  UiItem* item = uiItem.Get();
  bool hovered = item && (item->IsHovered() || item->IsHeld());
  // Acts only on a change, so the tween isn't restarted every frame.
  if (hovered == isHovered) return;
  isHovered = hovered;
  if (hovered) {
    zoomTween->SetSpeed(fasterHoverIn ? 4.f : 1.f);
    zoomTween->PlayForward();
  } else {
    zoomTween->SetSpeed(1);
    zoomTween->PlayBackwards();
  }
}

void HoverZoom::SetHoverEventsEnabled(bool enabled) {
  if (Collider2D* c = myCollider.Get()) c->SetEnabled(enabled);
  hoverEventsEnabled = enabled;
  // Update stops reacting while events are off, so the shrink back has to start here.
  if (!enabled && zoomTween) {
    isHovered = false;
    zoomTween->SetSpeed(1);
    zoomTween->PlayBackwards();
  }
}

void HoverZoom::OnDestroy() {
  // Not auto-killed, so it would otherwise stay registered after its object is gone.
  if (zoomTween) zoomTween->Kill();
}
