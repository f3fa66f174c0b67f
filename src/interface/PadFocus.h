#pragma once
// Menus and popups on a game controller: the D-pad or the left stick moves a focus between the
// buttons on show (held, it steps on at a steady rate), A presses the focused one, and B presses
// a popup's cancelling button (Start too, on the options) or, in the menu, goes back to the main
// screen. The focus is shown, with the "A" that presses it, while the controller is the last
// thing used. Inside a match the board has the pad to itself until a popup comes up or the match
// is decided, but for help mode's cursor walked off the island: it has the HUD's controls then,
// and A explains the focused one.
#include <string>
#include <vector>

#include "core/PadRepeat.h"
#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Math.h"
#include "platform/hex/Direction.h"

class Object;
class UiItem;

class PadFocus : public Component {
 public:
  static constexpr const char* MARK_TEXT = "A \xE2\x96\xB6";
  static constexpr const char* MARK_TEXT_RIGHT = "\xE2\x97\x80 A";
  static constexpr float MARK_SIZE = 24;
  static constexpr float MARK_GAP = 10;

  void Update() override;
  // It acts only on the pad's presses and on what is shown changing.
  int64_t QuietFrames(float dt, float unscaledDt) const override;
  void OnDestroy() override;

  // The focused control, if any.
  UiItem* Focused() const;
  // Of the points, the one a move from `from` along `way` reaches: the nearest within 60 degrees
  // of it. -1 when none lies that way.
  static int NearestAlong(Vec2 from, Vec2 way, const std::vector<Vec2>& points);

 private:
  // The controls the pad may focus now, and the one to focus first.
  std::vector<UiItem*> Candidates(UiItem*& first, Object*& scope) const;
  void ShowMark(bool shown);

  Ref<UiItem> focused_;
  // The HUD's control help mode's cursor was last on, to come back to after its explanation.
  Ref<UiItem> hudFocus_;
  Ref<Object> scope_;
  Ref<Object> mark_;
  Direction stick_ = Direction::None;
  PadRepeat repeat_;
  bool wasInUse_ = false;
  uint64_t scopeFrame_ = 0;
};
