#pragma once
// Turns SDL events into the engine's input feeds. Positions become drawable pixels with the
// origin at the bottom left. Touches keep small finger ids (0, 1, … in the order fingers went
// down, reused once lifted); SDL's own mouse events made from touches are ignored so that a tap
// counts once. Game controllers are opened when plugged in and closed when pulled out; stick
// axes are -1..1 with up and right positive (axes 0, 1 the left stick, 2, 3 the right); the
// triggers become the buttons LeftTrigger and RightTrigger.
#include <SDL.h>

#include <array>
#include <map>
#include <utility>

#include "platform/Input.h"

class SdlInput {
 public:
  // Call before SDL_Init: stops SDL from making mouse events out of touches and touches out of
  // mouse events.
  static void SetHints();
  static Key KeyFromSdl(SDL_Keycode key);

  SdlInput() = default;
  ~SdlInput();
  SdlInput(const SdlInput&) = delete;
  SdlInput& operator=(const SdlInput&) = delete;

  // The window whose events these are (null: coordinates are taken as drawable pixels).
  void SetWindow(SDL_Window* window) { window_ = window; }
  // Output size in pixels (the renderer's), used to scale window points and to flip y.
  void SetDrawableSize(int width, int height);
  // Feeds the event to input when it is an input event; returns whether it was one.
  bool Handle(const SDL_Event& e, Input& input);
  // Lifts every finger (after focus loss; Input::ReleaseAll does the rest).
  void ReleaseTouches(Input& input);
  // Closes the open game controllers (before SDL shuts down).
  void CloseControllers();

  int openControllers() const { return int(controllers_.size()); }

 private:
  Vec2 FromWindow(float x, float y) const;
  Vec2 FromNormalised(float x, float y) const;
  int FingerSlot(SDL_TouchID touch, SDL_FingerID finger, bool create);
  void OpenController(int deviceIndex);
  void CloseController(SDL_JoystickID id, Input& input);
  void Trigger(int which, float value, Input& input);

  static constexpr float TRIGGER_PRESS = 0.5f;
  static constexpr float TRIGGER_RELEASE = 0.33f;

  SDL_Window* window_ = nullptr;
  int drawW_ = 1280;
  int drawH_ = 720;
  std::map<std::pair<SDL_TouchID, SDL_FingerID>, int> fingers_;
  std::map<int, Vec2> fingerPositions_;
  std::map<SDL_JoystickID, SDL_GameController*> controllers_;
  std::array<bool, 2> triggers_{};
};
