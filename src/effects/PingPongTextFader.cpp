/*
 * Runs an endless yoyo colour tween on a text label while enabled. The colour found on enabling is
 * restored on disabling, so repeated cycles don't drift towards endColor.
 */
#include "effects/PingPongTextFader.h"

#include "platform/Object.h"

void PingPongTextFader::OnEnable() {
  if (!textLabel) textLabel = object()->GetComponent<TextLabel>();
  TextLabel* label = textLabel.Get();
  if (!label) return;
  if (tween) tween->Kill();
  startColor = label->color;
  // Captured by the callbacks in place of the raw pointer, which could outlive the label.
  Ref<TextLabel> ref(label);
  tween = Tweens::ColorTo([ref] { return ref ? ref->color : Color::White(); },
                          [ref](const Color& c) {
                            if (ref) ref->color = c;
                          },
                          endColor, duration);
  tween->SetLoops(-1, LoopType::Yoyo).SetLink(object()).SetTarget(ref.Get());
}

void PingPongTextFader::OnDisable() {
  if (!tween) return;
  tween->Kill();
  tween.reset();
  if (TextLabel* label = textLabel.Get()) label->color = startColor;
}
