#pragma once
// Fits a popup laid out for a wide screen to the room the interface scale leaves, keeping its
// words and buttons at the full scale: the panel narrows and lowers to the screen, the texts wrap
// to it, the title and the button row keep their distances from its edges, and the template lays
// the rest out for the size (stacking what no longer fits side by side).
#include <functional>
#include <vector>

#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Math.h"

class BoxCollider2D;
class TextLabel;

class PopupFit : public Component {
 public:
  // The room kept free round the panel, in interface units.
  static constexpr float MARGIN = 8;

  // The panel's size as made.
  Vec2 designSize;
  // Rectangles drawn the panel's size plus a border (the edge: 8 units, the back: 0).
  struct Backing {
    Ref<Object> object;
    float border = 0;
  };
  std::vector<Backing> rects;
  Ref<BoxCollider2D> clickArea;
  // Texts that wrap to the panel's width less a margin.
  struct Wrap {
    Ref<TextLabel> label;
    float margin = 80;
  };
  std::vector<Wrap> wraps;
  // Pieces placed a distance from the panel's top or bottom edge.
  struct Edge {
    Ref<Object> object;
    float distance = 0;
    bool top = true;
  };
  std::vector<Edge> edges;
  // The template's own steps for the rest, given the panel's size on the screen.
  std::vector<std::function<void(Vec2 size)>> layouts;

  void Start() override { LateUpdate(); }
  void LateUpdate() override;
  // A few operations a frame; never holds the fast-forward up.
  int64_t QuietFrames(float, float) const override { return QUIET_BUT_STEP; }

  // The panel's size on the current screen.
  Vec2 Size() const;

 private:
  Vec2 shown_{-1, -1};
};
