/*
 * Feeds raw device events into the Input owned by an Engine, advances a frame, and checks what the
 * polling getters then report. What is fed between two steps shows up in the frame after it, so a
 * case runs in the order feed, Step, expect. One-frame facts such as a press, a release or a wheel
 * delta are gone a step later, while held state carries over. The camera and interface cases use
 * the same fixture because they depend on the engine's screen and pointer. Name lookups for keys
 * need no engine at all.
 */
#include <gtest/gtest.h>

#include <functional>

#include "platform/Camera.h"
#include "platform/Collider2D.h"
#include "platform/Engine.h"
#include "platform/Session.h"
#include "platform/Input.h"
#include "platform/Object.h"
#include "platform/UiItem.h"
#include "platform/UiSystem.h"

namespace {
// Members are built in declaration order and destroyed in reverse, so the session exists before
// the engine and outlives it, and the reference is bound only once the engine is there. Keep that
// order.
class InputTest : public ::testing::Test {
 protected:
  void Step() { engine.Step(1.0 / 60); }
  Session session;
  Engine engine;
  Input& in = engine.input();
};
}  // namespace

TEST_F(InputTest, PressAndReleaseBetweenFramesAreBothSeen) {
  in.FeedPointerButton(0, true);
  in.FeedPointerButton(0, false);
  in.FeedKey(Key::Q, true);
  // Both edges of the click were fed before this one step, so down and up must show in the same
  // frame; keeping only the final state would lose the click.
  Step();
  EXPECT_TRUE(in.GetMouseButtonDown(0));
  EXPECT_TRUE(in.GetMouseButtonUp(0));
  EXPECT_TRUE(in.GetKeyDown(Key::Q));
  EXPECT_TRUE(in.GetKey(Key::Q));
  // Nothing new is fed here, so the edges clear while Q, not yet released, stays held.
  Step();
  EXPECT_FALSE(in.GetMouseButtonDown(0));
  EXPECT_FALSE(in.GetKeyDown(Key::Q));
  EXPECT_TRUE(in.GetKey(Key::Q));  // still held
  in.FeedKey(Key::Q, false);
  Step();
  EXPECT_TRUE(in.GetKeyUp(Key::Q));
  EXPECT_FALSE(in.GetKey(Key::Q));
}

TEST_F(InputTest, FirstTouchDrivesThePointerAndEndsAfterOneFrame) {
  in.FeedTouch(7, {100, 50}, TouchPhase::Began);
  Step();
  EXPECT_EQ(in.touchCount(), 1);
  EXPECT_TRUE(in.GetMouseButtonDown(0));
  EXPECT_TRUE(in.pointerIsTouch());
  EXPECT_EQ(in.mousePosition(), (Vec2{100, 50}));
  in.FeedTouch(7, {120, 60}, TouchPhase::Ended);
  // A finished touch stays listed for the frame in which it ends, so its Ended phase can be read;
  // the step after that removes it.
  Step();
  EXPECT_EQ(in.GetTouch(0).phase, TouchPhase::Ended);
  EXPECT_TRUE(in.GetMouseButtonUp(0));
  Step();
  EXPECT_EQ(in.touchCount(), 0);
}

TEST_F(InputTest, WheelDeltaLastsOneFrame) {
  in.FeedWheel({0, 1});
  in.FeedWheel({0, 2});
  // Wheel feeds within a frame add up, here 1 + 2 = 3, rather than the last one winning.
  Step();
  EXPECT_EQ(in.mouseScrollDelta(), (Vec2{0, 3}));
  Step();
  EXPECT_EQ(in.mouseScrollDelta(), (Vec2{0, 0}));
}

TEST(KeyNames, RoundTrip) {
  for (const char* n : {"Q", "W", "E", "R", "T", "Escape", "Return", "F11", "ScrollLock"})
    EXPECT_EQ(KeyName(KeyFromName(n)), n);
  // Lookup ignores case, and an unknown name yields Key::None.
  EXPECT_EQ(KeyFromName("q"), Key::Q);
  EXPECT_EQ(KeyFromName("Nonsense"), Key::None);
}

TEST_F(InputTest, CameraConvertsBetweenScreenAndWorld) {
  Object* o = Object::Create("cam");
  o->transform.localPosition = {10, 5, -10};
  Camera* cam = o->AddComponent<Camera>();
  cam->orthographicSize = 36;  // 10 pixels per unit at 720 pixels high
  EXPECT_FLOAT_EQ(cam->PixelsPerUnit(), 10);
  // The screen centre maps to the camera's own x and y. The third value is the distance in front
  // of the camera, so z is -10 + 10 = 0.
  Vec3 centre = cam->ScreenToWorldPoint({640, 360, 10});
  EXPECT_NEAR(centre.x, 10, 1e-4);
  EXPECT_NEAR(centre.y, 5, 1e-4);
  EXPECT_NEAR(centre.z, 0, 1e-4);
  // Two units right of the camera and one below it: x is 640 + 2 * 10 = 660 and y is 360 - 1 * 10
  // = 350, as screen y grows upwards.
  Vec3 s = cam->WorldToScreenPoint({12, 4, 0});
  EXPECT_NEAR(s.x, 660, 1e-3);
  EXPECT_NEAR(s.y, 350, 1e-3);
  Vec3 back = cam->ScreenToWorldPoint(s);
  EXPECT_NEAR(back.x, 12, 1e-4);
}

TEST_F(InputTest, InterfaceItemsHoverHoldAndClickOnRelease) {
  Object* camObj = Object::Create("ui cam");
  camObj->layer = Layers::UI;
  Camera* cam = camObj->AddComponent<Camera>();
  // Half the height of a 720 pixel screen, so one unit is one pixel and the box sizes below can be
  // read as pixels.
  cam->orthographicSize = 360;
  cam->cullingMask = Camera::LayerBit(Layers::UI);

  auto makeButton = [&](const char* name, Vec3 pos, float depth) {
    Object* b = Object::Create(name);
    b->layer = Layers::UI;
    b->transform.localPosition = pos;
    auto* box = b->AddComponent<BoxCollider2D>();
    box->size = {100, 50, depth};
    return b->AddComponent<UiItem>();
  };
  // With the screen centre at x 640, this box covers x 590 to 690 and the front one 610 to 710, so
  // they share 610 to 690.
  UiItem* back = makeButton("back", {0, 0, 0}, 1);
  UiItem* front = makeButton("front", {20, 0, 0}, 2);  // overlaps, deeper box is picked first
  int backClicks = 0, frontClicks = 0;
  back->AddClick([&] { ++backClicks; });
  front->AddClick([&] { ++frontClicks; });

  in.FeedPointerMove({640 - 40, 360});  // only over "back"
  Step();
  EXPECT_TRUE(back->IsHovered());
  EXPECT_TRUE(engine.ui().PointerOverInterface());
  in.FeedPointerMove({640 + 10, 360});  // over both
  Step();
  EXPECT_TRUE(front->IsHovered());
  in.FeedPointerButton(0, true);
  Step();
  EXPECT_TRUE(front->IsHeld());
  // Released elsewhere: no click.
  in.FeedPointerMove({10, 10});
  // The move away and the release fall in the same frame; the click is judged by where the pointer
  // is at release, not where it was pressed.
  in.FeedPointerButton(0, false);
  Step();
  EXPECT_EQ(frontClicks, 0);
  EXPECT_EQ(engine.ui().HoveredItem(), nullptr);
  // Press and release over it: one click.
  in.FeedPointerMove({640 + 10, 360});
  in.FeedPointerButton(0, true);
  Step();
  in.FeedPointerButton(0, false);
  Step();
  EXPECT_EQ(frontClicks, 1);
  EXPECT_EQ(backClicks, 0);
  // A disabled item is not clickable.
  front->interactable = false;
  // The pointer still rests at x 650, over both boxes. With the front item disabled the press goes
  // through to the one behind it, and a press and release within one frame still make a click.
  in.FeedPointerButton(0, true);
  in.FeedPointerButton(0, false);
  Step();
  EXPECT_EQ(frontClicks, 1);
  EXPECT_EQ(backClicks, 1);
}

// Prompts follow the last device used: a pad button or a stick pushed past half takes them, a key,
// a pointer press or move, the wheel or a touch gives them back; a stick resting near centre and a
// pointer event at the same spot do not.
TEST_F(InputTest, TheControllerIsInUseUntilAnotherDeviceIsUsed) {
  struct Case {
    const char* what;
    std::function<void(Input&)> feed;
    bool inUse;
  };
  // The rows run in order on one Input, so each expectation also depends on the rows before it:
  // the resting pointer keeps the true left by the pushed stick. That stick is not fed back to
  // centre, yet the pointer move after it still takes over.
  const Case cases[] = {
      {"a pad button", [](Input& i) { i.FeedControllerButton(ControllerButton::South, true); }, true},
      {"its release", [](Input& i) { i.FeedControllerButton(ControllerButton::South, false); }, true},
      {"a key", [](Input& i) { i.FeedKey(Key::Q, true); }, false},
      {"a stick near centre", [](Input& i) { i.FeedControllerAxis(0, 0.2f); }, false},
      {"a stick pushed", [](Input& i) { i.FeedControllerAxis(1, -0.8f); }, true},
      {"the pointer resting", [](Input& i) { i.FeedPointerMove(i.mousePosition()); }, true},
      {"the pointer moved", [](Input& i) { i.FeedPointerMove({5, 6}); }, false},
      {"a trigger", [](Input& i) { i.FeedControllerButton(ControllerButton::LeftTrigger, true); }, true},
      {"the wheel", [](Input& i) { i.FeedWheel({0, 1}); }, false},
      {"a shoulder", [](Input& i) { i.FeedControllerButton(ControllerButton::RightShoulder, true); }, true},
      {"a touch", [](Input& i) { i.FeedTouch(0, {5, 6}, TouchPhase::Began); }, false},
  };
  for (const Case& c : cases) {
    c.feed(in);
    Step();
    EXPECT_EQ(in.controllerInUse(), c.inUse) << c.what;
  }
}

TEST_F(InputTest, ControllerButtonsByLabelOrPositionAndAUsedPressIsGone) {
  // Count doubles as the answer for an unknown name, so the loop stops short of it.
  for (int b = 0; b < int(ControllerButton::Count); ++b)
    EXPECT_EQ(ControllerButtonFromName(ControllerButtonLabel(ControllerButton(b))), ControllerButton(b));
  EXPECT_EQ(ControllerButtonFromName("south"), ControllerButton::South);
  EXPECT_EQ(ControllerButtonFromName("lb"), ControllerButton::LeftShoulder);
  EXPECT_EQ(ControllerButtonFromName("DpadUp"), ControllerButton::DpadUp);
  EXPECT_EQ(ControllerButtonFromName("Select"), ControllerButton::Back);
  EXPECT_EQ(ControllerButtonFromName("Z"), ControllerButton::Count);
  EXPECT_EQ(ControllerButtonFromName(""), ControllerButton::Count);

  in.FeedControllerButton(ControllerButton::South, true);
  // Begins only the input's frame instead of stepping the whole engine.
  engine.input().BeginFrame();
  EXPECT_TRUE(in.GetControllerButtonDown(ControllerButton::South));
  // Using a press clears its down edge for the rest of the frame but leaves the button held.
  in.UseControllerButtonDown(ControllerButton::South);
  EXPECT_FALSE(in.GetControllerButtonDown(ControllerButton::South));
  EXPECT_TRUE(in.GetControllerButton(ControllerButton::South));
  EXPECT_FALSE(in.GetControllerButtonDown(ControllerButton::Count));
}
