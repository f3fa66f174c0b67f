/*
 * Answers which colliders lie under a world point. Each shape moves the point into its own local
 * space and tests it there, so the object's transform needs no separate handling. The Physics2D
 * queries filter candidates cheaply before the shape test, then order the hits for picking.
 */
#include "platform/Collider2D.h"

#include <algorithm>

#include "platform/Camera.h"
#include "platform/Engine.h"
#include "platform/Object.h"

namespace {
Vec2 ToLocal(const Component& c, Vec2 world, Vec2 offset) {
  Vec3 l = c.transform().InverseTransformPoint({world.x, world.y, c.transform().position().z});
  return {l.x - offset.x, l.y - offset.y};
}
}  // namespace

bool BoxCollider2D::OverlapPoint(Vec2 world) const {
  Vec2 l = ToLocal(*this, world, offset);
  return std::fabs(l.x) <= size.x / 2 && std::fabs(l.y) <= size.y / 2;
}

bool CircleCollider2D::OverlapPoint(Vec2 world) const {
  Vec2 l = ToLocal(*this, world, offset);
  return l.x * l.x + l.y * l.y <= radius * radius;
}

bool PolygonCollider2D::OverlapPoint(Vec2 world) const {
  Vec2 p = ToLocal(*this, world, offset);
  bool inside = false;
  // The previous corner starts as the last one, closing the outline. With no points the loop never
  // runs and the result is false.
  for (size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
    const Vec2& a = points[i];
    const Vec2& b = points[j];
    // Each edge crossed to the right of the point flips the result, so an odd count means inside.
    // The first test also rejects horizontal edges, which keeps the division from being by zero.
    if (((a.y > p.y) != (b.y > p.y)) && (p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x)) inside = !inside;
  }
  return inside;
}

namespace Physics2D {
std::vector<Collider2D*> OverlapPointAll(Vec2 world, uint32_t layerMask, uint32_t withKind) {
  std::vector<Collider2D*> hits;
  for (Component* k : Engine::Get().Registered(ComponentKind::Collider)) {
    // The registry holds null entries where components were destroyed, until the engine sweeps
    // them.
    if (!k || k->IsDestroyed() || !k->enabled() || !k->object()->activeInHierarchy()) continue;
    auto* c = static_cast<Collider2D*>(k);
    if (!(layerMask & Camera::LayerBit(c->object()->layer))) continue;
    if (withKind && !c->object()->FirstOfKind(withKind)) continue;
    if (c->OverlapPoint(world)) hits.push_back(c);
  }
  // Reversing before the stable sort puts later entries first on ties: A, B, C with depths 1, 2, 1
  // become B, C, A.
  std::reverse(hits.begin(), hits.end());
  std::stable_sort(hits.begin(), hits.end(), [](Collider2D* a, Collider2D* b) { return a->PickDepth() > b->PickDepth(); });
  return hits;
}

std::vector<Collider2D*> OverlapPointAmong(const std::vector<Collider2D*>& colliders, Vec2 world, uint32_t layerMask) {
  std::vector<Collider2D*> hits;
  for (Collider2D* c : colliders)
    if (c->isActiveAndEnabled() && (layerMask & Camera::LayerBit(c->object()->layer)) && c->OverlapPoint(world))
      hits.push_back(c);
  std::reverse(hits.begin(), hits.end());
  std::stable_sort(hits.begin(), hits.end(), [](Collider2D* a, Collider2D* b) { return a->PickDepth() > b->PickDepth(); });
  return hits;
}

Collider2D* OverlapPoint(Vec2 world, uint32_t layerMask) {
  auto hits = OverlapPointAll(world, layerMask);
  return hits.empty() ? nullptr : hits.front();
}
}  // namespace Physics2D
