#pragma once
// Keeps an interface object at a fixed offset from a point of the screen's edge, so the menus
// fit 16:9, 4:3 and any resized window: anchor (−1, 1) is the top-left corner, (0, 0) the
// centre. A stretched object is scaled to cover the whole screen instead. The screen's edges are
// where the interface scale puts them.
#include "platform/Component.h"
#include "platform/Math.h"

class ScreenEdgeAnchor : public Component {
 public:
  Vec2 anchor;
  Vec2 offset;
  bool stretch = false;
  // The size in world units of the stretched picture at scale 1.
  float stretchUnits = 16;
  // Stretched over the whole screen whatever its parents are scaled to (one in a screen that is
  // fitted to the screen), rather than growing and shrinking with them (one in a popup).
  bool unscaled = false;

  void Start() override { LateUpdate(); }
  void LateUpdate() override;
  // Never holds the fast-forward up; it still steps every frame.
  int64_t QuietFrames(float, float) const override;
};
