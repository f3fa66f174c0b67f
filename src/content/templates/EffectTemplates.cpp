#include "content/templates/EffectTemplates.h"

#include "effects/PingPongMover.h"
#include "effects/PingPongTextFader.h"
#include "effects/SimpleAnimator.h"
#include "effects/SpriteEffect.h"
#include "foundation/Temporary.h"
#include "platform/Object.h"
#include "platform/SpriteRenderer.h"
#include "platform/Templates.h"
#include "platform/TextLabel.h"

namespace {
// Built inactive so that every component sees its settings when it first wakes.
Object* MakeInactive(const char* name, Object* parent) {
  Object* o = Object::Create(name, parent);
  o->SetActive(false);
  return o;
}
}  // namespace

void EffectTemplates::Register() {
  Templates::Register("TempAnim", [](Object* parent) {
    Object* o = MakeInactive("TempAnim", parent);
    auto* r = o->AddComponent<SpriteRenderer>();
    auto* anim = o->AddComponent<SimpleAnimator>();
    anim->spriteRenderer = r;
    // Loops: a permanent effect (a stun) keeps playing; a one-shot one is gone after one run.
    anim->SetLoop(true);
    o->SetActive(true);
    return o;
  });

  Templates::Register("SpriteEffect", [](Object* parent) {
    Object* o = MakeInactive("SpriteEffect", parent);
    auto* r = o->AddComponent<SpriteRenderer>();
    auto* t = o->AddComponent<Temporary>();
    auto* e = o->AddComponent<SpriteEffect>();
    e->spriteRenderer = r;
    e->temporary = t;
    o->SetActive(true);
    return o;
  });

  Templates::Register("ReminderText", [](Object* parent) {
    Object* o = MakeInactive("ReminderText", parent);
    o->layer = Layers::UI;
    auto* label = o->AddComponent<TextLabel>();
    label->fontSize = 36;
    label->wrapWidth = 900;
    label->bold = true;
    label->sortingOrder = 500;
    auto* mover = o->AddComponent<PingPongMover>();
    mover->offset = Vec3{0, 12, 0};
    mover->duration = 1.2f;
    mover->ease = Ease::InOutSine;
    auto* fader = o->AddComponent<PingPongTextFader>();
    fader->textLabel = label;
    fader->duration = 1.5f;
    // A reminder is read once; it goes by itself after one fade out and back in and out.
    o->AddComponent<Temporary>()->SetLifespan(4.5f);
    o->SetActive(true);
    return o;
  });
}
