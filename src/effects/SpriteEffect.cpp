/*
 * Dresses a sprite object, gives it a limited life and sets tweens going on it. Init sets the
 * colour, alpha included, so it belongs before DoFade, which starts from the alpha it finds. Fade
 * and movement touch different things, colour and transform, and can run together.
 */
#include "effects/SpriteEffect.h"

#include "foundation/Helpers.h"
#include "platform/Object.h"
#include "platform/Random.h"
#include "platform/Tween.h"

void SpriteEffect::Awake() {
  if (!spriteRenderer) spriteRenderer = object()->GetComponent<SpriteRenderer>();
  if (!temporary) temporary = object()->GetComponent<Temporary>();
}

void SpriteEffect::Init(const std::string& spriteName, Color color, float duration, Vec3 origin, int sortingOrder) {
  if (SpriteRenderer* r = spriteRenderer.Get()) {
    r->SetSprite(spriteName);
    r->color = color;
  }
  Temporary* t = temporary.Get();
  // An object that carries no Temporary gets one here, so the lifespan below has somewhere to go.
  if (!t) {
    t = object()->AddComponent<Temporary>();
    temporary = t;
  }
  t->SetLifespan(duration);
  transform().SetPosition(origin);
  for (Renderer* r : object()->GetComponentsInChildren<Renderer>(true)) r->sortingOrder = sortingOrder;
}

void SpriteEffect::DoFade(float time, Ease ease) {
  fadeTime = time;
  SpriteRenderer* r = spriteRenderer.Get();
  // A time of zero or less means no fade: the sprite keeps its alpha, though fadeTime still
  // records the value.
  if (time <= 0 || !r) return;
  Ref<SpriteRenderer> ref(r);
  auto tw = Tweens::Float([ref] { return ref ? ref->color.a : 0.f; },
                          [ref](const float& a) {
                            if (ref) ref->color.a = a;
                          },
                          0.f, time);
  tw->SetEase(ease).SetLink(object()).SetTarget(ref.Get());
}

void SpriteEffect::RandomRotation() { transform().localEulerAngles.z = Random::Range(0, 360); }

void SpriteEffect::DoSpriteMovement(SpriteMovement movement, float duration, Ease ease, Vec3 endValue) {
  Transform& t = transform();
  switch (movement) {
    case SpriteMovement::Spin:
      Tweens::RotateBy(t, Vec3{0, 0, 360}, duration)->SetEase(ease);
      break;
    case SpriteMovement::Move:
      Tweens::Move(t, endValue, duration)->SetEase(ease);
      break;
    case SpriteMovement::Expand:
      Tweens::Scale(t, endValue, duration)->SetEase(ease);
      break;
    case SpriteMovement::Shake:
      Tweens::ShakePosition(t, duration, 1, 15, 90)->SetEase(ease);
      break;
    case SpriteMovement::Rocket: {
      const float distance = ROCKET_DISTANCE;
      Vec3 here = t.position();
      // endValue gives only the direction; the flight covers 832 units whatever its distance. From
      // the origin, (3, 4, 0) normalizes to (0.6, 0.8, 0) and the rocket heads for (499.2, 665.6,
      // 0). A zero endValue means no target, so a circle point is used.
      Vec3 to = endValue != Vec3::Zero() ? here + (endValue - here).Normalized() * distance
                                         : Helpers::CirclePoint(Random::Range(0, 1), distance, here);
      // Flight and growth are spread over 16 times the duration, so after one duration a linear
      // rocket has covered 52 units.
      Tweens::Move(t, to, 16 * duration)->SetEase(ease);
      Tweens::Scale(t, Vec3::One() * 50, 16 * duration)->SetEase(ease);
      break;
    }
    case SpriteMovement::Rotate:
      Tweens::RotateBy(t, endValue, duration)->SetEase(ease);
      break;
    case SpriteMovement::None:
      break;
  }
}
