#include "interface/TooltipObject.h"

#include <cmath>

#include "platform/Object.h"
#include "platform/SpriteRenderer.h"
#include "platform/UiItem.h"

void TooltipObject::Awake() {
  if (width != 0) return;
  if (auto* sprite = object()->GetComponentInChildren<SpriteRenderer>(true)) {
    // Twice the half extents: the full size of the picture.
    Bounds b = sprite->WorldBounds();
    width = int(std::floor(b.size.x));
    height = int(std::floor(b.size.y));
  }
}

void TooltipObject::Update() {
  // The hover-over event of its own item: the moment the pointer comes onto it.
  UiItem* item = uiItem.Get();
  bool hovered = item && item->IsHovered();
  if (hovered && !wasHovered_) HandleHover();
  wasHovered_ = hovered;
}

void TooltipObject::SetDefaultPosition(Vec3 position) {
  defaultPos = position;
  inDefaultPosition = true;
  transform().SetPosition(position);
}

void TooltipObject::HandleHover() {
  bool wasAway = !inDefaultPosition;
  inDefaultPosition = !inDefaultPosition;
  if (wasAway) {
    transform().SetPosition(defaultPos);
    return;
  }
  float step = 2.f * float(width);
  transform().SetPosition(defaultPos + Vec3{onLeftSide ? step : -step, 0, 0});
}
