/*
 * Each Update finds the interactable item under the mouse, remembers it as hovered, and turns a
 * press and release on the same item into a click. Picking goes through the cameras from last to
 * first, over a list of item colliders that is rebuilt only when the engine's interface version
 * changes. Hovered and held items are kept as handles and resolved at each query.
 */
#include "platform/UiSystem.h"

#include "platform/Camera.h"
#include "platform/Collider2D.h"
#include "platform/Engine.h"
#include "platform/Input.h"
#include "platform/Object.h"
#include "platform/UiItem.h"

namespace {
UiItem* Resolve(Handle h) { return static_cast<UiItem*>(static_cast<Component*>(HandleTable::Resolve(h))); }
}  // namespace

bool UiItem::IsHovered() const { return Engine::Get().ui().HoveredItem() == this; }
bool UiItem::IsHeld() const { return Engine::Get().ui().HeldItem() == this; }

void UiItem::Click() {
  // The loop runs over a copy, so an action may add or clear click actions without breaking the
  // iteration.
  auto actions = onClick;
  for (auto& a : actions)
    if (a) a();
}

UiItem* UiSystem::HoveredItem() const { return Resolve(hovered_); }
UiItem* UiSystem::HeldItem() const { return Resolve(held_); }

const std::vector<Collider2D*>& UiSystem::Candidates() const {
  Engine& e = Engine::Get();
  if (candidatesVersion_ != e.interfaceVersion()) {
    candidatesVersion_ = e.interfaceVersion();
    candidates_.clear();
    // Only colliders of interface items can be hovered (the board's tiles have none).
    for (Component* c : e.Registered(ComponentKind::Collider))
      if (c && c->isActiveAndEnabled() && c->object()->FirstOfKind(ComponentKind::UiItem))
        candidates_.push_back(static_cast<Collider2D*>(c));
  }
  return candidates_;
}

UiItem* UiSystem::ItemAt(Vec2 screen) const {
  const auto& candidates = Candidates();
  if (candidates.empty()) return nullptr;
  auto cams = Camera::AllCameras();
  for (auto it = cams.rbegin(); it != cams.rend(); ++it) {
    Camera* cam = *it;
    Vec3 w = cam->ScreenToWorldPoint({screen.x, screen.y, 0});
    // The hit picked first (Physics2D's order: the deepest, and of equal depths the one made
    // last) among those whose item takes the pointer, in one pass.
    UiItem* best = nullptr;
    float bestDepth = 0;
    for (Collider2D* c : candidates) {
      if (!c->isActiveAndEnabled() || !(cam->cullingMask & Camera::LayerBit(c->object()->layer)) ||
          !c->OverlapPoint(w.XY()))
        continue;
      auto* item = static_cast<UiItem*>(c->object()->FirstOfKind(ComponentKind::UiItem));
      // The cached list does not filter on these item flags, so they are tested at each pick. A
      // refused item does not block another one at the same point.
      if (!item || !item->isActiveAndEnabled() || !item->interactable) continue;
      const float depth = c->PickDepth();
      // With depths 1, 3, 3 the third wins, because an equal depth replaces the earlier hit.
      if (!best || depth >= bestDepth) {
        best = item;
        bestDepth = depth;
      }
    }
    if (best) return best;
  }
  return nullptr;
}

void UiSystem::Update() {
  Input& in = Engine::Get().input();
  UiItem* hovered = ItemAt(in.mousePosition());
  hovered_ = hovered ? hovered->GetHandle() : Handle{};
  overInterface_ = hovered && hovered->object()->layer == Layers::UI;
  if (in.GetMouseButtonDown(0)) {
    // A press over nothing empties the held handle, so its release clicks nothing.
    held_ = hovered_;
    if (hovered) {
      auto actions = hovered->onPress;
      for (auto& a : actions)
        if (a) a();
    }
  }
  if (in.GetMouseButtonUp(0)) {
    UiItem* held = HeldItem();
    // Emptied before the click, so the click actions already see no held item.
    held_ = {};
    if (held && held == HoveredItem() && held->isActiveAndEnabled() && held->interactable) held->Click();
  }
}
