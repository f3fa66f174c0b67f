#include "platform/SpriteRenderer.h"

#include <cmath>

#include "platform/Object.h"

Bounds SpriteRenderer::WorldBounds() const {
  if (!sprite) return Bounds{transform().position(), {}};
  Vec3 s = transform().lossyScale();
  float w = sprite->WidthUnits() * std::fabs(s.x), h = sprite->HeightUnits() * std::fabs(s.y);
  Vec3 p = transform().position();
  // The pivot sits at the transform; the box centre is offset from it.
  Vec3 c{p.x + (0.5f - sprite->pivot.x) * w, p.y + (0.5f - sprite->pivot.y) * h, p.z};
  return Bounds{c, {w, h, 0}};
}
