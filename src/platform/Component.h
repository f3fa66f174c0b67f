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
// Per-frame components the fast-forward asks before a quiet run: all but those that say they are
// always quiet (a `using QuietForever = ItsOwnClass;`, not inherited by a subclass).
constexpr uint32_t AskedWhenQuiet = 1u << 6;
constexpr uint32_t CatchesUp = 1u << 7;  // per-frame and overrides CatchUp
constexpr uint32_t Findable = 1u << 8;   // looked up by type (platform/Findable.h)
// Per-frame counters that the frame loop leaves alone: the engine counts the frames and the
// component catches up (CatchUp) when it is read or changed (a `using CatchesUpWhenRead =
// ItsOwnClass;`, not inherited by a subclass).
constexpr uint32_t CatchesUpWhenRead = 1u << 9;
constexpr int COUNT = 10;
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
  inline bool isActiveAndEnabled() const;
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

  // For the fast-forward clock of the harness, which leaves out frames in which nothing happens.
  // How many of the coming frames (of dt game and unscaledDt real seconds) this component's
  // Update and LateUpdate would spend without touching anything but its own counters: 0 (the
  // default) when the next frame must run them, QUIET_FOREVER when they only ever do that.
  static constexpr int64_t QUIET_FOREVER = INT64_MAX;
  // The next frame is quiet, but the step should still run in it (cheap bookkeeping that follows
  // something a tween moves); the fast-forward then runs it and asks again before every frame.
  static constexpr int64_t QUIET_BUT_STEP = -1;
  virtual int64_t QuietFrames(float /*dt*/, float /*unscaledDt*/) const { return 0; }
  // Brings those counters to where `frames` such frames would have left them.
  virtual void CatchUp(int64_t /*frames*/, float /*dt*/, float /*unscaledDt*/) {}
  // A component that catches up when read, about to be destroyed with its object: whether what
  // it drives outlives it (and so must show the frames it had yet to catch up on).
  virtual bool DrivesBeyondItsTree() const { return true; }
  // For counters that step by `step` a frame: frames that surely pass before value - n * step
  // comes within a few steps of `threshold` (rounding aside), or 0 when it is already that close
  // and the frames must be counted one by one.
  static int64_t FramesFarFrom(double value, double threshold, double step) {
    if (step <= 0) return QUIET_FOREVER;
    double n = (value - threshold) / step - 3;
    return n > 1e15 ? QUIET_FOREVER : n >= 1 ? int64_t(n) : 0;
  }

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
  bool steppedWhileQuiet_ = false;  // ran its steps during the fast-forward's current quiet run
  uint64_t serial_ = 0;       // creation order, which is the order of the frame's steps
  uint64_t caughtUpTo_ = 0;   // CatchesUpWhenRead: the engine's count of frames it has caught up on
};
