/*
 * Caps a popup panel at its design size or the screen's room, whichever is smaller in each
 * direction, then resizes and repositions its registered pieces to match. The work is repeated
 * only when that size changes.
 */
#include "interface/PopupFit.h"

#include <algorithm>

#include "foundation/InterfaceScale.h"
#include "platform/Collider2D.h"
#include "platform/Object.h"
#include "platform/TextLabel.h"

Vec2 PopupFit::Size() const {
  return {std::min(designSize.x, 2 * (InterfaceScale::HalfWidth() - MARGIN)),
          std::min(designSize.y, 2 * (InterfaceScale::HalfHeight() - MARGIN))};
}

void PopupFit::LateUpdate() {
  const Vec2 size = Size();
  if (size.x == shown_.x && size.y == shown_.y) return;
  shown_ = size;
  // With a width of 400 and a border of 8, the x scale becomes 408 / 16 = 25.5.
  for (const Backing& r : rects)
    if (Object* o = r.object.Get()) o->transform.localScale = {(size.x + r.border) / 16.f, (size.y + r.border) / 16.f, 1};
  if (BoxCollider2D* box = clickArea.Get()) box->size = {size.x, size.y, box->size.z};
  for (const Wrap& w : wraps)
    if (TextLabel* l = w.label.Get()) l->wrapWidth = size.x - w.margin;
  for (const Edge& e : edges)
    if (Object* o = e.object.Get()) {
      Vec3 at = o->transform.localPosition;
      // At a height of 200, a distance of 20 gives y = 80 from the top and -80 from the bottom.
      at.y = e.top ? size.y / 2 - e.distance : -size.y / 2 + e.distance;
      o->transform.localPosition = at;
    }
  for (auto& layout : layouts)
    if (layout) layout(size);
}
