/*
 * Builds scene objects from templates or from scratch and sets them up before returning them. The
 * effect makers return null when their template yields no such component, so callers must check.
 */
#include "foundation/ObjectFactory.h"

#include "effects/ScrollwheelHandler.h"
#include "effects/SimpleAnimator.h"
#include "effects/SpriteEffect.h"
#include "foundation/Cooldown.h"
#include "foundation/Temporary.h"
#include "platform/Renderer.h"
#include "platform/Sprites.h"

Object* ObjectFactory::Create(const std::string& resourceName) { return Templates::Instantiate(resourceName); }

const Sprite* ObjectFactory::GetSprite(const std::string& spriteName) { return Sprites::Get(spriteName); }

SimpleAnimator* ObjectFactory::MakeAnimSpriteEffect(const std::string& animationName, Object* parent,
                                                    int ticksPerFrame, float scale, bool permanent, int sortingOrder,
                                                    Vec3 offset) {
  SimpleAnimator* anim = CreateInstance<SimpleAnimator>("TempAnim", parent, true);
  if (!anim) return nullptr;
  Object* o = anim->object();
  o->name = animationName;
  o->transform.localScale = Vec3{scale, scale, scale};
  o->transform.localPosition = offset;
  // Inactive children are included, and all renderers get the same order, so any layering between
  // them within the template is flattened.
  for (Renderer* r : o->GetComponentsInChildren<Renderer>(true)) r->sortingOrder = sortingOrder;
  anim->SetTicksPerFrame(ticksPerFrame);
  anim->LoadNewAnim(animationName, false);
  // The lifespan is read only after the speed and the animation are set, so it measures the
  // animation that will play.
  if (!permanent) o->AddComponent<Temporary>()->SetLifespan(anim->GetTotalAnimTime());
  return anim;
}

SpriteEffect* ObjectFactory::MakeSpriteEffect(const std::string& spriteName, Color color, float duration,
                                              Vec3 origin, int sortingOrder, Vec3 scale) {
  // Zero is the default argument, so it stands for "not given"; an effect cannot be made at scale
  // zero here.
  if (scale == Vec3::Zero()) scale = Vec3::One();
  SpriteEffect* effect = CreateInstance<SpriteEffect>("SpriteEffect");
  if (!effect) return nullptr;
  effect->Init(spriteName, color, duration, origin, sortingOrder);
  // Set after Init, so this scale is the one that stays.
  effect->transform().localScale = scale;
  return effect;
}

Cooldown* ObjectFactory::MakeCooldown(float duration, Object* parent, bool startImmediately) {
  Object* o = Object::Create(TextHelpers::TypeNameOf<Cooldown>(), parent);
  // The key picks the working constructor; the default one logs and stays paused.
  Cooldown* c = o->AddComponent<Cooldown>(Cooldown::MakeKey{});
  // The countdown starts full: with a duration of 3, GetRemaining gives 3 and IsReady is false
  // until it runs down. A duration of 0 is ready at once. No end action is set here, so the caller
  // assigns timerEndCallback.
  c->timespan = c->timer = c->currTick = duration;
  c->paused = !startImmediately;
  return c;
}

ScrollwheelHandler* ObjectFactory::MakeScrollWheelHandler(Object* object, std::function<void()> rightScroll,
                                                          std::function<void()> leftScroll) {
  if (!object) return nullptr;
  ScrollwheelHandler* h = object->AddComponent<ScrollwheelHandler>();
  h->rightScrollAction = std::move(rightScroll);
  h->leftScrollAction = std::move(leftScroll);
  return h;
}
