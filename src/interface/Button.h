#pragma once
// A plain clickable picture: clicks only arrive while its click area is enabled. What a click
// does is bound where the button is built.
#include "platform/Collider2D.h"
#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/SpriteRenderer.h"

class Button : public Component {
 public:
  Ref<SpriteRenderer> spriteRenderer;
  Ref<BoxCollider2D> boxCollider;

  void SetClickable(bool on) {
    if (BoxCollider2D* box = boxCollider.Get()) box->SetEnabled(on);
  }
  bool IsClickable() const {
    BoxCollider2D* box = boxCollider.Get();
    return box && box->enabled();
  }
};
