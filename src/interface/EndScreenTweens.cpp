/*
 * Both fades look their target up through a handle on each step, so a picture destroyed midway is
 * skipped, and both tie the tween to the caller's `link`.
 */
#include "interface/EndScreenTweens.h"

#include "interface/Button.h"
#include "platform/SpriteRenderer.h"

TweenPtr EndScreenTweens::FadeIn(Ref<SpriteRenderer> picture, Color rgb, float alpha, float seconds, Object* link) {
  TweenPtr t = Tweens::Value(0, alpha, seconds, [picture, rgb](float a) {
    if (SpriteRenderer* r = picture.Get()) r->color = rgb.WithAlpha(a);
  });
  t->SetLink(link);
  return t;
}

TweenPtr EndScreenTweens::RevealButton(Button* button, float seconds, Object* link) {
  Ref<Button> ref(button);
  Ref<SpriteRenderer> picture = button->spriteRenderer;
  // The start colour is a constant, not the picture's present one, so the fade begins fully clear
  // whatever was shown before.
  TweenPtr t = Tweens::ColorTo([] { return CLEAR_WHITE; },
                               [picture](const Color& c) {
                                 if (SpriteRenderer* r = picture.Get()) r->color = c;
                               },
                               Color::White(), seconds);
  t->SetLink(link);
  t->OnComplete([ref] {
    if (Button* b = ref.Get()) b->SetClickable(true);
  });
  return t;
}
