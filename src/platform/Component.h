#pragma once
// A behaviour attached to a scene object. The engine calls its lifecycle steps:
// Awake when created (or first activated), OnEnable / OnDisable as it becomes active or not,
// Start before its first frame, Update every frame, LateUpdate after the tweens, OnDestroy when
// it goes, and the application steps.
#include "platform/Handle.h"

class Object;
class Transform;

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

 private:
  friend class Object;
  friend class Engine;
  Object* object_ = nullptr;
  Handle handle_;
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool destroyed_ = false;
  bool onEnableCalled_ = false;  // OnEnable ran without a matching OnDisable yet
};
