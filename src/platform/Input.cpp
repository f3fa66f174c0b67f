/*
 * Gathers input events as they arrive and turns them into a snapshot that stays steady for a
 * frame. The Feed calls update the live state and count presses and releases; BeginFrame copies
 * these into the frame state, clears the counts, and the Get calls then answer from that copy,
 * except for controller axes, which are read live. An observer hears each outside event before it
 * takes effect, and Apply feeds such an event back in, so a recorded stream can be replayed.
 * CaptureHeld and RestoreHeld carry the live state across without its pending presses. Quiet
 * caches whether nothing is going on, which lets BeginFrame skip its work.
 */
#include "platform/Input.h"

#include <algorithm>
#include <cctype>

namespace {
// Indexed by the value of Key, so the order must follow the enum. The assertion below checks only
// the number of names: two swapped entries would still compile.
const char* kKeyNames[] = {
    "None", "A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M", "N", "O", "P", "Q", "R", "S", "T",
    "U", "V", "W", "X", "Y", "Z", "0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "Escape", "Return", "Space",
    "Tab", "Backspace", "Delete", "Left", "Right", "Up", "Down", "LeftShift", "RightShift", "LeftControl",
    "RightControl", "LeftAlt", "RightAlt", "F1", "F2", "F3", "F4", "F5", "F6", "F7", "F8", "F9", "F10", "F11",
    "F12", "ScrollLock", "Plus", "Minus", "Home"};
static_assert(sizeof(kKeyNames) / sizeof(kKeyNames[0]) == size_t(Key::Count));
}  // namespace

Key KeyFromName(const std::string& name) {
  std::string n = name;
  // Only one-letter names ignore case: "a" finds A, but "escape" matches nothing and gives
  // Key::None.
  if (n.size() == 1) n[0] = char(std::toupper(static_cast<unsigned char>(n[0])));
  for (int i = 1; i < int(Key::Count); ++i)
    if (n == kKeyNames[i]) return Key(i);
  if (n == "Enter") return Key::Return;
  if (n == "Esc") return Key::Escape;
  return Key::None;
}

namespace {
// Marks the feed calls made while one runs as its own, not as events from outside.
struct FeedScope {
  explicit FeedScope(int& depth) : depth_(depth) { ++depth_; }
  ~FeedScope() { --depth_; }
  int& depth_;
};
}  // namespace

namespace {
struct PadName {
  ControllerButton button;
  const char* label;
  const char* position;
};
// Each button has a printed label and a position name, and ControllerButtonFromName accepts
// either. Entries are searched by button, so their order need not follow the enum.
constexpr PadName kPadNames[] = {
    {ControllerButton::South, "A", "South"},          {ControllerButton::East, "B", "East"},
    {ControllerButton::West, "X", "West"},            {ControllerButton::North, "Y", "North"},
    {ControllerButton::Start, "Start", "Start"},      {ControllerButton::Back, "Back", "Select"},
    {ControllerButton::DpadUp, "Up", "DpadUp"},       {ControllerButton::DpadDown, "Down", "DpadDown"},
    {ControllerButton::DpadLeft, "Left", "DpadLeft"}, {ControllerButton::DpadRight, "Right", "DpadRight"},
    {ControllerButton::LeftShoulder, "LB", "LeftShoulder"},
    {ControllerButton::RightShoulder, "RB", "RightShoulder"},
    {ControllerButton::LeftTrigger, "LT", "LeftTrigger"},
    {ControllerButton::RightTrigger, "RT", "RightTrigger"}};
static_assert(sizeof(kPadNames) / sizeof(kPadNames[0]) == size_t(ControllerButton::Count));

bool SameWord(const std::string& a, const char* b) {
  size_t i = 0;
  for (; i < a.size() && b[i]; ++i)
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
  // Both texts must end together, so "Up" does not match "UpX" and a mere prefix is refused.
  return i == a.size() && !b[i];
}
}  // namespace

std::string ControllerButtonLabel(ControllerButton button) {
  for (const PadName& n : kPadNames)
    if (n.button == button) return n.label;
  return "?";
}

ControllerButton ControllerButtonFromName(const std::string& name) {
  for (const PadName& n : kPadNames)
    if (SameWord(name, n.label) || SameWord(name, n.position)) return n.button;
  // Count stands for "no such button"; callers must check for it before using the result as an
  // index.
  return ControllerButton::Count;
}

std::string KeyName(Key key) { return int(key) >= 0 && key < Key::Count ? kKeyNames[int(key)] : "None"; }

void Input::FeedPointerMove(Vec2 screen) {
  // Notify has to come before the scope: the scope raises feedDepth_, and the observer is called
  // only at depth 0.
  Notify(InputEvent{InputEvent::Kind::PointerMove, 0, 0, screen, 0});
  FeedScope scope(feedDepth_);
  // A repeated report of the same position is not a real move, so it leaves the controller in use.
  if (screen.x != livePointer_.x || screen.y != livePointer_.y) liveControllerInUse_ = false;
  livePointer_ = screen;
  livePointerIsTouch_ = false;
}

void Input::FeedPointerButton(int button, bool down) {
  Notify(InputEvent{InputEvent::Kind::PointerButton, button, down, {}, 0});
  FeedScope scope(feedDepth_);
  if (button < 0 || button >= kButtons) return;
  if (down) liveControllerInUse_ = false;
  // Only a change of state counts. A second down without an up between adds no press, and an up
  // for a button that is not held adds no release.
  if (down && !liveButtons_[button]) pressesSinceFrame_[button]++;
  if (!down && liveButtons_[button]) releasesSinceFrame_[button]++;
  liveButtons_[button] = down;
}

void Input::FeedKey(Key key, bool down) {
  Notify(InputEvent{InputEvent::Kind::Key, int(key), down, {}, 0});
  FeedScope scope(feedDepth_);
  int k = int(key);
  // Key 0 is None and is never stored, though the observer has already heard the event.
  if (k <= 0 || k >= kKeys) return;
  if (down) liveControllerInUse_ = false;
  // A key that repeats while held sends further downs, but liveKeys_ is already true, so
  // GetKeyDown reports just the first.
  if (down && !liveKeys_[k]) keyPressesSinceFrame_[k]++;
  if (!down && liveKeys_[k]) keyReleasesSinceFrame_[k]++;
  liveKeys_[k] = down;
}

void Input::FeedWheel(Vec2 delta) {
  Notify(InputEvent{InputEvent::Kind::Wheel, 0, 0, delta, 0});
  // Several wheel events between two frames add up: 1 and then 2 reach the next frame as 3. No
  // FeedScope is needed, as no other feed is called from here.
  liveWheel_ = liveWheel_ + delta;
  liveControllerInUse_ = false;
}

void Input::FeedTouch(int fingerId, Vec2 screen, TouchPhase phase) {
  Notify(InputEvent{InputEvent::Kind::Touch, fingerId, int(phase), screen, 0});
  FeedScope scope(feedDepth_);
  liveControllerInUse_ = false;
  auto it = std::find_if(liveTouches_.begin(), liveTouches_.end(), [&](const Touch& t) { return t.fingerId == fingerId; });
  if (it == liveTouches_.end()) {
    // An unknown finger is added whatever its phase, so a touch first heard of in mid-move is
    // still tracked. The list is therefore not empty when front() is read below.
    liveTouches_.push_back(Touch{fingerId, screen, phase});
  } else {
    it->position = screen;
    // A touch that began and ended between two frames still shows its ending.
    it->phase = phase;
  }
  // The first touch drives the pointer, as a mouse would.
  if (liveTouches_.front().fingerId == fingerId) {
    livePointer_ = screen;
    livePointerIsTouch_ = true;
    // These nested feeds run at depth 1, so the observer hears only the touch. On replay the touch
    // produces the same button changes again; reporting both would record one cause twice.
    if (phase == TouchPhase::Began) FeedPointerButton(0, true);
    if (phase == TouchPhase::Ended || phase == TouchPhase::Canceled) FeedPointerButton(0, false);
  }
}

void Input::FeedControllerButton(ControllerButton button, bool down) {
  Notify(InputEvent{InputEvent::Kind::ControllerButton, int(button), down, {}, 0});
  FeedScope scope(feedDepth_);
  int b = int(button);
  if (b < 0 || b >= kPads) return;
  // Controller buttons count presses but not releases, and there is no query for a button going
  // up.
  if (down && !livePads_[b]) padPressesSinceFrame_[b]++;
  // Letting go of a button does not claim the prompts; only a press does.
  if (down) liveControllerInUse_ = true;
  livePads_[b] = down;
}

void Input::FeedControllerAxis(int axis, float value) {
  Notify(InputEvent{InputEvent::Kind::ControllerAxis, axis, 0, {}, value});
  FeedScope scope(feedDepth_);
  // Stored even when too small to switch the prompts: 0.3 is readable as an axis value, while only
  // values beyond 0.5 either way mark the controller as in use.
  if (axis >= 0 && axis < int(axes_.size())) axes_[axis] = value;
  // A stick resting off centre by a little does not take the prompts from the keys.
  if (value > 0.5f || value < -0.5f) liveControllerInUse_ = true;
}

void Input::ReleaseAll() {
  Notify(InputEvent{InputEvent::Kind::ReleaseAll, 0, 0, {}, 0});
  FeedScope scope(feedDepth_);
  // Going through the feeds counts a release for whatever was held, so the next frame sees it go
  // up. Controller buttons keep no such count and are cleared directly. The observer hears one
  // ReleaseAll, not the feeds inside it.
  for (int b = 0; b < kButtons; ++b) FeedPointerButton(b, false);
  for (int k = 1; k < kKeys; ++k) FeedKey(Key(k), false);
  for (int b = 0; b < kPads; ++b) livePads_[b] = false;
}

void Input::Notify(const InputEvent& event) {
  if (feedDepth_ == 0 && observer) observer(event);
  // Every feed passes here before it changes anything.
  quietKnown_ = false;
}

void Input::Apply(const InputEvent& e) {
  switch (e.kind) {
    case InputEvent::Kind::PointerMove: FeedPointerMove(e.at); break;
    case InputEvent::Kind::PointerButton: FeedPointerButton(e.code, e.down != 0); break;
    case InputEvent::Kind::Key: FeedKey(Key(e.code), e.down != 0); break;
    case InputEvent::Kind::Wheel: FeedWheel(e.at); break;
    case InputEvent::Kind::Touch:
      // The phase travels in the event's down field. A number outside the enum's range is dropped
      // before it is cast.
      if (e.down >= int(TouchPhase::Began) && e.down <= int(TouchPhase::Canceled))
        FeedTouch(e.code, e.at, TouchPhase(e.down));
      break;
    case InputEvent::Kind::ControllerButton:
      if (e.code >= 0 && e.code < kPads) FeedControllerButton(ControllerButton(e.code), e.down != 0);
      break;
    case InputEvent::Kind::ControllerAxis: FeedControllerAxis(e.code, e.value); break;
    case InputEvent::Kind::ReleaseAll: ReleaseAll(); break;
  }
}

Input::Held Input::CaptureHeld() const {
  // Holds the indices of what is down, not whole arrays. Presses and releases still waiting for a
  // frame and the unread wheel movement are left out.
  Held h;
  h.pointer = livePointer_;
  h.pointerIsTouch = livePointerIsTouch_;
  for (int b = 0; b < kButtons; ++b)
    if (liveButtons_[b]) h.buttons.push_back(b);
  for (int k = 1; k < kKeys; ++k)
    if (liveKeys_[k]) h.keys.push_back(k);
  for (int b = 0; b < kPads; ++b)
    if (livePads_[b]) h.controllerButtons.push_back(b);
  h.axes = axes_;
  h.touches = liveTouches_;
  h.controllerInUse = liveControllerInUse_;
  return h;
}

void Input::RestoreHeld(const Held& h) {
  // This writes the live state without passing through Notify, so the cached answer must be
  // dropped here.
  quietKnown_ = false;
  livePointer_ = h.pointer;
  livePointerIsTouch_ = h.pointerIsTouch;
  liveButtons_.fill(false);
  liveKeys_.fill(false);
  livePads_.fill(false);
  // Indices outside the arrays are skipped, so a Held with unknown entries restores the rest.
  for (int b : h.buttons)
    if (b >= 0 && b < kButtons) liveButtons_[b] = true;
  for (int k : h.keys)
    if (k > 0 && k < kKeys) liveKeys_[k] = true;
  for (int b : h.controllerButtons)
    if (b >= 0 && b < kPads) livePads_[b] = true;
  axes_ = h.axes;
  liveTouches_ = h.touches;
  liveControllerInUse_ = h.controllerInUse;
  liveWheel_ = {};
  // With the counts at zero, a restored key reads as held in the next frame but not as newly
  // pressed. The frame state itself keeps its old values until BeginFrame.
  pressesSinceFrame_.fill(0);
  releasesSinceFrame_.fill(0);
  keyPressesSinceFrame_.fill(0);
  keyReleasesSinceFrame_.fill(0);
  padPressesSinceFrame_.fill(0);
}

void Input::BeginFrame() {
  // A quiet input takes the same snapshot again (every state it copies is clear or equal to
  // its live side) and stays quiet.
  if (quietKnown_ && quiet_) return;
  pointer_ = livePointer_;
  pointerIsTouch_ = livePointerIsTouch_;
  controllerInUse_ = liveControllerInUse_;
  for (int b = 0; b < kButtons; ++b) {
    // A press and release between two frames counts as both in this frame.
    down_[b] = pressesSinceFrame_[b] > 0;
    up_[b] = releasesSinceFrame_[b] > 0;
    // A quick tap leaves the live state false with one press and one release counted. This frame
    // then reports down, held and up together, and the next frame reports none of them.
    buttons_[b] = liveButtons_[b] || down_[b];
    // Cleared only after being copied, so each press shows in exactly one frame.
    pressesSinceFrame_[b] = releasesSinceFrame_[b] = 0;
  }
  for (int k = 0; k < kKeys; ++k) {
    keysDown_[k] = keyPressesSinceFrame_[k] > 0;
    keysUp_[k] = keyReleasesSinceFrame_[k] > 0;
    keys_[k] = liveKeys_[k] || keysDown_[k];
    keyPressesSinceFrame_[k] = keyReleasesSinceFrame_[k] = 0;
  }
  for (int b = 0; b < kPads; ++b) {
    padsDown_[b] = padPressesSinceFrame_[b] > 0;
    pads_[b] = livePads_[b] || padsDown_[b];
    padPressesSinceFrame_[b] = 0;
  }
  wheel_ = liveWheel_;
  liveWheel_ = {};
  // Copied before the clean-up below, so the frame still sees a touch with its Ended or Canceled
  // phase.
  touches_ = liveTouches_;
  // Ended touches are gone after the frame that saw them; the rest become stationary.
  liveTouches_.erase(std::remove_if(liveTouches_.begin(), liveTouches_.end(),
                                    [](const Touch& t) {
                                      return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
                                    }),
                     liveTouches_.end());
  // A finger that sends nothing before the next frame then reads as stationary; a new event
  // overwrites the phase.
  for (auto& t : liveTouches_) t.phase = TouchPhase::Stationary;
  // The frame state has just changed, so an answer worked out before it no longer holds.
  quietKnown_ = false;
}

bool Input::Quiet() const {
  if (quietKnown_) return quiet_;
  // The answer is kept until a feed, RestoreHeld, a Use call or a full BeginFrame clears
  // quietKnown_. New code that changes any state compared below must clear it too, or BeginFrame
  // may skip a needed copy.
  quietKnown_ = true;
  auto none = [](const auto& a) {
    for (auto v : a)
      if (v) return false;
    return true;
  };
  // Both sides must be clear. After a key is released the live side is empty, but keysUp_ is still
  // set, and one more BeginFrame has to run to clear it. An axis resting at even 0.01 also keeps
  // the input from being quiet.
  quiet_ = none(liveButtons_) && none(pressesSinceFrame_) && none(releasesSinceFrame_) && none(buttons_) &&
         none(down_) && none(up_) && none(liveKeys_) && none(keyPressesSinceFrame_) && none(keyReleasesSinceFrame_) &&
         none(keys_) && none(keysDown_) && none(keysUp_) && none(livePads_) && none(padPressesSinceFrame_) &&
         none(pads_) && none(padsDown_) && liveWheel_.x == 0 && liveWheel_.y == 0 && wheel_.x == 0 &&
         wheel_.y == 0 && liveTouches_.empty() && touches_.empty() && none(axes_) && pointer_.x == livePointer_.x &&
         pointer_.y == livePointer_.y && pointerIsTouch_ == livePointerIsTouch_ &&
         controllerInUse_ == liveControllerInUse_;
  return quiet_;
}

bool Input::GetMouseButton(int b) const { return b >= 0 && b < kButtons && buttons_[b]; }
bool Input::GetMouseButtonDown(int b) const { return b >= 0 && b < kButtons && down_[b]; }
bool Input::GetMouseButtonUp(int b) const { return b >= 0 && b < kButtons && up_[b]; }
bool Input::GetKey(Key k) const { return int(k) > 0 && int(k) < kKeys && keys_[int(k)]; }
bool Input::GetKeyDown(Key k) const { return int(k) > 0 && int(k) < kKeys && keysDown_[int(k)]; }
bool Input::GetKeyUp(Key k) const { return int(k) > 0 && int(k) < kKeys && keysUp_[int(k)]; }
void Input::UseKeyUp(Key k) {
  quietKnown_ = false;
  // Clears the frame's copy, so later callers in the same frame no longer see the release; the
  // live state is untouched.
  if (int(k) > 0 && int(k) < kKeys) keysUp_[int(k)] = false;
}
bool Input::anyKeyDown() const {
  // Pointer buttons count as keys here, and so does a first touch, which presses button 0.
  // Controller buttons do not.
  return std::any_of(keysDown_.begin(), keysDown_.end(), [](bool b) { return b; }) ||
         std::any_of(down_.begin(), down_.end(), [](bool b) { return b; });
}
bool Input::GetControllerButtonDown(ControllerButton b) const { return int(b) >= 0 && int(b) < kPads && padsDown_[int(b)]; }
bool Input::GetControllerButton(ControllerButton b) const { return int(b) >= 0 && int(b) < kPads && pads_[int(b)]; }
void Input::UseControllerButtonDown(ControllerButton b) {
  quietKnown_ = false;
  // Only the press is used up: GetControllerButton still reports the button as held.
  if (int(b) >= 0 && int(b) < kPads) padsDown_[int(b)] = false;
}
// Axes have no frame copy, so a value fed in mid-frame shows at once. An unknown axis reads as 0,
// like a centred stick.
float Input::GetControllerAxis(int axis) const { return axis >= 0 && axis < int(axes_.size()) ? axes_[axis] : 0.f; }
