#include "platform/SpriteRenderer.h"

#include <cmath>

#include "platform/Object.h"

Bounds SpriteRenderer::WorldBounds() const {
  const Sprite* shown = sprite;
  if (!shown) return Bounds{transform().position(), {}};
  Vec3 s = transform().lossyScale();
  float w = shown->WidthUnits() * std::fabs(s.x), h = shown->HeightUnits() * std::fabs(s.y);
  Vec3 p = transform().position();
  // The pivot sits at the transform; the box centre is offset from it.
  Vec3 c{p.x + (0.5f - shown->pivot.x) * w, p.y + (0.5f - shown->pivot.y) * h, p.z};
  return Bounds{c, {w, h, 0}};
}
