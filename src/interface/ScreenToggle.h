#pragma once
// A checkbox: a click flips it, and every change is reported to its listeners.
#include <functional>
#include <vector>

#include "platform/Component.h"
#include "platform/Handle.h"

class Object;
class UiItem;

class ScreenToggle : public Component {
 public:
  using Listener = std::function<void(ScreenToggle& toggle)>;

  Ref<UiItem> item;
  // Shown while the box is ticked.
  Ref<Object> checkmark;
  std::vector<Listener> onValueChanged;

  bool isOn() const { return isOn_; }
  void SetIsOn(bool on);
  void SetIsOnWithoutNotify(bool on);
  void AddListener(Listener l) { onValueChanged.push_back(std::move(l)); }

  void Awake() override;

 private:
  void ShowCheckmark();
  bool isOn_ = false;
  bool bound_ = false;
};
