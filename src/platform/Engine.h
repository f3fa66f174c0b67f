#pragma once
// The engine: owns the scene objects, runs the frame in a fixed order, loads scenes by name,
// keeps game and real time, hosts delayed calls, and holds the tween, input and interface
// systems and the drawing and audio backends.
//
// Frame order: input snapshot → interface items → Start of new components → Update in creation
// order → delayed calls and tweens → LateUpdate → end-of-frame destruction and scene load.
// Rendering is a separate call after the frame.
#include <bit>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/Object.h"

class TweenEngine;
class Input;
class UiSystem;
class RenderBackend;
class AudioBackend;

class Engine {
 public:
  using SceneBuilder = std::function<void()>;

  Engine();
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  // The running engine (there is one at a time).
  static Engine& Get();
  static Engine* Current();

  // Scenes: builders registered by name; loading happens at the end of the frame.
  static void RegisterScene(const std::string& name, SceneBuilder builder);
  static bool HasScene(const std::string& name);
  void LoadScene(const std::string& name);
  // Loads at once (start-up and tools); not from inside a frame.
  void LoadSceneNow(const std::string& name);
  const std::string& ActiveSceneName() const { return activeScene_; }
  bool SceneLoadPending() const { return !pendingScene_.empty(); }

  // One frame of dt seconds of real time.
  void Step(double dt);
  // Fast-forward (the harness's settle): how many of the next frames of dt, at most limit, would
  // pass with nothing to do but advance the clocks, the tweens and the components' own counters
  // (no input, no component to start, no delayed call due, every running component quiet).
  int64_t QuietFramesAhead(double dt, int64_t limit) const;
  // Runs up to `frames` such frames: the same clocks, audio, input snapshot, pointer tracking and
  // tweens as Step, leaving out the quiet components, which catch up afterwards (or before a tween
  // calls back). Stops early when a tween called back or the scene changed, since the frames after
  // may no longer be quiet. Returns how many frames ran.
  int64_t StepQuietFrames(double dt, int64_t frames);
  // Draws through the render backend (nothing without one).
  void Render();
  // Runs every component's application-quit step once.
  void Quit();
  bool QuitRequested() const { return quitRequested_; }
  void RequestQuit() { quitRequested_ = true; }
  // Asked when the player closes the window: true lets the program end now; false means the game
  // asked the player first and calls RequestQuit itself if they go on. Empty: close at once.
  std::function<bool()> closeRequest;
  // The player asks to close: tells the recorder's watcher, then asks closeRequest (true when
  // there is none).
  bool AskToClose();
  std::function<void()> closeObserver;
  void SetFocus(bool focused);
  void SetPaused(bool paused);

  // Watchers of a recorder of the game's input (each empty when nobody listens):
  // told at the start of every Step with its dt, before anything of the frame runs;
  std::function<void(double dt)> stepObserver;
  // told when the active scene is about to go (before its objects are destroyed) and when the
  // next one is about to be built (the old one gone, nothing of the new one made yet);
  std::function<void(const std::string& scene)> sceneLeaveObserver;
  std::function<void(const std::string& scene)> sceneBuildObserver;
  // told of the application's focus and pause changes, as input events of their own.
  std::function<void(bool isFocus, bool value)> applicationObserver;

  // Sets the clocks and the frame count (a replay starts its match where the recording did).
  void SetClock(double time, double realtime, uint64_t frameCount);

  // Time.
  double time() const { return time_; }
  double realtime() const { return realtime_; }
  float deltaTime() const { return deltaTime_; }
  float unscaledDeltaTime() const { return unscaledDeltaTime_; }
  float timeScale = 1.f;
  uint64_t frameCount() const { return frameCount_; }

  // Objects.
  const std::vector<Object*>& AllObjects() const { return objects_; }
  Object* FindObject(const std::string& name) const;
  // In creation order. Cameras, colliders, renderers and interface items come from their
  // registries; other types are looked for among all components.
  template <class T>
  std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
    std::vector<T*> out;
    auto wanted = [&](Component* c) {
      return c && !c->destroyed_ && (includeInactive || c->object()->activeInHierarchy());
    };
    if constexpr (requires { typename T::RegistryBase; }) {
      using Base = typename T::RegistryBase;
      for (Component* c : Registered(Base::REGISTRY_KIND))
        if (wanted(c)) {
          if constexpr (std::is_same_v<T, Base>) out.push_back(static_cast<T*>(c));
          else if (auto* t = dynamic_cast<T*>(c)) out.push_back(t);
        }
    } else {
      for (Component* c : components_)
        if (wanted(c))
          if (auto* t = dynamic_cast<T*>(c)) out.push_back(t);
    }
    return out;
  }
  // The live components of one ComponentKind in creation order; null where one was destroyed
  // (the nulls are swept out now and then, at the end of a frame).
  const std::vector<Component*>& Registered(uint32_t kind) const { return registries_[std::countr_zero(kind)]; }
  // Bumped whenever a registry, an activation or an enabled flag changes (for caches of queries).
  uint64_t sceneVersion() const { return sceneVersion_; }
  void NoteSceneChanged() {
    ++sceneVersion_;
    ++interfaceVersion_;
    ++readyVersion_;
  }
  // The same, but bumped by a component made or destroyed only when it is a collider or an
  // interface item (the pointer's candidates stay the same when an effect comes and goes).
  uint64_t interfaceVersion() const { return interfaceVersion_; }

  // Delayed calls hosted by a component: cancelled when the host is destroyed or its object is
  // deactivated. A delay of 0 (or less) runs on the next frame; waits that end in the same frame
  // run in the order they started.
  uint64_t Delay(Component* host, double seconds, std::function<void()> action, bool realTime = false);
  void CancelDelays(const Component* host);
  void CancelDelay(uint64_t id);
  int PendingDelayCount(const Component* host = nullptr) const;

  // Components that catch up when read (ComponentKind::CatchesUpWhenRead) are not stepped by the
  // frame loop: the engine counts the frames they would have run in, and this brings one to
  // where those frames would have left it at this point of the frame (a component later in the
  // frame's order than the one running now has yet to run in this frame). Called before
  // anything reads or changes what it holds, and before it goes live or stops being live.
  void CatchUp(Component* c) {
    const uint64_t now = readFrames_ - (c->serial_ > runningSerial_ ? 1 : 0);
    if (c->caughtUpTo_ >= now) return;
    const int64_t frames = int64_t(now - c->caughtUpTo_);
    c->caughtUpTo_ = now;
    if (c->started_ && c->isActiveAndEnabled()) c->CatchUp(frames, readDt_, readUnscaledDt_);
  }
  // All of them (before the frame time changes, and for tools that read them all).
  void CatchUpAllWhenRead();

  TweenEngine& tweens() { return *tweens_; }
  Input& input() { return *input_; }
  UiSystem& ui() { return *ui_; }

  RenderBackend* renderer = nullptr;
  AudioBackend* audio = nullptr;
  int screenWidth = 1280;
  int screenHeight = 720;

 private:
  friend class Object;
  struct Wait {
    uint64_t id = 0;
    Handle host;
    uint64_t startFrame = 0;
    double end = 0;
    bool realTime = false;
    std::function<void()> action;
  };

  void RegisterObject(Object* o);
  void RegisterComponent(Component* c);
  void QueueDestroy(Object* o);
  void QueueDestroyComponent(Component* c);
  void DestroyNow(Object* o);
  // DestroyNow without the sweep of the lists, for several trees in a row.
  void DestroyTree(Object* o);
  void DropDestroyedEntries();
  void DestroyComponentNow(Component* c);
  void Unregister(Component* c);
  void CancelDelaysInHierarchy(Object* o);
  void ProcessWaits();
  void BeginStep(double dt);
  // No unstarted component is awake, active and enabled (so no Start would run now).
  bool NoneReadyToStart() const;
  // Runs the catch-up of the quiet components for the frames left out so far.
  void CatchUpQuiet();
  void EndOfFrame();
  void DoSceneLoad(const std::string& name);

  static std::map<std::string, SceneBuilder>& Scenes();

  std::vector<Object*> objects_;  // creation order
  std::vector<std::unique_ptr<Object>> owned_;
  std::vector<Component*> components_;  // creation order; null where destroyed
  std::vector<Component*> registries_[ComponentKind::COUNT];  // the same, one list per kind
  std::vector<Component*> unstarted_;  // components whose Start has not run yet
  bool unstartedToSweep_ = false;      // unstarted_ holds started or destroyed entries
  mutable uint64_t noneReadyVersion_ = UINT64_MAX;  // the ready version at which none was ready
  // Bumped by what can make a component ready to start: made, enabled, activated or moved (a
  // destruction never does).
  uint64_t readyVersion_ = 0;
  uint64_t sceneVersion_ = 0;
  uint64_t interfaceVersion_ = 0;
  bool bulkDestroyed_ = false;  // a big subtree went: sweep the lists for destroyed entries
  bool listsHaveGaps_ = false;  // some list holds nulls to erase at the end of a frame
  size_t gaps_ = 0;             // entries nulled since the lists were last swept
  static constexpr size_t kGapsBeforeSweep = 256;
  std::vector<Object*> destroyQueue_;
  std::vector<Component*> componentDestroyQueue_;
  std::vector<std::unique_ptr<Object>> graveyard_;
  std::vector<std::unique_ptr<Component>> componentGraveyard_;
  std::vector<Wait> waits_;
  uint64_t nextWaitId_ = 1;

  std::string activeScene_;
  std::string pendingScene_;
  double time_ = 0;
  double realtime_ = 0;
  float deltaTime_ = 0;
  float unscaledDeltaTime_ = 0;
  uint64_t frameCount_ = 0;
  bool quitRequested_ = false;
  bool quitDone_ = false;
  bool inFrame_ = false;
  int64_t quietBehind_ = 0;  // frames the quiet components have yet to catch up on
  uint64_t nextSerial_ = 0;
  // Frames counted for the components that catch up when read, all of readDt_ / readUnscaledDt_
  // seconds; the serial of the component whose step runs now (none: all of this frame's ran).
  uint64_t readFrames_ = 0;
  float readDt_ = 0, readUnscaledDt_ = 0;
  uint64_t runningSerial_ = UINT64_MAX;
  mutable std::vector<Component*> quietStepped_, quietLateStepped_;  // QUIET_BUT_STEP in the last plan
  float quietDt_ = 0, quietUnscaledDt_ = 0;

  std::unique_ptr<TweenEngine> tweens_;
  std::unique_ptr<Input> input_;
  std::unique_ptr<UiSystem> ui_;
};

// Shortcuts to the running engine's clock.
namespace Time {
inline float deltaTime() { return Engine::Get().deltaTime(); }
inline float unscaledDeltaTime() { return Engine::Get().unscaledDeltaTime(); }
inline double time() { return Engine::Get().time(); }
inline double realtime() { return Engine::Get().realtime(); }
inline uint64_t frameCount() { return Engine::Get().frameCount(); }
inline float timeScale() { return Engine::Get().timeScale; }
}  // namespace Time
