#pragma once
// A clickable interface item: an object with a collider. The interface system tracks which item
// is under the pointer (hovered) and which was pressed (held); a release over the held item
// clicks it.
#include <functional>
#include <vector>

#include "platform/Component.h"

class UiItem : public Component {
 public:
  using RegistryBase = UiItem;
  static constexpr uint32_t REGISTRY_KIND = ComponentKind::UiItem;
  UiItem() { AddKind(REGISTRY_KIND); }
  using Action = std::function<void()>;
  bool interactable = true;
  std::vector<Action> onClick;
  std::vector<Action> onPress;

  void AddClick(Action a) { onClick.push_back(std::move(a)); }
  void ClearClicks() { onClick.clear(); }
  bool IsHovered() const;
  bool IsHeld() const;
  // Runs the click actions as a click would.
  void Click();
};
