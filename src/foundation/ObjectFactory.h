#pragma once
// Making scene objects: from a template by name, an object with one component, the temporary
// sprite effects and animations, cooldowns and scroll-wheel handlers.
#include <functional>
#include <string>

#include "foundation/TextHelpers.h"
#include "platform/Math.h"
#include "platform/Object.h"
#include "platform/Templates.h"

class Cooldown;
class ScrollwheelHandler;
class SimpleAnimator;
class SpriteEffect;
struct Sprite;

class ObjectFactory {
 public:
  static Object* Create(const std::string& resourceName);
  template <class T>
  static T* CreateInstance(const std::string& templateName, Object* parent = nullptr, bool zeroPosition = false) {
    Object* o = Templates::Instantiate(templateName, parent);
    if (!o) return nullptr;
    if (zeroPosition) o->transform.localPosition = Vec3::Zero();
    if (T* t = o->GetComponent<T>()) return t;
    return o->GetComponentInChildren<T>(true);
  }
  template <class T>
  static T* MakeObjectWithComponent(Object* parent) {
    Object* o = Object::Create(TextHelpers::TypeNameOf<T>(), parent);
    return o->AddComponent<T>();
  }
  static const Sprite* GetSprite(const std::string& spriteName);
  // An animation that plays once and removes itself (unless permanent).
  static SimpleAnimator* MakeAnimSpriteEffect(const std::string& animationName, Object* parent, int ticksPerFrame,
                                              float scale = 1, bool permanent = false, int sortingOrder = 0,
                                              Vec3 offset = {});
  // A still sprite that removes itself after duration; a scale of zero means one.
  static SpriteEffect* MakeSpriteEffect(const std::string& spriteName, Color color, float duration, Vec3 origin,
                                        int sortingOrder, Vec3 scale = {});
  static Cooldown* MakeCooldown(float duration, Object* parent, bool startImmediately);
  static ScrollwheelHandler* MakeScrollWheelHandler(Object* object, std::function<void()> rightScroll,
                                                    std::function<void()> leftScroll);
};
