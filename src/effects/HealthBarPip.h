#pragma once
// One pip of a pip bar: its fill shows while the pip is full.
#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Object.h"

class HealthBarPip : public Component {
 public:
  Ref<Object> healthBarFill;

  void SetFull(bool full) {
    if (Object* fill = healthBarFill.Get()) fill->SetActive(full);
  }
  bool IsFull() const {
    Object* fill = healthBarFill.Get();
    return fill && fill->activeSelf();
  }
};
