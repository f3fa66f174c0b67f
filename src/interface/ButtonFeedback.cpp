/*
 * Compares the item's pointer state with the last one shown each late update, and restyles the
 * button only when it changes.
 */
#include "interface/ButtonFeedback.h"

#include "platform/Object.h"
#include "platform/SpriteRenderer.h"
#include "platform/Sprites.h"
#include "platform/UiItem.h"

void ButtonFeedback::LateUpdate() {
  UiItem* i = item.Get();
  // The normal scale and picture are taken at the first late update, so whatever is set before
  // then becomes the base.
  if (!captured_) {
    captured_ = true;
    baseScale_ = transform().localScale;
    if (SpriteRenderer* f = face.Get(); f && f->sprite) {
      upPicture_ = f->sprite->name;
      if (Sprites::Find(upPicture_ + "_depressed")) downPicture_ = upPicture_ + "_depressed";
    }
  }
  State s = State::Up;
  if (i && i->isActiveAndEnabled() && i->interactable && i->IsHovered()) s = i->IsHeld() ? State::Pressed : State::Hover;
  if (s != state_) Apply(s);
}

void ButtonFeedback::OnDisable() {
  // Restores the normal look, so a button disabled while hovered or held does not come back
  // enlarged or dark.
  if (captured_ && state_ != State::Up) Apply(State::Up);
}

void ButtonFeedback::Apply(State s) {
  state_ = s;
  const float scale = s == State::Hover ? HOVER_SCALE : s == State::Pressed ? PRESSED_SCALE : 1.f;
  // Scaling from the base keeps factors from piling up: a base of 2 gives 2.12 hovered and 1.92
  // pressed.
  transform().localScale = {baseScale_.x * scale, baseScale_.y * scale, baseScale_.z};
  if (SpriteRenderer* f = face.Get()) {
    const float shade = s == State::Pressed ? PRESSED_SHADE : 1.f;
    f->color = {shade, shade, shade, f->color.a};
    if (!downPicture_.empty()) f->SetSprite(s == State::Pressed ? downPicture_ : upPicture_);
  }
}
