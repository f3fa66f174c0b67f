#pragma once
// Input: the pointer (mouse or the first touch), touches, keys, the scroll wheel and a game
// controller. Backends and the harness feed events between frames; the frame start takes a
// snapshot so that "pressed this frame" and "released this frame" are stable for the whole frame.
// Pointer positions are screen pixels with the origin at the bottom left (y up).
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "platform/Math.h"

enum class Key {
  None = 0,
  A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
  Num0, Num1, Num2, Num3, Num4, Num5, Num6, Num7, Num8, Num9,
  Escape, Return, Space, Tab, Backspace, Delete,
  Left, Right, Up, Down,
  LeftShift, RightShift, LeftControl, RightControl, LeftAlt, RightAlt,
  F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
  ScrollLock,
  // Added after the rest, so that the numbers replays hold keep their keys.
  Plus, Minus, Home,
  Count
};

Key KeyFromName(const std::string& name);
std::string KeyName(Key key);

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
  int fingerId = 0;
  Vec2 position;
  TouchPhase phase = TouchPhase::Began;
};

// Positions on the pad, named after where they sit (South is A on the common layout). New ones
// go at the end: replays store the numbers. The triggers count as buttons once pulled past half.
enum class ControllerButton {
  South, East, West, North, Start, Back, DpadUp, DpadDown, DpadLeft, DpadRight,
  LeftShoulder, RightShoulder, LeftTrigger, RightTrigger,
  Count
};

// The label a prompt shows for a button ("A", "B", "X", "Y", "LB", "RB", "LT", "RT", "Start",
// "Back", "Up", "Down", "Left", "Right").
std::string ControllerButtonLabel(ControllerButton button);
// A button from its label or its position name ("A" or "South", "LB" or "LeftShoulder",
// "Up" or "DpadUp"), case-insensitive; Count when none.
ControllerButton ControllerButtonFromName(const std::string& name);

// One thing fed to the input between two frames, as a replay writes it down. `code` is the
// button, key, finger, controller button or axis; `down` the press, or the touch phase as an
// int; `at` the screen point or wheel delta; `value` an axis value.
struct InputEvent {
  enum class Kind { PointerMove, PointerButton, Key, Wheel, Touch, ControllerButton, ControllerAxis, ReleaseAll };
  Kind kind = Kind::PointerMove;
  int code = 0;
  int down = 0;
  Vec2 at;
  float value = 0;
};

class Input {
 public:
  // ---- Fed by backends and the harness between frames ----
  void FeedPointerMove(Vec2 screen);
  void FeedPointerButton(int button, bool down);
  void FeedKey(Key key, bool down);
  void FeedWheel(Vec2 delta);
  void FeedTouch(int fingerId, Vec2 screen, TouchPhase phase);
  void FeedControllerButton(ControllerButton button, bool down);
  void FeedControllerAxis(int axis, float value);
  // Releases everything held (on focus loss).
  void ReleaseAll();
  // Feeds one event as the matching Feed call would.
  void Apply(const InputEvent& event);
  // Told of every event fed from outside (not of the ones a feed makes itself, such as the
  // pointer press of a first touch), before it takes effect. Empty: nobody listens.
  std::function<void(const InputEvent&)> observer;

  // What is held between frames (the pointer, buttons, keys, touches, axes): enough to carry on
  // from a given moment in a fresh Input. Taken between frames, when no press is pending.
  struct Held {
    Vec2 pointer;
    bool pointerIsTouch = false;
    std::vector<int> buttons;
    std::vector<int> keys;
    std::vector<int> controllerButtons;
    std::array<float, 4> axes{};
    std::vector<Touch> touches;
    bool controllerInUse = false;
  };
  Held CaptureHeld() const;
  // Replaces the live state with `held`, with nothing pressed or released since the last frame.
  void RestoreHeld(const Held& held);

  // Engine use: takes the snapshot for the new frame.
  void BeginFrame();
  // Nothing held, nothing pressed or released, no wheel or touch, neither in this frame's snapshot
  // nor waiting for the next: the next snapshot will be the same.
  bool Quiet() const;

  // ---- Read by game code during a frame ----
  Vec2 mousePosition() const { return pointer_; }
  bool GetMouseButton(int button) const;
  bool GetMouseButtonDown(int button) const;
  bool GetMouseButtonUp(int button) const;
  Vec2 mouseScrollDelta() const { return wheel_; }
  bool GetKey(Key key) const;
  bool GetKeyDown(Key key) const;
  bool GetKeyUp(Key key) const;
  // A release answered by one part of the game is not seen by the parts that read it later in
  // the same frame (Escape that closed a popup does not also open the options).
  void UseKeyUp(Key key);
  bool anyKeyDown() const;
  int touchCount() const { return int(touches_.size()); }
  const Touch& GetTouch(int i) const { return touches_.at(i); }
  bool GetControllerButtonDown(ControllerButton b) const;
  bool GetControllerButton(ControllerButton b) const;
  float GetControllerAxis(int axis) const;
  // A press answered by one part of the game is not seen by the parts that read it later in the
  // same frame (A that pressed a popup's button does not also move the hero).
  void UseControllerButtonDown(ControllerButton b);
  // True when the last thing the player did was on a game controller (a button, or a stick pushed
  // past half way), false after a key, a pointer press or move, the wheel or a touch: prompts
  // then name the pad's buttons instead of the keys.
  bool controllerInUse() const { return controllerInUse_; }
  // True when the pointer was last driven by a touch.
  bool pointerIsTouch() const { return pointerIsTouch_; }

 private:
  static constexpr int kButtons = 3;
  static constexpr int kKeys = int(Key::Count);
  static constexpr int kPads = int(ControllerButton::Count);

  // Live state, changed by events.
  Vec2 livePointer_;
  std::array<bool, kButtons> liveButtons_{};
  std::array<int, kButtons> pressesSinceFrame_{};
  std::array<int, kButtons> releasesSinceFrame_{};
  std::array<bool, kKeys> liveKeys_{};
  std::array<int, kKeys> keyPressesSinceFrame_{};
  std::array<int, kKeys> keyReleasesSinceFrame_{};
  std::array<bool, kPads> livePads_{};
  std::array<int, kPads> padPressesSinceFrame_{};
  std::array<float, 4> axes_{};
  Vec2 liveWheel_;
  // Nesting of feed calls: only the outermost is an event from outside.
  int feedDepth_ = 0;
  void Notify(const InputEvent& event);
  std::vector<Touch> liveTouches_;
  bool livePointerIsTouch_ = false;
  bool liveControllerInUse_ = false;

  // Snapshot of the current frame.
  Vec2 pointer_;
  std::array<bool, kButtons> buttons_{};
  std::array<bool, kButtons> down_{};
  std::array<bool, kButtons> up_{};
  std::array<bool, kKeys> keys_{};
  std::array<bool, kKeys> keysDown_{};
  std::array<bool, kKeys> keysUp_{};
  std::array<bool, kPads> pads_{};
  std::array<bool, kPads> padsDown_{};
  Vec2 wheel_;
  std::vector<Touch> touches_;
  bool pointerIsTouch_ = false;
  bool controllerInUse_ = false;
  // Quiet()'s answer while nothing has changed since it was worked out.
  mutable bool quietKnown_ = false;
  mutable bool quiet_ = false;
};
