#pragma once
// Tracks the interface item under the pointer and the pressed one, and delivers clicks. Runs at
// the start of every frame, after the input snapshot.
#include "platform/Handle.h"
#include "platform/Math.h"

class UiItem;
class Camera;

class UiSystem {
 public:
  void Update();
  UiItem* HoveredItem() const;
  UiItem* HeldItem() const;
  // The topmost item under a screen point, asking the cameras from the front.
  UiItem* ItemAt(Vec2 screen) const;
  // Whether the pointer is over an item drawn by an interface camera (so the board should not
  // also take the click).
  bool PointerOverInterface() const { return overInterface_; }

 private:
  Handle hovered_;
  Handle held_;
  bool overInterface_ = false;
};
