#pragma once
// Tracks the interface item under the pointer and the pressed one, and delivers clicks. Runs at
// the start of every frame, after the input snapshot.
#include "platform/Handle.h"
#include "platform/Math.h"

#include <cstdint>
#include <vector>

class UiItem;
class Camera;
class Collider2D;

class UiSystem {
 public:
  void Update();
  UiItem* HoveredItem() const;
  UiItem* HeldItem() const;
  Handle HoveredHandle() const { return hovered_; }
  // The topmost item under a screen point, asking the cameras from the front.
  UiItem* ItemAt(Vec2 screen) const;
  // Whether the pointer is over an item drawn by an interface camera (so the board should not
  // also take the click).
  bool PointerOverInterface() const { return overInterface_; }

 private:
  // The colliders of interface items, kept until an object or component comes, goes, or is
  // turned on or off.
  const std::vector<Collider2D*>& Candidates() const;

  mutable std::vector<Collider2D*> candidates_;
  mutable uint64_t candidatesVersion_ = ~uint64_t(0);
  Handle hovered_;
  Handle held_;
  bool overInterface_ = false;
};
