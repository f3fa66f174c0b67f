#include "interface/PadFocus.h"

#include <algorithm>
#include <cmath>

#include "core/Game.h"
#include "core/InputManager.h"
#include "core/PadControl.h"
#include "interface/MainMenu.h"
#include "interface/PopupButton.h"
#include "interface/PopupButtons.h"
#include "interface/PopupManager.h"
#include "interface/PopupOptions.h"
#include "platform/Camera.h"
#include "platform/Engine.h"
#include "platform/UiSystem.h"
#include "platform/Input.h"
#include "platform/Object.h"
#include "platform/Renderer.h"
#include "platform/TextLabel.h"
#include "platform/UiItem.h"
#include "platform/Collider2D.h"

namespace {
bool Within(const Object* o, const Object* root) {
  for (const Transform* t = &o->transform; t; t = t->parent())
    if (t->object() == root) return true;
  return false;
}

Vec2 Where(const UiItem* item) { return item->object()->transform.position().XY(); }

// Whether a push goes back the way help mode's cursor came onto the HUD: within about 50
// degrees of straight back (so that along the edge it came to, it still walks the HUD).
bool TowardsIsland(const PadControl& pad, Vec2 way) {
  Vec2 at, entry;
  if (!pad.HudCursor(at, entry)) return true;
  const float lengths = std::sqrt((way.x * way.x + way.y * way.y) * (entry.x * entry.x + entry.y * entry.y));
  return lengths > 0 && (way.x * entry.x + way.y * entry.y) / lengths < -0.6f;
}

// Help mode's cursor has gone over to the HUD.
PadControl* HelpOnHud() {
  InputManager* turns = InputManager::GetPrivateInstance();
  if (!turns || turns->inputState != InputState::Help || !turns->pad.OnHud()) return nullptr;
  return &turns->pad;
}


constexpr Color MARK_COLOUR{1.f, 0.9f, 0.35f, 1.f};
}  // namespace

int PadFocus::NearestAlong(Vec2 from, Vec2 way, const std::vector<Vec2>& points) {
  const float wl = std::sqrt(way.x * way.x + way.y * way.y);
  if (wl <= 0) return -1;
  int best = -1;
  float bestScore = 0;
  for (size_t i = 0; i < points.size(); ++i) {
    Vec2 d = points[i] - from;
    float length = std::sqrt(d.x * d.x + d.y * d.y);
    if (length <= 1e-3f) continue;
    float cosine = (d.x * way.x + d.y * way.y) / (length * wl);
    if (cosine < 0.5f) continue;
    float score = length * (2.f - cosine);
    if (best < 0 || score < bestScore) {
      best = int(i);
      bestScore = score;
    }
  }
  return best;
}

std::vector<UiItem*> PadFocus::Candidates(UiItem*& first, Object*& scope) const {
  first = nullptr;
  scope = nullptr;
  PopupManager* popups = PopupManager::GetPrivateInstance();
  PopupButtons* popup = popups ? popups->CurrentPopup() : nullptr;
  if (popup) {
    scope = popup->object();
    if (PopupButton* b = popups->ConfirmButton()) first = b->uiItem.Get();
    // The options' confirmation covers the rest of the popup while it is up.
    if (auto* options = popup->object()->GetComponent<PopupOptions>(); options && options->IsConfirming())
      if (Object* dialog = options->confirmDialog.Get()) {
        scope = dialog;
        // Leaving costs the match: the focus starts on staying.
        first = options->backButton.Get();
      }
  } else if (InputManager::GetPrivateInstance() && !(Game::HasPrivateInstance() && Game::Instance().IsGameOver()) &&
             !HelpOnHud()) {
    // The match's own turn: the board has the pad, but for help mode's cursor gone over to the HUD.
    return {};
  }
  Object* blocker = popups ? popups->popupBlocker.Get() : nullptr;
  std::vector<UiItem*> out;
  for (UiItem* item : Engine::Get().FindObjectsOfType<UiItem>()) {
    if (!item->interactable || !item->enabled() || item->onClick.empty()) continue;
    if (blocker && item->object() == blocker) continue;
    if (scope && !Within(item->object(), scope)) continue;
    auto* collider = item->object()->GetComponent<Collider2D>();
    if (!collider || !collider->isActiveAndEnabled()) continue;
    // Only what a click at its middle would reach: a control under a popup's shade or an end
    // screen is not on offer.
    Camera* cam = Camera::ForLayer(item->object()->layer);
    if (!cam) continue;
    Vec3 screen = cam->WorldToScreenPoint(item->object()->transform.position());
    if (Engine::Get().ui().ItemAt({screen.x, screen.y}) != item) continue;
    out.push_back(item);
  }
  if (PadControl* pad = HelpOnHud(); pad && !first && !out.empty()) {
    // Help mode's cursor comes onto the HUD's nearest control the way it left the island.
    if (UiItem* last = hudFocus_.Get(); last && std::find(out.begin(), out.end(), last) != out.end()) {
      first = last;
    } else if (Vec2 at, way; pad->HudCursor(at, way)) {
      std::vector<Vec2> points;
      for (UiItem* item : out) points.push_back(Where(item));
      int i = NearestAlong(at, way, points);
      if (i < 0)
        i = int(std::min_element(points.begin(), points.end(), [at](Vec2 a, Vec2 b) {
                  return (a - at).x * (a - at).x + (a - at).y * (a - at).y < (b - at).x * (b - at).x + (b - at).y * (b - at).y;
                }) - points.begin());
      first = out[size_t(i)];
    }
  }
  if (!first && !out.empty()) {
    // The top-left control: menus read from the top.
    first = *std::min_element(out.begin(), out.end(), [](UiItem* a, UiItem* b) {
      Vec2 pa = Where(a), pb = Where(b);
      return pa.y != pb.y ? pa.y > pb.y : pa.x < pb.x;
    });
  }
  if (first && std::find(out.begin(), out.end(), first) == out.end()) first = out.empty() ? nullptr : out.front();
  return out;
}

UiItem* PadFocus::Focused() const { return focused_.Get(); }

void PadFocus::OnDestroy() {
  if (Object* m = mark_.Get()) Object::Destroy(m);
}

int64_t PadFocus::QuietFrames(float, float) const {
  return Engine::Get().input().Quiet() ? QUIET_FOREVER : 0;
}

void PadFocus::ShowMark(bool shown) {
  UiItem* item = focused_.Get();
  Object* mark = mark_.Get();
  if (!shown || !item) {
    if (mark) Object::Destroy(mark);
    mark_.Reset();
    return;
  }
  if (mark && mark->transform.parent() == &item->object()->transform) return;
  if (mark) Object::Destroy(mark);
  // Beside the control, on its layer and above its pictures.
  Object* o = Object::Create("PadFocusMark", item->object());
  o->layer = item->object()->layer;
  float halfWidth = 0;
  if (auto* box = item->object()->GetComponent<BoxCollider2D>()) halfWidth = box->size.x / 2;
  if (auto* circle = item->object()->GetComponent<CircleCollider2D>()) halfWidth = circle->radius;
  // On the side towards the middle of the screen, so that a control at an edge keeps it in sight.
  const bool onRight = Where(item).x < 0;
  o->transform.localPosition = {onRight ? halfWidth + MARK_GAP : -halfWidth - MARK_GAP, 0, 0};
  int order = 0;
  for (Renderer* r : item->object()->GetComponentsInChildren<Renderer>(false)) order = std::max(order, r->sortingOrder);
  auto* label = o->AddComponent<TextLabel>();
  label->text = onRight ? MARK_TEXT_RIGHT : MARK_TEXT;
  label->fontSize = MARK_SIZE;
  label->alignment = onRight ? TextAlign::Left : TextAlign::Right;
  label->bold = true;
  label->color = MARK_COLOUR;
  label->sortingOrder = order + 1;
  mark_ = o;
}

void PadFocus::Update() {
  Engine& engine = Engine::Get();
  Input& in = engine.input();
  // A new popup, or none: the focus starts again on what is shown now.
  PopupManager* shownBy = PopupManager::GetPrivateInstance();
  PopupButtons* shownPopup = shownBy ? shownBy->CurrentPopup() : nullptr;
  Object* shown = shownPopup ? shownPopup->object() : nullptr;
  if (shown != scope_.Get() || (!shown && scope_)) {
    scope_ = shown;
    focused_.Reset();
    scopeFrame_ = engine.frameCount();
  }
  // Nothing to look for while the controller is not being used.
  if (!in.controllerInUse()) {
    ShowMark(false);
    focused_.Reset();
    return;
  }
  UiItem* first = nullptr;
  Object* scope = nullptr;
  std::vector<UiItem*> items = Candidates(first, scope);
  UiItem* focused = focused_.Get();
  if (focused && std::find(items.begin(), items.end(), focused) == items.end()) focused = nullptr;
  if (items.empty()) {
    focused_.Reset();
    ShowMark(false);
    return;
  }
  const bool inUse = in.controllerInUse();
  // The first press only shows where the focus is; the next ones move it.
  const bool appears = inUse && (!focused || !mark_);
  if (!focused && inUse) focused = first;
  focused_ = focused;

  // The D-pad and the stick move the focus: once when pushed a new way, then at a steady rate
  // while held.
  const float dead = stick_ == Direction::None ? PadControl::STICK_PRESS : PadControl::STICK_RELEASE;
  const float sx = in.GetControllerAxis(0), sy = in.GetControllerAxis(1);
  Direction stick = PadControl::StickDirection(sx, sy, dead);
  stick_ = stick;
  Direction held = stick;
  Vec2 heldWay{sx, sy};
  struct Arm {
    ControllerButton button;
    Direction dir;
    Vec2 way;
  };
  static constexpr Arm kArms[] = {{ControllerButton::DpadUp, Direction::Up, {0, 1}},
                                  {ControllerButton::DpadDown, Direction::Down, {0, -1}},
                                  {ControllerButton::DpadLeft, Direction::Left, {-1, 0}},
                                  {ControllerButton::DpadRight, Direction::Right, {1, 0}}};
  bool armPressed = false;
  for (const Arm& arm : kArms)
    if (in.GetControllerButton(arm.button)) {
      held = arm.dir;
      heldWay = arm.way;
      if (in.GetControllerButtonDown(arm.button)) {
        armPressed = true;
        break;
      }
    }
  Vec2 way{0, 0};
  if (repeat_.Step(held, engine.unscaledDeltaTime()) || armPressed) way = heldWay;
  if (focused && !appears && (way.x != 0 || way.y != 0)) {
    if (PadControl* pad = HelpOnHud(); pad && !scope_ && TowardsIsland(*pad, way)) {
      // Back the way it came: help mode's cursor goes back to the island.
      pad->LeaveHud();
      focused_.Reset();
      ShowMark(false);
      return;
    }
    std::vector<Vec2> points;
    for (UiItem* item : items) points.push_back(Where(item));
    if (int i = NearestAlong(Where(focused), way, points); i >= 0) focused_ = focused = items[size_t(i)];
  }
  if (HelpOnHud() && !scope_) hudFocus_ = focused;
  ShowMark(inUse && focused);

  // The press that brought a popup up does not also answer it.
  if (engine.frameCount() == scopeFrame_ || engine.SceneLoadPending()) return;
  PopupManager* popups = PopupManager::GetPrivateInstance();
  PopupButtons* popup = popups ? popups->CurrentPopup() : nullptr;
  if (in.GetControllerButtonDown(ControllerButton::South) && focused) {
    in.UseControllerButtonDown(ControllerButton::South);
    focused->Click();
    return;
  }
  if (PadControl* pad = HelpOnHud(); pad && !popup && in.GetControllerButtonDown(ControllerButton::East)) {
    in.UseControllerButtonDown(ControllerButton::East);
    pad->LeaveHud();
    focused_.Reset();
    ShowMark(false);
    return;
  }
  const bool onOptions = popup && popup->object()->GetComponent<PopupOptions>();
  const bool cancel = in.GetControllerButtonDown(ControllerButton::East) ||
                      (onOptions && in.GetControllerButtonDown(ControllerButton::Start));
  // In the menu, B with no popup up goes back to the main screen.
  if (!popup && in.GetControllerButtonDown(ControllerButton::East))
    if (MainMenu* menu = MainMenu::GetPrivateInstance(); menu && menu->ShownScreen() != ScreenType::Main) {
      in.UseControllerButtonDown(ControllerButton::East);
      menu->ShowMainScreen();
      return;
    }
  if (cancel && popup) {
    in.UseControllerButtonDown(ControllerButton::East);
    in.UseControllerButtonDown(ControllerButton::Start);
    // The options' confirmation panel answers first while it is up.
    if (auto* options = popup->object()->GetComponent<PopupOptions>(); options && options->IsConfirming())
      options->HandleBackButtonClicked();
    else if (PopupButton* b = popups->CancelButton())
      b->HandleClicked();
  }
}
