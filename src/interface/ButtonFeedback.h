#pragma once
// What a button shows under the pointer: a little larger while hovered, and pressed in (its
// "_depressed" picture when it has one, a shade darker) while held. Works with any clickable
// item; leaves the picture's alpha alone (faces fade in and out on their own).
#include <string>

#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Math.h"

class SpriteRenderer;
class UiItem;

class ButtonFeedback : public Component {
 public:
  static constexpr float HOVER_SCALE = 1.06f;
  static constexpr float PRESSED_SCALE = 0.96f;
  static constexpr float PRESSED_SHADE = 0.82f;

  Ref<UiItem> item;
  // The face whose picture and shade change.
  Ref<SpriteRenderer> face;

  enum class State { Up, Hover, Pressed };
  State state() const { return state_; }

  void LateUpdate() override;
  // It changes only how its button looks, so it never holds the fast-forward up; it still steps
  // every frame.
  int64_t QuietFrames(float, float) const override { return QUIET_BUT_STEP; }
  void OnDisable() override;

 private:
  void Apply(State s);
  State state_ = State::Up;
  bool captured_ = false;
  Vec3 baseScale_;
  std::string upPicture_;
  std::string downPicture_;
};
