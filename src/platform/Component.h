#pragma once
// A behaviour attached to a scene object. The engine calls its lifecycle steps:
// Awake when created (or first activated), OnEnable / OnDisable as it becomes active or not,
// Start before its first frame, Update every frame, LateUpdate after the tweens, OnDestroy when
// it goes, and the application steps.
#include <cstdint>

#include "platform/Handle.h"

class Object;
class Transform;

// What the engine keeps a registry of, so that a frame walks only the components it needs.
namespace ComponentKind {
constexpr uint32_t Camera = 1u << 0;
constexpr uint32_t Collider = 1u << 1;
constexpr uint32_t Renderer = 1u << 2;
constexpr uint32_t UiItem = 1u << 3;
constexpr uint32_t Updates = 1u << 4;      // overrides Update
constexpr uint32_t LateUpdates = 1u << 5;  // overrides LateUpdate
constexpr int COUNT = 6;
}  // namespace ComponentKind

class Component {
 public:
  Component() = default;
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;
  virtual ~Component() = default;

  Object* object() const { return object_; }
  Transform& transform() const;
  Handle GetHandle() const { return handle_; }

  bool enabled() const { return enabled_; }
  void SetEnabled(bool on);
  bool isActiveAndEnabled() const;
  bool IsDestroyed() const { return destroyed_; }
  // The registries this component is in (ComponentKind bits).
  uint32_t kinds() const { return kinds_; }

  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnApplicationQuit() {}
  virtual void OnApplicationFocus(bool /*focused*/) {}
  virtual void OnApplicationPause(bool /*paused*/) {}

 protected:
  // Engine base classes (cameras, colliders, renderers, interface items) tag themselves.
  void AddKind(uint32_t kind) { kinds_ |= kind; }

 private:
  friend class Object;
  friend class Engine;
  Object* object_ = nullptr;
  uint32_t kinds_ = 0;
  Handle handle_;
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool destroyed_ = false;
  bool onEnableCalled_ = false;  // OnEnable ran without a matching OnDisable yet
};
