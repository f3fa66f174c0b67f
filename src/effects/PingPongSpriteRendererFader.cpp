/*
 * Runs an endless yoyo colour tween on a sprite renderer while enabled, and puts the starting
 * colour back on disabling so the next enable doesn't start from a half-faded one.
 */
#include "effects/PingPongSpriteRendererFader.h"

#include "platform/Object.h"

void PingPongSpriteRendererFader::OnEnable() {
  if (!spriteRenderer) spriteRenderer = object()->GetComponent<SpriteRenderer>();
  SpriteRenderer* r = spriteRenderer.Get();
  if (!r) return;
  if (tween) tween->Kill();
  startColor = r->color;
  // The callbacks hold this handle, not the raw pointer, so they do nothing once the renderer is
  // gone.
  Ref<SpriteRenderer> ref(r);
  tween = Tweens::ColorTo([ref] { return ref ? ref->color : Color::White(); },
                          [ref](const Color& c) {
                            if (ref) ref->color = c;
                          },
                          endColor, duration);
  tween->SetLoops(-1, LoopType::Yoyo).SetLink(object()).SetTarget(ref.Get());
}

void PingPongSpriteRendererFader::OnDisable() {
  if (!tween) return;
  tween->Kill();
  tween.reset();
  if (SpriteRenderer* r = spriteRenderer.Get()) r->color = startColor;
}
