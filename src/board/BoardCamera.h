#pragma once
// The player's hands on the board's view: the wheel, + and -, and a pinch zoom (around the
// pointer or the pinch's centre); a right or middle drag, a two-finger drag and the arrow keys
// pan; Home returns to the whole island. Nothing here while a popup keeps the player off the
// board.
#include "platform/Component.h"
#include "platform/Math.h"

class Board;

class BoardCamera : public Component {
 public:
  // How far one wheel notch, and one press of + or -, zooms.
  static constexpr float WHEEL_STEP = 1.15f;
  static constexpr float KEY_STEP = 1.25f;
  // The arrow keys' pan, in pixels a second.
  static constexpr float KEY_PAN_SPEED = 700.f;
  // A right press that moves this far (pixels) is a drag of the view, not a click.
  static constexpr float DRAG_SLOP = 6.f;

  void Update() override;
  int64_t QuietFrames(float dt, float unscaledDt) const override;

 private:
  void Pointer(Board& board);
  void Touches(Board& board);

  int dragButton_ = -1;
  Vec2 dragFrom_;
  Vec2 dragLast_;
  bool pinching_ = false;
  float pinchSpan_ = 0;
  Vec2 pinchMid_;
  bool endGesture_ = false;
};
