/*
 * Converts points between a transform's local space and the world by walking the parent chain, and
 * keeps parent and child lists in step. On the way up each level scales a point, turns it about z
 * and then moves it; the inverse starts at the root and undoes these steps in reverse order. World
 * values are computed on each call and not cached.
 */
#include "platform/Transform.h"

#include <algorithm>
#include <string_view>

#include "platform/Engine.h"
#include "platform/Object.h"

namespace {
Vec3 RotateZ(Vec3 p, float degrees) {
  if (degrees == 0) return p;
  float r = degrees * kPi / 180.f;
  float c = std::cos(r), s = std::sin(r);
  // (1, 0) turned by 90 degrees becomes about (0, 1).
  return {p.x * c - p.y * s, p.x * s + p.y * c, p.z};
}
}  // namespace

int Transform::GetSiblingIndex() const {
  if (!parent_) return 0;
  auto& c = parent_->children_;
  return int(std::find(c.begin(), c.end(), this) - c.begin());
}

void Transform::SetAsLastSibling() {
  if (!parent_) return;
  auto& c = parent_->children_;
  c.erase(std::remove(c.begin(), c.end(), this), c.end());
  c.push_back(this);
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
  if (newParent == parent_) return;
  for (Transform* p = newParent; p; p = p->parent_)
    if (p == this) return;  // never make a loop
  // The world position and active state must be read while the old parent is still linked, since
  // both can change with the new one.
  Vec3 world = position();
  bool wasActive = object_->activeInHierarchy();
  if (parent_) {
    auto& c = parent_->children_;
    c.erase(std::remove(c.begin(), c.end(), this), c.end());
  }
  parent_ = newParent;
  if (parent_) parent_->children_.push_back(this);
  if (worldPositionStays) SetPosition(world);
  object_->RefreshActiveInHierarchy();
  if (Engine* e = Engine::Current()) e->NoteSceneChanged();
  object_->HierarchyActivationChanged(wasActive);
}

Vec3 Transform::TransformPoint(Vec3 local) const {
  Vec3 p = localPosition + RotateZ(local.Scaled(localScale), localEulerAngles.z);
  return parent_ ? parent_->TransformPoint(p) : p;
}

Vec3 Transform::InverseTransformPoint(Vec3 world) const {
  Vec3 p = parent_ ? parent_->InverseTransformPoint(world) : world;
  p = RotateZ(p - localPosition, -localEulerAngles.z);
  // A scale nearer zero than 1e-9 is replaced by 1e-9, so a flattened axis never divides by zero.
  auto safe = [](float v) { return std::fabs(v) < 1e-9f ? 1e-9f : v; };
  return {p.x / safe(localScale.x), p.y / safe(localScale.y), p.z / safe(localScale.z)};
}

Vec3 Transform::position() const { return parent_ ? parent_->TransformPoint(localPosition) : localPosition; }

void Transform::SetPosition(Vec3 world) {
  localPosition = parent_ ? parent_->InverseTransformPoint(world) : world;
}

float Transform::WorldRotationZ() const {
  return localEulerAngles.z + (parent_ ? parent_->WorldRotationZ() : 0.f);
}

Vec3 Transform::lossyScale() const {
  return parent_ ? localScale.Scaled(parent_->lossyScale()) : localScale;
}

Transform* Transform::Find(const std::string_view name) const {
  for (Transform* c : children_)
    if (c->object_->name == name) return c;
  return nullptr;
}
