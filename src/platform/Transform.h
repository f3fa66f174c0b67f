#pragma once
// Position, rotation (Euler degrees; only z turns a 2D picture) and scale of a scene object,
// relative to its parent.
#include <string_view>
#include <vector>

#include "platform/Math.h"

class Object;

class Transform {
 public:
  Vec3 localPosition;
  Vec3 localEulerAngles;
  Vec3 localScale{1, 1, 1};

  Object* object() const { return object_; }
  Transform* parent() const { return parent_; }
  const std::vector<Transform*>& children() const { return children_; }
  int ChildCount() const { return int(children_.size()); }
  Transform* GetChild(int i) const { return children_.at(i); }
  int GetSiblingIndex() const;
  void SetAsLastSibling();

  // Re-parents; with worldPositionStays the world position is kept (rotation and scale are not
  // compensated beyond position).
  void SetParent(Transform* newParent, bool worldPositionStays = true);

  Vec3 position() const;
  void SetPosition(Vec3 world);
  float WorldRotationZ() const;
  Vec3 lossyScale() const;
  Vec3 TransformPoint(Vec3 local) const;
  Vec3 InverseTransformPoint(Vec3 world) const;

  Transform* Find(const std::string_view name) const;

 private:
  friend class Object;
  friend class Engine;
  Object* object_ = nullptr;
  Transform* parent_ = nullptr;
  std::vector<Transform*> children_;
};
