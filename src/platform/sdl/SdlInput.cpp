/*
 * Translates SDL events into calls on Input, with Handle as the single entry point. Pointer and
 * finger positions pass through FromWindow or FromNormalised, which rely on the size last given to
 * SetDrawableSize. Fingers, open pads and pulled triggers are remembered between events, so that
 * ReleaseTouches and CloseController can let go of what is still held. Key, button and axis codes
 * without a counterpart are swallowed, not passed on.
 */
#include "platform/sdl/SdlInput.h"

#include <algorithm>

#include "platform/Log.h"

namespace {
// Not SDL's own order, which puts the middle button before the right one. Extra buttons give -1.
int ButtonIndex(Uint8 sdlButton) {
  switch (sdlButton) {
    case SDL_BUTTON_LEFT: return 0;
    case SDL_BUTTON_RIGHT: return 1;
    case SDL_BUTTON_MIDDLE: return 2;
    default: return -1;
  }
}

// Leaves out untouched when it returns false. The triggers are absent because SDL reports them as
// axes; see Trigger.
bool PadButton(Uint8 b, ControllerButton& out) {
  switch (b) {
    case SDL_CONTROLLER_BUTTON_A: out = ControllerButton::South; return true;
    case SDL_CONTROLLER_BUTTON_B: out = ControllerButton::East; return true;
    case SDL_CONTROLLER_BUTTON_X: out = ControllerButton::West; return true;
    case SDL_CONTROLLER_BUTTON_Y: out = ControllerButton::North; return true;
    case SDL_CONTROLLER_BUTTON_START: out = ControllerButton::Start; return true;
    case SDL_CONTROLLER_BUTTON_BACK: out = ControllerButton::Back; return true;
    case SDL_CONTROLLER_BUTTON_DPAD_UP: out = ControllerButton::DpadUp; return true;
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN: out = ControllerButton::DpadDown; return true;
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT: out = ControllerButton::DpadLeft; return true;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: out = ControllerButton::DpadRight; return true;
    case SDL_CONTROLLER_BUTTON_LEFTSHOULDER: out = ControllerButton::LeftShoulder; return true;
    case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER: out = ControllerButton::RightShoulder; return true;
    default: return false;
  }
}
}  // namespace

void SdlInput::SetHints() {
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
}

Key SdlInput::KeyFromSdl(SDL_Keycode k) {
  // The range mappings need both enums to run in the same consecutive order: SDLK_c is SDLK_a + 2
  // and becomes Key::A + 2.
  if (k >= SDLK_a && k <= SDLK_z) return Key(int(Key::A) + (k - SDLK_a));
  if (k >= SDLK_0 && k <= SDLK_9) return Key(int(Key::Num0) + (k - SDLK_0));
  if (k >= SDLK_KP_1 && k <= SDLK_KP_9) return Key(int(Key::Num1) + (k - SDLK_KP_1));
  if (k >= SDLK_F1 && k <= SDLK_F12) return Key(int(Key::F1) + (k - SDLK_F1));
  switch (k) {
    // SDL places keypad 0 after keypad 9, so it can't join the range starting at keypad 1.
    case SDLK_KP_0: return Key::Num0;
    case SDLK_ESCAPE: return Key::Escape;
    case SDLK_RETURN:
    case SDLK_RETURN2:
    case SDLK_KP_ENTER: return Key::Return;
    case SDLK_SPACE: return Key::Space;
    case SDLK_TAB: return Key::Tab;
    case SDLK_BACKSPACE: return Key::Backspace;
    case SDLK_DELETE: return Key::Delete;
    case SDLK_LEFT: return Key::Left;
    case SDLK_RIGHT: return Key::Right;
    case SDLK_UP: return Key::Up;
    case SDLK_DOWN: return Key::Down;
    case SDLK_LSHIFT: return Key::LeftShift;
    case SDLK_RSHIFT: return Key::RightShift;
    case SDLK_LCTRL: return Key::LeftControl;
    case SDLK_RCTRL: return Key::RightControl;
    case SDLK_LALT: return Key::LeftAlt;
    case SDLK_RALT: return Key::RightAlt;
    case SDLK_SCROLLLOCK: return Key::ScrollLock;
    case SDLK_PLUS:
    case SDLK_EQUALS:
    case SDLK_KP_PLUS: return Key::Plus;
    case SDLK_MINUS:
    case SDLK_KP_MINUS: return Key::Minus;
    case SDLK_HOME: return Key::Home;
    default: return Key::None;
  }
}

SdlInput::~SdlInput() { CloseControllers(); }

void SdlInput::CloseControllers() {
  for (auto& [id, pad] : controllers_) SDL_GameControllerClose(pad);
  controllers_.clear();
}

void SdlInput::SetDrawableSize(int width, int height) {
  // At least one pixel each way, so a zero or negative size is never used for scaling.
  drawW_ = std::max(width, 1);
  drawH_ = std::max(height, 1);
}

// With an 800x600 window and a 1600x1200 drawable, the window point (100, 50) becomes (200, 1100):
// scaled by 2, then y flipped.
Vec2 SdlInput::FromWindow(float x, float y) const {
  // On high-DPI screens window points and drawable pixels differ.
  float sx = 1, sy = 1;
  if (window_) {
    int ww = 0, wh = 0;
    SDL_GetWindowSize(window_, &ww, &wh);
    if (ww > 0 && wh > 0) {
      sx = float(drawW_) / float(ww);
      sy = float(drawH_) / float(wh);
    }
  }
  return {x * sx, float(drawH_) - y * sy};
}

// SDL gives finger positions as fractions of the window, measured from the top left. At 1280x720,
// (0.25, 0.25) becomes (320, 540).
Vec2 SdlInput::FromNormalised(float x, float y) const { return {x * float(drawW_), float(drawH_) - y * float(drawH_)}; }

// Takes the lowest free number: with slots 0, 1 and 2 down, lifting 1 makes the next finger 1
// again. Both maps must gain and lose a finger together, since one finds the slot and the other
// marks it as taken.
int SdlInput::FingerSlot(SDL_TouchID touch, SDL_FingerID finger, bool create) {
  auto key = std::make_pair(touch, finger);
  if (auto it = fingers_.find(key); it != fingers_.end()) return it->second;
  if (!create) return -1;
  int slot = 0;
  while (fingerPositions_.count(slot)) ++slot;
  fingers_[key] = slot;
  fingerPositions_[slot] = {};
  return slot;
}

// Each touch is cancelled at its last known place. Fingers still resting on the screen are then
// unknown, and their later motion is ignored until they go down again.
void SdlInput::ReleaseTouches(Input& input) {
  for (auto& [slot, pos] : fingerPositions_) input.FeedTouch(slot, pos, TouchPhase::Canceled);
  fingers_.clear();
  fingerPositions_.clear();
}

void SdlInput::OpenController(int deviceIndex) {
  if (!SDL_IsGameController(deviceIndex)) return;
  SDL_GameController* pad = SDL_GameControllerOpen(deviceIndex);
  if (!pad) {
    Log::Warning(std::string("Couldn't open game controller: ") + SDL_GetError());
    return;
  }
  SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad));
  // Opening a pad that is already open only adds a reference in SDL, so the extra one is given
  // back here and the first stays valid.
  if (controllers_.count(id)) {
    SDL_GameControllerClose(pad);
    return;
  }
  controllers_[id] = pad;
  const char* name = SDL_GameControllerName(pad);
  Log::Info(std::string("Game controller connected: ") + (name ? name : "unnamed"));
}

void SdlInput::CloseController(SDL_JoystickID id, Input& input) {
  auto it = controllers_.find(id);
  if (it == controllers_.end()) return;
  SDL_GameControllerClose(it->second);
  controllers_.erase(it);
  // A pad pulled out with a button held must not leave it held.
  for (int b = 0; b < int(ControllerButton::Count); ++b) input.FeedControllerButton(ControllerButton(b), false);
  for (int a = 0; a < 4; ++a) input.FeedControllerAxis(a, 0);
  // Must match the releases just fed: a trigger left marked as pulled would make the next real
  // pull look like no change, and no press would be sent.
  triggers_ = {};
}

void SdlInput::Trigger(int which, float value, Input& input) {
  // Pressed past half way, let go below a third: a trigger resting near half does not chatter.
  bool& pulled = triggers_[size_t(which)];
  // For the values 0.4, 0.6, 0.4, 0.3 this gives up, pressed, still pressed, released. Only the
  // two changes reach Input.
  bool now = pulled ? value > TRIGGER_RELEASE : value > TRIGGER_PRESS;
  if (now == pulled) return;
  pulled = now;
  input.FeedControllerButton(which == 0 ? ControllerButton::LeftTrigger : ControllerButton::RightTrigger, now);
}

bool SdlInput::Handle(const SDL_Event& e, Input& input) {
  switch (e.type) {
    case SDL_MOUSEMOTION:
      // Input events that are deliberately ignored still return true, as they were input all the
      // same.
      if (e.motion.which == SDL_TOUCH_MOUSEID) return true;
      input.FeedPointerMove(FromWindow(float(e.motion.x), float(e.motion.y)));
      return true;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      if (e.button.which == SDL_TOUCH_MOUSEID) return true;
      int b = ButtonIndex(e.button.button);
      // The position goes first, so the press or release happens where the pointer was at that
      // moment. Unmapped buttons still move the pointer.
      input.FeedPointerMove(FromWindow(float(e.button.x), float(e.button.y)));
      if (b >= 0) input.FeedPointerButton(b, e.type == SDL_MOUSEBUTTONDOWN);
      return true;
    }
    case SDL_MOUSEWHEEL: {
      if (e.wheel.which == SDL_TOUCH_MOUSEID) return true;
      // A flipped wheel reports both axes with opposite sign; this turns them back.
      float flip = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.f : 1.f;
      input.FeedWheel({e.wheel.preciseX * flip, e.wheel.preciseY * flip});
      return true;
    }
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
      // Auto-repeat of a held key is dropped, so Input hears one press and one release.
      if (e.key.repeat) return true;
      Key k = KeyFromSdl(e.key.keysym.sym);
      if (k != Key::None) input.FeedKey(k, e.type == SDL_KEYDOWN);
      return true;
    }
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      bool down = e.type == SDL_FINGERDOWN;
      // Only a finger going down may claim a slot.
      int slot = FingerSlot(e.tfinger.touchId, e.tfinger.fingerId, down);
      if (slot < 0) return true;  // a finger that went down before we were watching
      Vec2 p = FromNormalised(e.tfinger.x, e.tfinger.y);
      fingerPositions_[slot] = p;
      TouchPhase phase = down ? TouchPhase::Began : e.type == SDL_FINGERUP ? TouchPhase::Ended : TouchPhase::Moved;
      input.FeedTouch(slot, p, phase);
      // Freed after the Ended feed, which still needs the slot number.
      if (e.type == SDL_FINGERUP) {
        fingers_.erase({e.tfinger.touchId, e.tfinger.fingerId});
        fingerPositions_.erase(slot);
      }
      return true;
    }
    case SDL_CONTROLLERDEVICEADDED:
      // Here which is a device index, whereas in the removal event it is the instance id that
      // controllers_ is keyed by.
      OpenController(e.cdevice.which);
      return true;
    case SDL_CONTROLLERDEVICEREMOVED:
      CloseController(e.cdevice.which, input);
      return true;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP: {
      ControllerButton b = ControllerButton::South;
      if (PadButton(e.cbutton.button, b)) input.FeedControllerButton(b, e.type == SDL_CONTROLLERBUTTONDOWN);
      return true;
    }
    case SDL_CONTROLLERAXISMOTION: {
      // SDL's range is lopsided: -32768 / 32767 falls just below -1, hence the clamp.
      float v = std::clamp(float(e.caxis.value) / 32767.f, -1.f, 1.f);
      switch (e.caxis.axis) {
        case SDL_CONTROLLER_AXIS_LEFTX: input.FeedControllerAxis(0, v); break;
        // SDL counts stick y downwards, so the sign is turned to make up positive.
        case SDL_CONTROLLER_AXIS_LEFTY: input.FeedControllerAxis(1, -v); break;
        case SDL_CONTROLLER_AXIS_RIGHTX: input.FeedControllerAxis(2, v); break;
        case SDL_CONTROLLER_AXIS_RIGHTY: input.FeedControllerAxis(3, -v); break;
        case SDL_CONTROLLER_AXIS_TRIGGERLEFT: Trigger(0, v, input); break;
        case SDL_CONTROLLER_AXIS_TRIGGERRIGHT: Trigger(1, v, input); break;
        default: break;
      }
      return true;
    }
    default: return false;
  }
}
