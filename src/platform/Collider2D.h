#pragma once
// 2D shapes for point queries (what is under the pointer). A box also has a depth: of two boxes
// under the same point, the deeper one is picked first (it reaches further toward the camera).
#include <cstdint>
#include <vector>

#include "platform/Component.h"
#include "platform/Math.h"

class Collider2D : public Component {
 public:
  using RegistryBase = Collider2D;
  static constexpr uint32_t REGISTRY_KIND = ComponentKind::Collider;
  Collider2D() { AddKind(REGISTRY_KIND); }
  Vec2 offset;
  virtual bool OverlapPoint(Vec2 world) const = 0;
  virtual float PickDepth() const { return 0; }
};

class BoxCollider2D : public Collider2D {
 public:
  Vec3 size{1, 1, 1};
  bool OverlapPoint(Vec2 world) const override;
  float PickDepth() const override { return size.z; }
};

class CircleCollider2D : public Collider2D {
 public:
  float radius = 0.5f;
  bool OverlapPoint(Vec2 world) const override;
};

// A convex or concave polygon in local coordinates (a hex tile's outline).
class PolygonCollider2D : public Collider2D {
 public:
  std::vector<Vec2> points;
  bool OverlapPoint(Vec2 world) const override;
};

namespace Physics2D {
// Colliders of active objects whose layer is in the mask, deepest first, later-made first on ties;
// with a ComponentKind, only those whose object also has a component of that kind.
std::vector<Collider2D*> OverlapPointAll(Vec2 world, uint32_t layerMask = 0xffffffffu, uint32_t withKind = 0);
Collider2D* OverlapPoint(Vec2 world, uint32_t layerMask = 0xffffffffu);
// The same query over a given list of live colliders (in creation order).
std::vector<Collider2D*> OverlapPointAmong(const std::vector<Collider2D*>& colliders, Vec2 world,
                                           uint32_t layerMask = 0xffffffffu);
}  // namespace Physics2D
