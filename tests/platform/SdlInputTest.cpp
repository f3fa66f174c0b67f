// SDL events become the engine's input: y flipped to bottom-up, touches with small finger ids,
// mouse events that SDL made from touches ignored, pads mapped.
#include <gtest/gtest.h>

#include "platform/Input.h"
#include "platform/sdl/SdlInput.h"

namespace {
// SDL gives finger positions as fractions of the window, 0 to 1 from the top left, so a test needs
// SetDrawableSize to get pixels out of them.
SDL_Event Finger(Uint32 type, SDL_FingerID finger, float x, float y) {
  SDL_Event e{};
  e.type = type;
  e.tfinger.touchId = 7;
  e.tfinger.fingerId = finger;
  e.tfinger.x = x;
  e.tfinger.y = y;
  return e;
}
// SDL sets which to SDL_TOUCH_MOUSEID on mouse events it makes from touches; the default 0 stands
// for a real mouse.
SDL_Event MouseButton(Uint32 type, int x, int y, Uint32 which = 0) {
  SDL_Event e{};
  e.type = type;
  e.button.button = SDL_BUTTON_LEFT;
  e.button.x = x;
  e.button.y = y;
  e.button.which = which;
  return e;
}
SDL_Event KeyEvent(Uint32 type, SDL_Keycode k, bool repeat = false) {
  SDL_Event e{};
  e.type = type;
  e.key.keysym.sym = k;
  e.key.repeat = repeat;
  return e;
}
}  // namespace

TEST(SdlInputTest, MouseIsFlippedToBottomUpAndPressesOnce) {
  Input in;
  SdlInput sdl;
  // The height is needed for the flip: y 50 from the top becomes 600 - 50 = 550 from the bottom.
  // No motion event is sent, so the position has to come from the button event itself.
  sdl.SetDrawableSize(800, 600);
  sdl.Handle(MouseButton(SDL_MOUSEBUTTONDOWN, 100, 50), in);
  in.BeginFrame();
  EXPECT_EQ(in.mousePosition(), Vec2(100, 550));
  EXPECT_TRUE(in.GetMouseButtonDown(0));
  sdl.Handle(MouseButton(SDL_MOUSEBUTTONUP, 100, 50), in);
  in.BeginFrame();
  EXPECT_TRUE(in.GetMouseButtonUp(0));
  EXPECT_FALSE(in.GetMouseButton(0));
}

TEST(SdlInputTest, ATapIsOneTouchAndOnePressNotTwo) {
  Input in;
  SdlInput sdl;
  sdl.SetDrawableSize(800, 600);
  // Lands at 0.25 * 800 = 200 and 600 - 0.25 * 600 = 450, and SDL's large finger id becomes 0.
  sdl.Handle(Finger(SDL_FINGERDOWN, 123456789, 0.25f, 0.25f), in);
  // What SDL would add for the same finger if asked to.
  sdl.Handle(MouseButton(SDL_MOUSEBUTTONDOWN, 200, 150, SDL_TOUCH_MOUSEID), in);
  in.BeginFrame();
  ASSERT_EQ(in.touchCount(), 1);
  EXPECT_EQ(in.GetTouch(0).fingerId, 0);
  EXPECT_EQ(in.GetTouch(0).position, Vec2(200, 450));
  EXPECT_TRUE(in.GetMouseButtonDown(0));
  EXPECT_TRUE(in.pointerIsTouch());

  // A second finger gets the next id; lifting the first frees its id for the next finger.
  sdl.Handle(Finger(SDL_FINGERDOWN, 42, 0.5f, 0.5f), in);
  // The first finger drives the pointer, so lifting it releases the button even though the second
  // is still down.
  sdl.Handle(Finger(SDL_FINGERUP, 123456789, 0.25f, 0.25f), in);
  sdl.Handle(MouseButton(SDL_MOUSEBUTTONUP, 200, 150, SDL_TOUCH_MOUSEID), in);
  in.BeginFrame();
  EXPECT_TRUE(in.GetMouseButtonUp(0));
  // An extra frame lets the ended touch drop out of the list before the next finger arrives.
  in.BeginFrame();
  // Id 0 is free again while finger 42 keeps id 1, so this finger becomes 0, at 0.1 * 800 = 80 and
  // 600 - 0.9 * 600 = 60.
  sdl.Handle(Finger(SDL_FINGERDOWN, 99, 0.1f, 0.9f), in);
  in.BeginFrame();
  bool sawReused = false;
  // Touches are looked up by id, so the test does not rely on their order in the list.
  for (int i = 0; i < in.touchCount(); ++i) {
    if (in.GetTouch(i).fingerId == 1) {
      EXPECT_EQ(in.GetTouch(i).position, Vec2(400, 300));
    }
    if (in.GetTouch(i).fingerId == 0) {
      sawReused = true;
      EXPECT_EQ(in.GetTouch(i).position, Vec2(80, 60));
      EXPECT_EQ(in.GetTouch(i).phase, TouchPhase::Began);
    }
  }
  // Without this the loop would pass even if no touch had id 0.
  EXPECT_TRUE(sawReused);
}

TEST(SdlInputTest, KeysMapAndRepeatsAreNotNewPresses) {
  struct Case {
    SDL_Keycode sdl;
    Key key;
  };
  // Several SDL keys may share one Key, as Return and keypad Enter do, and a key without a
  // counterpart gives Key::None.
  for (auto c : {Case{SDLK_q, Key::Q}, {SDLK_t, Key::T}, {SDLK_0, Key::Num0}, {SDLK_9, Key::Num9}, {SDLK_ESCAPE, Key::Escape},
                 {SDLK_RETURN, Key::Return}, {SDLK_KP_ENTER, Key::Return}, {SDLK_F11, Key::F11},
                 {SDLK_SCROLLLOCK, Key::ScrollLock}, {SDLK_LEFT, Key::Left}, {SDLK_RSHIFT, Key::RightShift},
                 {SDLK_LALT, Key::LeftAlt}, {SDLK_CAPSLOCK, Key::None}})
    EXPECT_EQ(SdlInput::KeyFromSdl(c.sdl), c.key) << SDL_GetKeyName(c.sdl);

  Input in;
  SdlInput sdl;
  sdl.Handle(KeyEvent(SDL_KEYDOWN, SDLK_w), in);
  in.BeginFrame();
  EXPECT_TRUE(in.GetKeyDown(Key::W));
  // While a key is held SDL sends further key-down events marked as repeats; they must not count
  // as a new press, nor end the hold.
  sdl.Handle(KeyEvent(SDL_KEYDOWN, SDLK_w, true), in);
  in.BeginFrame();
  EXPECT_FALSE(in.GetKeyDown(Key::W));
  EXPECT_TRUE(in.GetKey(Key::W));
}

TEST(SdlInputTest, ControllerButtonsAndSticksWithUpPositive) {
  Input in;
  SdlInput sdl;
  SDL_Event e{};
  e.type = SDL_CONTROLLERBUTTONDOWN;
  e.cbutton.button = SDL_CONTROLLER_BUTTON_A;
  sdl.Handle(e, in);
  // SDL_Event is a union, so it is cleared before being reused for another event type.
  e = {};
  e.type = SDL_CONTROLLERAXISMOTION;
  e.caxis.axis = SDL_CONTROLLER_AXIS_LEFTY;
  // SDL reports up as negative, and the negative end of the range is one larger than the positive.
  // The result must still be exactly 1, where 32768 / 32767 would give slightly more.
  e.caxis.value = -32768;  // pushed up
  sdl.Handle(e, in);
  in.BeginFrame();
  EXPECT_TRUE(in.GetControllerButtonDown(ControllerButton::South));
  EXPECT_FLOAT_EQ(in.GetControllerAxis(1), 1.f);
}

namespace {
SDL_Event PadButtonEvent(Uint32 type, Uint8 button) {
  SDL_Event e{};
  e.type = type;
  e.cbutton.button = button;
  return e;
}
SDL_Event PadAxisEvent(Uint8 axis, Sint16 value) {
  SDL_Event e{};
  e.type = SDL_CONTROLLERAXISMOTION;
  e.caxis.axis = axis;
  e.caxis.value = value;
  return e;
}
}  // namespace

TEST(SdlInputTest, ShouldersAreButtonsAndTriggersPressPastHalfWay) {
  Input in;
  SdlInput sdl;
  sdl.Handle(PadButtonEvent(SDL_CONTROLLERBUTTONDOWN, SDL_CONTROLLER_BUTTON_LEFTSHOULDER), in);
  sdl.Handle(PadButtonEvent(SDL_CONTROLLERBUTTONDOWN, SDL_CONTROLLER_BUTTON_RIGHTSHOULDER), in);
  in.BeginFrame();
  EXPECT_TRUE(in.GetControllerButtonDown(ControllerButton::LeftShoulder));
  EXPECT_TRUE(in.GetControllerButtonDown(ControllerButton::RightShoulder));
  // Only the left shoulder is released; the right must stay held, as each button keeps its own
  // state.
  sdl.Handle(PadButtonEvent(SDL_CONTROLLERBUTTONUP, SDL_CONTROLLER_BUTTON_LEFTSHOULDER), in);
  in.BeginFrame();
  EXPECT_FALSE(in.GetControllerButton(ControllerButton::LeftShoulder));
  EXPECT_TRUE(in.GetControllerButton(ControllerButton::RightShoulder));

  // A trigger: a third of the way does nothing, past half presses, and it stays pressed until
  // it is let back below a third (no chatter round the middle).
  struct Step {
    // On SDL's scale up to 32767, 10000 is about 0.31, 17000 about 0.52, 13000 about 0.40 and 9000
    // about 0.27.
    Sint16 value;
    bool held, pressed;
  };
  // The order matters, as the state carries over: 13000 counts as held only because 17000 came
  // before it, and the second 17000 is no new press since the trigger was not let go in between.
  // After 9000 releases it, the full pull presses again.
  const Step steps[] = {{10000, false, false}, {17000, true, true},  {13000, true, false},
                        {17000, true, false},  {9000, false, false}, {32767, true, true}};
  for (const Step& s : steps) {
    sdl.Handle(PadAxisEvent(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, s.value), in);
    in.BeginFrame();
    EXPECT_EQ(in.GetControllerButton(ControllerButton::RightTrigger), s.held) << s.value;
    EXPECT_EQ(in.GetControllerButtonDown(ControllerButton::RightTrigger), s.pressed) << s.value;
    EXPECT_FALSE(in.GetControllerButton(ControllerButton::LeftTrigger));
  }
  // The triggers are not sticks.
  for (int a = 0; a < 4; ++a) EXPECT_EQ(in.GetControllerAxis(a), 0.f);
}
