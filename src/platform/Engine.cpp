#include "platform/Engine.h"

#include <algorithm>
#include <cassert>

#include "platform/AudioBackend.h"
#include "platform/Input.h"
#include "platform/Log.h"
#include "platform/Object.h"
#include "platform/RenderSystem.h"
#include "platform/Session.h"
#include "platform/TimingMath.h"
#include "platform/Tween.h"
#include "platform/UiSystem.h"

namespace {
Engine* gCurrent = nullptr;
}

Engine::Engine()
    : tweens_(std::make_unique<TweenEngine>()), input_(std::make_unique<Input>()), ui_(std::make_unique<UiSystem>()) {
  assert(!gCurrent && "one engine at a time");
  Session::Get();  // the engine runs inside a live session, which owns its handles
  gCurrent = this;
}

Engine::~Engine() {
  // Tear the scene down without running game callbacks that could reach a half-gone engine.
  tweens_->KillAll();
  waits_.clear();
  for (Component* c : components_)
    if (c) {
      HandleTable::Release(c->handle_);
      c->destroyed_ = true;
    }
  for (Object* o : objects_)
    if (o) {
      HandleTable::Release(o->handle_);
      o->destroyed_ = true;
    }
  components_.clear();
  for (auto& r : registries_) r.clear();
  unstarted_.clear();
  objects_.clear();
  graveyard_.clear();
  componentGraveyard_.clear();
  owned_.clear();
  gCurrent = nullptr;
}

Engine& Engine::Get() {
  assert(gCurrent && "no engine is running");
  return *gCurrent;
}

Engine* Engine::Current() { return gCurrent; }

std::map<std::string, Engine::SceneBuilder>& Engine::Scenes() {
  static std::map<std::string, SceneBuilder> scenes;
  return scenes;
}

void Engine::RegisterScene(const std::string& name, SceneBuilder builder) { Scenes()[name] = std::move(builder); }
bool Engine::HasScene(const std::string& name) { return Scenes().count(name) > 0; }

void Engine::LoadScene(const std::string& name) {
  if (!inFrame_) {
    LoadSceneNow(name);
    return;
  }
  pendingScene_ = name;
}

void Engine::LoadSceneNow(const std::string& name) { DoSceneLoad(name); }

void Engine::DoSceneLoad(const std::string& name) {
  auto it = Scenes().find(name);
  if (it == Scenes().end()) {
    Log::Error("No scene named '" + name + "'");
    return;
  }
  if (sceneLeaveObserver && !activeScene_.empty()) sceneLeaveObserver(activeScene_);
  // Everything but the objects that survive scene loads goes now.
  std::vector<Object*> roots;
  for (Object* o : objects_)
    if (o && !o->destroyed_ && !o->parent() && !o->SurvivesSceneLoad()) roots.push_back(o);
  for (Object* o : roots) DestroyTree(o);
  DropDestroyedEntries();
  // Tweens whose targets went with the scene die with them; free-standing ones too.
  tweens_->KillAll();
  activeScene_ = name;
  if (sceneBuildObserver) sceneBuildObserver(name);
  it->second();
}

Object* Engine::FindObject(const std::string& name) const {
  for (Object* o : objects_)
    if (o && !o->IsDestroyed() && o->name == name && o->activeInHierarchy()) return o;
  return nullptr;
}

void Engine::RegisterObject(Object* o) { objects_.push_back(o); }
void Engine::RegisterComponent(Component* c) {
  c->serial_ = ++nextSerial_;
  c->caughtUpTo_ = readFrames_;
  components_.push_back(c);
  for (int k = 0; k < ComponentKind::COUNT; ++k)
    if (c->kinds_ & (1u << k)) registries_[k].push_back(c);
  unstarted_.push_back(c);
  ++sceneVersion_;
  ++readyVersion_;
  if (c->kinds_ & (ComponentKind::Collider | ComponentKind::UiItem)) ++interfaceVersion_;
}

void Engine::Unregister(Component* c) {
  auto clear = [c](std::vector<Component*>& list) {
    // Recent components are the likeliest to go, so look from the back.
    auto pos = std::find(list.rbegin(), list.rend(), c);
    if (pos != list.rend()) *pos = nullptr;
  };
  clear(components_);
  for (int k = 0; k < ComponentKind::COUNT; ++k)
    if (c->kinds_ & (1u << k)) clear(registries_[k]);
  // A started component is in the unstarted list only until the sweep at the end of its frame.
  if (!c->started_ || unstartedToSweep_) {
    auto pos = std::find(unstarted_.rbegin(), unstarted_.rend(), c);
    if (pos != unstarted_.rend()) {
      *pos = nullptr;
      unstartedToSweep_ = true;
    }
  }
  listsHaveGaps_ = true;
  ++gaps_;
  ++sceneVersion_;
  if (c->kinds_ & (ComponentKind::Collider | ComponentKind::UiItem)) ++interfaceVersion_;
}

void Engine::QueueDestroy(Object* o) {
  std::function<void(Object*)> mark = [&](Object* x) {
    x->pendingDestroy_ = true;
    for (Transform* c : x->transform.children()) mark(c->object());
  };
  mark(o);
  destroyQueue_.push_back(o);
}

void Engine::QueueDestroyComponent(Component* c) { componentDestroyQueue_.push_back(c); }

void Engine::DestroyComponentNow(Component* c) {
  if (c->destroyed_) return;
  if (c->kinds_ & ComponentKind::CatchesUpWhenRead) CatchUp(c);
  if (c->onEnableCalled_) {
    c->onEnableCalled_ = false;
    c->OnDisable();
  }
  c->destroyed_ = true;
  CancelDelays(c);
  if (c->awoken_) c->OnDestroy();
  HandleTable::Release(c->handle_);
  Unregister(c);
  Object* o = c->object_;
  for (auto it = o->components_.begin(); it != o->components_.end(); ++it)
    if (it->get() == c) {
      componentGraveyard_.push_back(std::move(*it));
      o->components_.erase(it);
      break;
    }
}

void Engine::DestroyNow(Object* o) {
  DestroyTree(o);
  DropDestroyedEntries();
}

void Engine::DropDestroyedEntries() {
  if (!bulkDestroyed_) return;
  bulkDestroyed_ = false;
  // Null rather than erase: a frame loop may be walking these lists by index.
  auto drop = [](std::vector<Component*>& list) {
    for (Component*& c : list)
      if (c && c->destroyed_) c = nullptr;
  };
  drop(components_);
  for (auto& r : registries_) drop(r);
  drop(unstarted_);
  unstartedToSweep_ = true;
  for (Object*& x : objects_)
    if (x && x->destroyed_) x = nullptr;
  for (auto& u : owned_)
    if (u && u->destroyed_) graveyard_.push_back(std::move(u));
  std::erase(owned_, nullptr);
  listsHaveGaps_ = true;
  gaps_ = kGapsBeforeSweep;
  ++sceneVersion_;
  ++interfaceVersion_;
}

void Engine::DestroyTree(Object* o) {
  if (o->destroyed_) return;
  bool wasActive = o->activeInHierarchy();
  // Mark the whole subtree first so callbacks see it as going.
  std::vector<Object*> subtree;
  std::function<void(Object*)> collect = [&](Object* x) {
    subtree.push_back(x);
    x->pendingDestroy_ = true;
    for (Transform* c : x->transform.children()) collect(c->object());
  };
  collect(o);
  // What a component that catches up when read drives outside the tree shows its last frames.
  for (Object* x : subtree)
    if (x->kinds_ & ComponentKind::CatchesUpWhenRead)
      for (auto& c : x->components_)
        if (!c->destroyed_ && (c->kinds_ & ComponentKind::CatchesUpWhenRead) && c->DrivesBeyondItsTree())
          CatchUp(c.get());
  if (wasActive) {
    for (Object* x : subtree)
      for (size_t i = 0; i < x->components_.size(); ++i) {
        Component* c = x->components_[i].get();
        if (c->onEnableCalled_ && !c->destroyed_) {
          c->onEnableCalled_ = false;
          c->OnDisable();
        }
      }
  }
  for (Object* x : subtree) {
    x->destroyed_ = true;
    for (size_t i = 0; i < x->components_.size(); ++i) {
      Component* c = x->components_[i].get();
      if (c->destroyed_) continue;
      c->destroyed_ = true;
      CancelDelays(c);
      if (c->awoken_) c->OnDestroy();
    }
  }
  // A small subtree is looked up in the lists from the back (it is likely recent); a big one is
  // swept from them in one pass afterwards.
  const bool small = subtree.size() <= 8;
  for (Object* x : subtree) {
    for (auto& c : x->components_) {
      HandleTable::Release(c->handle_);
      if (small) Unregister(c.get());
    }
    HandleTable::Release(x->handle_);
    if (small) {
      auto pos = std::find(objects_.rbegin(), objects_.rend(), x);
      if (pos != objects_.rend()) *pos = nullptr;
      ++gaps_;
    }
  }
  if (!small) {
    bulkDestroyed_ = true;
  } else {
    listsHaveGaps_ = true;
  }
  // Detach the root from its parent; the subtree's memory lives until the frame ends.
  if (Transform* p = o->transform.parent()) {
    auto& ch = p->children_;
    ch.erase(std::remove(ch.begin(), ch.end(), &o->transform), ch.end());
    o->transform.parent_ = nullptr;
    o->RefreshActiveInHierarchy();
  }
  if (small)
    for (Object* x : subtree)
      for (auto it = owned_.rbegin(); it != owned_.rend(); ++it)
        if (it->get() == x) {
          graveyard_.push_back(std::move(*it));
          owned_.erase(std::next(it).base());
          break;
        }
}

uint64_t Engine::Delay(Component* host, double seconds, std::function<void()> action, bool realTime) {
  Wait w;
  w.id = nextWaitId_++;
  w.host = host ? host->GetHandle() : Handle{};
  w.startFrame = frameCount_;
  w.realTime = realTime;
  w.end = TimingMath::WaitEnd(realTime ? realtime_ : time_, seconds);
  w.action = std::move(action);
  waits_.push_back(std::move(w));
  return waits_.back().id;
}

void Engine::CancelDelays(const Component* host) {
  if (!host) return;
  Handle h = host->GetHandle();
  for (auto& w : waits_)
    if (w.host == h) w.action = nullptr;
}

void Engine::CancelDelay(uint64_t id) {
  for (auto& w : waits_)
    if (w.id == id) w.action = nullptr;
}

int Engine::PendingDelayCount(const Component* host) const {
  int n = 0;
  for (auto& w : waits_)
    if (w.action && (!host || w.host == host->GetHandle())) ++n;
  return n;
}

void Engine::CancelDelaysInHierarchy(Object* o) {
  for (auto& c : o->components_) CancelDelays(c.get());
  for (Transform* child : o->transform.children()) CancelDelaysInHierarchy(child->object());
}

void Engine::ProcessWaits() {
  size_t n = waits_.size();
  for (size_t i = 0; i < n; ++i) {
    Wait& w = waits_[i];
    if (!w.action || !TimingMath::StartedBefore(w.startFrame, frameCount_)) continue;
    if (w.host.index != 0) {
      auto* host = static_cast<Component*>(HandleTable::Resolve(w.host));
      if (!host || host->destroyed_ || !host->object()->activeInHierarchy()) {
        w.action = nullptr;
        continue;
      }
    }
    if (!TimingMath::IsDue(w.realTime ? realtime_ : time_, w.end)) continue;
    auto action = std::move(w.action);
    w.action = nullptr;
    action();  // may append to waits_; the reference w is not used after this
  }
  waits_.erase(std::remove_if(waits_.begin(), waits_.end(), [](const Wait& w) { return !w.action; }), waits_.end());
}

void Engine::SetClock(double time, double realtime, uint64_t frameCount) {
  time_ = time;
  realtime_ = realtime;
  frameCount_ = frameCount;
}

void Engine::CatchUpAllWhenRead() {
  for (Component* c : registries_[std::countr_zero(ComponentKind::CatchesUpWhenRead)])
    if (c) CatchUp(c);
}

void Engine::BeginStep(double dt) {
  // Every frame is seen, the quiet ones of the fast-forward too.
  if (stepObserver) stepObserver(dt);
  inFrame_ = true;
  ++frameCount_;
  unscaledDeltaTime_ = float(dt);
  deltaTime_ = float(dt * timeScale);
  // The frames counted for those that catch up when read are all of one length.
  if (deltaTime_ != readDt_ || unscaledDeltaTime_ != readUnscaledDt_) {
    CatchUpAllWhenRead();
    readDt_ = deltaTime_;
    readUnscaledDt_ = unscaledDeltaTime_;
  }
  time_ += dt * timeScale;
  realtime_ += dt;
}

bool Engine::NoneReadyToStart() const {
  // A component becomes ready only by being made, enabled, activated or moved under an active
  // parent, and each of those changes the ready version.
  if (noneReadyVersion_ == readyVersion_) return true;
  for (Component* c : unstarted_)
    if (c && !c->started_ && c->awoken_ && c->isActiveAndEnabled()) return false;
  noneReadyVersion_ = readyVersion_;
  return true;
}

int64_t Engine::QuietFramesAhead(double dt, int64_t limit) const {
  if (limit <= 0 || inFrame_ || !pendingScene_.empty() || !destroyQueue_.empty() || !componentDestroyQueue_.empty())
    return 0;
  if (!input_->Quiet()) return 0;
  if (!NoneReadyToStart()) return 0;
  int64_t quiet = limit;
  const float fdt = float(dt * timeScale), udt = float(dt);
  quietStepped_.clear();
  quietLateStepped_.clear();
  // Those that are always quiet are not asked.
  for (Component* c : registries_[std::countr_zero(ComponentKind::AskedWhenQuiet)]) {
    if (!c || !c->started_ || !c->isActiveAndEnabled()) continue;
    int64_t q = c->QuietFrames(fdt, udt);
    if (q == Component::QUIET_BUT_STEP) {
      if (c->kinds_ & ComponentKind::Updates) quietStepped_.push_back(c);
      if (c->kinds_ & ComponentKind::LateUpdates) quietLateStepped_.push_back(c);
      continue;
    }
    quiet = std::min(quiet, q);
    if (quiet <= 0) return 0;
  }
  // The first frame in which a delayed call falls due, with the clocks added up as Step does.
  for (const Wait& w : waits_) {
    if (!w.action) continue;
    if (w.host.index != 0) {
      auto* host = static_cast<Component*>(HandleTable::Resolve(w.host));
      if (!host || host->destroyed_ || !host->object()->activeInHierarchy()) return 0;  // dropped next frame
    }
    double now = w.realTime ? realtime_ : time_;
    const double step = w.realTime ? dt : dt * timeScale;
    int64_t frames = Component::FramesFarFrom(w.end, now, step);
    if (frames == 0)
      while (frames < quiet) {
        now += step;
        if (TimingMath::IsDue(now, w.end)) break;
        ++frames;
      }
    quiet = std::min(quiet, frames);
    if (quiet <= 0) return 0;
  }
  return quiet;
}

void Engine::CatchUpQuiet() {
  if (quietBehind_ <= 0) return;
  const int64_t frames = quietBehind_;
  quietBehind_ = 0;
  // Only those with counters of their own; in the order of the frame's steps (the Update ones,
  // then those with only a LateUpdate), each once.
  const auto& catchers = registries_[std::countr_zero(ComponentKind::CatchesUp)];
  bool anyLateOnly = false;
  for (Component* c : catchers)
    if (c && c->started_ && c->isActiveAndEnabled() && !c->steppedWhileQuiet_) {
      if (c->kinds_ & ComponentKind::Updates) c->CatchUp(frames, quietDt_, quietUnscaledDt_);
      else anyLateOnly = true;
    }
  if (anyLateOnly)
    for (Component* c : catchers)
      if (c && !(c->kinds_ & ComponentKind::Updates) && c->started_ && c->isActiveAndEnabled() &&
          !c->steppedWhileQuiet_)
        c->CatchUp(frames, quietDt_, quietUnscaledDt_);
}

int64_t Engine::StepQuietFrames(double dt, int64_t frames) {
  int64_t ran = 0;
  // By handle: a tween's callback may destroy one of them.
  std::vector<Handle> stepped, lateStepped;
  for (Component* c : quietStepped_) stepped.push_back(c->GetHandle());
  for (Component* c : quietLateStepped_) lateStepped.push_back(c->GetHandle());
  auto live = [](Handle h) { return static_cast<Component*>(HandleTable::Resolve(h)); };
  for (auto* list : {&stepped, &lateStepped})
    for (Handle h : *list)
      if (Component* c = live(h)) c->steppedWhileQuiet_ = true;
  const float fdt = float(dt * timeScale), udt = float(dt);
  while (ran < frames) {
    const uint64_t version = sceneVersion_;
    const Handle hovered = ui_->HoveredHandle();
    // Those that run while quiet are asked again before each frame after the first.
    bool stillQuiet = true;
    if (ran > 0)
      for (auto* list : {&stepped, &lateStepped})
        for (Handle h : *list) {
          Component* c = live(h);
          int64_t q = c && c->isActiveAndEnabled() ? c->QuietFrames(fdt, udt) : Component::QUIET_FOREVER;
          if (q == 0) stillQuiet = false;
        }
    if (!stillQuiet) break;
    BeginStep(dt);
    ++ran;
    ++quietBehind_;
    quietDt_ = deltaTime_;
    quietUnscaledDt_ = unscaledDeltaTime_;
    if (audio) audio->Update(unscaledDeltaTime_);
    input_->BeginFrame();
    ui_->Update();
    ++readFrames_;
    for (Handle h : stepped)
      if (Component* c = live(h); c && c->isActiveAndEnabled()) {
        runningSerial_ = c->serial_;
        c->Update();
      }
    runningSerial_ = UINT64_MAX;
    // A tween that calls back may look at or change what the quiet components hold.
    tweens_->beforeCallback = [this] { CatchUpQuiet(); };
    bool calledBack = tweens_->Update(deltaTime_, unscaledDeltaTime_);
    tweens_->beforeCallback = nullptr;
    for (Handle h : lateStepped)
      if (Component* c = live(h); c && c->isActiveAndEnabled()) c->LateUpdate();
    EndOfFrame();
    inFrame_ = false;
    if (calledBack || sceneVersion_ != version || !(ui_->HoveredHandle() == hovered)) break;
  }
  CatchUpQuiet();
  for (auto* list : {&stepped, &lateStepped})
    for (Handle h : *list)
      if (Component* c = live(h)) c->steppedWhileQuiet_ = false;
  return ran;
}

void Engine::Step(double dt) {
  CatchUpQuiet();
  BeginStep(dt);

  if (audio) audio->Update(unscaledDeltaTime_);
  input_->BeginFrame();
  ui_->Update();

  // Start of components that have not had their first frame yet (the list may grow).
  if (!NoneReadyToStart())
    for (size_t i = 0; i < unstarted_.size(); ++i) {
      Component* c = unstarted_[i];
      if (c && !c->started_ && c->awoken_ && c->isActiveAndEnabled()) {
        c->started_ = true;
        c->caughtUpTo_ = readFrames_;  // its first frame is this one
        unstartedToSweep_ = true;
        c->Start();
      }
    }
  // Indexed loops: the lists may grow (new components wait for the next frame) and entries may
  // become null (destroyed) while they run.
  const auto& updates = registries_[std::countr_zero(ComponentKind::Updates)];
  size_t n = updates.size();
  ++readFrames_;
  for (size_t i = 0; i < n; ++i) {
    Component* c = updates[i];
    if (c && c->started_ && c->isActiveAndEnabled()) {
      runningSerial_ = c->serial_;
      c->Update();
    }
  }
  runningSerial_ = UINT64_MAX;
  ProcessWaits();
  tweens_->Update(deltaTime_, unscaledDeltaTime_);
  const auto& lateUpdates = registries_[std::countr_zero(ComponentKind::LateUpdates)];
  n = lateUpdates.size();
  for (size_t i = 0; i < n; ++i) {
    Component* c = lateUpdates[i];
    if (c && c->started_ && c->isActiveAndEnabled()) c->LateUpdate();
  }
  EndOfFrame();
  inFrame_ = false;
}

void Engine::EndOfFrame() {
  // Destruction may queue more destruction (OnDestroy of one object destroying another).
  while (!destroyQueue_.empty() || !componentDestroyQueue_.empty()) {
    auto objs = std::move(destroyQueue_);
    destroyQueue_.clear();
    for (Object* o : objs)
      if (!o->destroyed_) DestroyNow(o);
    auto comps = std::move(componentDestroyQueue_);
    componentDestroyQueue_.clear();
    for (Component* c : comps)
      if (!c->destroyed_) DestroyComponentNow(c);
  }
  if (!pendingScene_.empty()) {
    std::string name = std::move(pendingScene_);
    pendingScene_.clear();
    DoSceneLoad(name);
  }
  // The lists are swept only once a good many entries went: every walk skips nulls anyway.
  if (listsHaveGaps_ && gaps_ >= kGapsBeforeSweep) {
    listsHaveGaps_ = false;
    gaps_ = 0;
    std::erase(components_, nullptr);
    for (auto& r : registries_) std::erase(r, nullptr);
    std::erase(objects_, nullptr);
  }
  if (unstartedToSweep_) {
    unstartedToSweep_ = false;
    std::erase_if(unstarted_, [](Component* c) { return !c || c->started_; });
  }
  tweens_->Compact();
  // What went another way since it was queued for destruction is freed here: an OnDestroy during
  // a scene load may have asked for an object the load then took anyway. The queues must not
  // reach it in the next frame.
  std::erase_if(destroyQueue_, [](Object* x) { return x->destroyed_; });
  std::erase_if(componentDestroyQueue_, [](Component* c) { return c->destroyed_; });
  componentGraveyard_.clear();
  graveyard_.clear();
}

void Engine::Render() {
  if (renderer) RenderSystem::Draw(*this, *renderer);
}

void Engine::Quit() {
  if (quitDone_) return;
  quitDone_ = true;
  auto comps = components_;
  for (Component* c : comps)
    if (c && !c->destroyed_ && c->awoken_) c->OnApplicationQuit();
}

bool Engine::AskToClose() {
  if (closeObserver) closeObserver();
  return !closeRequest || closeRequest();
}

void Engine::SetFocus(bool focused) {
  if (applicationObserver) applicationObserver(true, focused);
  auto comps = components_;
  for (Component* c : comps)
    if (c && !c->destroyed_ && c->awoken_) c->OnApplicationFocus(focused);
}

void Engine::SetPaused(bool paused) {
  if (applicationObserver) applicationObserver(false, paused);
  auto comps = components_;
  for (Component* c : comps)
    if (c && !c->destroyed_ && c->awoken_) c->OnApplicationPause(paused);
}
