#pragma once
// A scene object: a name, an active flag, a transform with parent and children, and components.
// Objects are owned by the engine (a scene owns its objects, an object its components and
// children). Destroy is deferred to the end of the frame; DestroyImmediate acts at once.
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Transform.h"

namespace Layers {
constexpr int Default = 0;
constexpr int UI = 5;
}  // namespace Layers

class Object {
 public:
  std::string name;
  Transform transform;
  int layer = Layers::Default;

  // A new object in the loaded scene, optionally under a parent (local position zero).
  static Object* Create(const std::string& name, Object* parent = nullptr);
  static void Destroy(Object* object);
  static void DestroyImmediate(Object* object);
  // Destroys one component at the end of the frame.
  static void DestroyComponent(Component* component);

  Handle GetHandle() const { return handle_; }
  bool activeSelf() const { return activeSelf_; }
  // Cached: kept up to date when this object or one above it is activated, deactivated or moved.
  bool activeInHierarchy() const { return activeInHierarchy_; }
  void SetActive(bool active);
  bool IsDestroyed() const { return destroyed_ || pendingDestroy_; }
  void DontDestroyOnLoad();
  bool SurvivesSceneLoad() const;
  Object* parent() const;
  Object* FindChild(const std::string& childName) const;
  void SetLayerRecursively(int newLayer);

  template <class T, class... Args>
  T* AddComponent(Args&&... args) {
    auto owned = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = owned.get();
    // Only components that override a per-frame step are visited by the frame loop.
    Component* base = raw;
    if constexpr (requires { requires std::is_same_v<typename T::CatchesUpWhenRead, T>; }) {
      base->kinds_ |= ComponentKind::CatchesUpWhenRead;
    } else {
      if constexpr (!std::is_same_v<decltype(&T::Update), void (Component::*)()>)
        base->kinds_ |= ComponentKind::Updates;
      if constexpr (!std::is_same_v<decltype(&T::LateUpdate), void (Component::*)()>)
        base->kinds_ |= ComponentKind::LateUpdates;
      if (base->kinds_ & (ComponentKind::Updates | ComponentKind::LateUpdates)) {
        if constexpr (!requires { requires std::is_same_v<typename T::QuietForever, T>; })
          base->kinds_ |= ComponentKind::AskedWhenQuiet;
        if constexpr (!std::is_same_v<decltype(&T::CatchUp), void (Component::*)(int64_t, float, float)>)
          base->kinds_ |= ComponentKind::CatchesUp;
      }
    }
    Attach(std::move(owned));
    return raw;
  }

  // The first live component of a ComponentKind (no dynamic_cast), or null.
  Component* FirstOfKind(uint32_t kind) const {
    if (!(kinds_ & kind)) return nullptr;
    for (auto& c : components_)
      if (!c->destroyed_ && (c->kinds_ & kind)) return c.get();
    return nullptr;
  }

  template <class T>
  T* GetComponent() const {
    for (auto& c : components_)
      if (!c->destroyed_)
        if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
  }

  template <class T>
  void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy()) return;
    for (auto& c : components_)
      if (!c->destroyed_)
        if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    for (Transform* child : transform.children()) child->object()->GetComponentsInChildren(out, includeInactive);
  }
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
    std::vector<T*> out;
    GetComponentsInChildren(out, includeInactive);
    return out;
  }
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    auto all = GetComponentsInChildren<T>(includeInactive);
    return all.empty() ? nullptr : all.front();
  }
  template <class T>
  T* GetComponentInParent() const {
    for (const Object* o = this; o; o = o->parent())
      if (T* t = o->GetComponent<T>()) return t;
    return nullptr;
  }

  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  ~Object();

 private:
  friend class Engine;
  friend class Transform;
  Object();
  void Attach(std::unique_ptr<Component> component);
  // Called after the hierarchy above this object changed; runs enable/disable steps.
  void HierarchyActivationChanged(bool wasActiveInHierarchy);
  void RunActivation(bool nowActive);
  // Recomputes the cached flag of this object and, where it changed, of its subtree.
  void RefreshActiveInHierarchy();
  // Brings its components that catch up when read up to date (before they go live or not).
  void CatchUpComponents();

  Handle handle_;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = true;
  uint32_t kinds_ = 0;  // every ComponentKind among its components (may lag behind a removal)
  bool destroyed_ = false;
  bool pendingDestroy_ = false;
  bool dontDestroyOnLoad_ = false;
  std::vector<std::unique_ptr<Component>> components_;
};

inline bool Component::isActiveAndEnabled() const {
  return enabled_ && !destroyed_ && object_ && object_->activeInHierarchy();
}
