#include "interface/ScreenToggle.h"

#include "platform/Object.h"
#include "platform/UiItem.h"

void ScreenToggle::Awake() {
  ShowCheckmark();
  UiItem* i = item.Get();
  if (!i || bound_) return;
  bound_ = true;
  Ref<ScreenToggle> self(this);
  i->AddClick([self] {
    if (ScreenToggle* t = self.Get()) t->SetIsOn(!t->isOn());
  });
}

void ScreenToggle::SetIsOn(bool on) {
  if (on == isOn_) return;
  SetIsOnWithoutNotify(on);
  auto listeners = onValueChanged;
  for (auto& l : listeners)
    if (l) l(*this);
}

void ScreenToggle::SetIsOnWithoutNotify(bool on) {
  isOn_ = on;
  ShowCheckmark();
}

void ScreenToggle::ShowCheckmark() {
  if (Object* c = checkmark.Get()) c->SetActive(isOn_);
}
