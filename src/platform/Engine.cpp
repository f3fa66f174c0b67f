#include "platform/Engine.h"

#include <algorithm>
#include <cassert>

#include "platform/AudioBackend.h"
#include "platform/Input.h"
#include "platform/Log.h"
#include "platform/RenderSystem.h"
#include "platform/Tween.h"
#include "platform/UiSystem.h"

namespace {
Engine* gCurrent = nullptr;
}

Engine::Engine()
    : tweens_(std::make_unique<TweenEngine>()), input_(std::make_unique<Input>()), ui_(std::make_unique<UiSystem>()) {
  assert(!gCurrent && "one engine at a time");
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
  for (Object* o : roots) DestroyNow(o);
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
void Engine::RegisterComponent(Component* c) { components_.push_back(c); }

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
  if (c->onEnableCalled_) {
    c->onEnableCalled_ = false;
    c->OnDisable();
  }
  c->destroyed_ = true;
  CancelDelays(c);
  if (c->awoken_) c->OnDestroy();
  HandleTable::Release(c->handle_);
  auto pos = std::find(components_.begin(), components_.end(), c);
  if (pos != components_.end()) *pos = nullptr;
  Object* o = c->object_;
  for (auto it = o->components_.begin(); it != o->components_.end(); ++it)
    if (it->get() == c) {
      componentGraveyard_.push_back(std::move(*it));
      o->components_.erase(it);
      break;
    }
}

void Engine::DestroyNow(Object* o) {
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
  for (Object* x : subtree) {
    for (auto& c : x->components_) {
      HandleTable::Release(c->handle_);
      auto pos = std::find(components_.begin(), components_.end(), c.get());
      if (pos != components_.end()) *pos = nullptr;
    }
    HandleTable::Release(x->handle_);
    auto pos = std::find(objects_.begin(), objects_.end(), x);
    if (pos != objects_.end()) *pos = nullptr;
  }
  // Detach the root from its parent; the subtree's memory lives until the frame ends.
  if (Transform* p = o->transform.parent()) {
    auto& ch = p->children_;
    ch.erase(std::remove(ch.begin(), ch.end(), &o->transform), ch.end());
    o->transform.parent_ = nullptr;
  }
  for (Object* x : subtree)
    for (auto it = owned_.begin(); it != owned_.end(); ++it)
      if (it->get() == x) {
        graveyard_.push_back(std::move(*it));
        owned_.erase(it);
        break;
      }
}

uint64_t Engine::Delay(Component* host, double seconds, std::function<void()> action, bool realTime) {
  Wait w;
  w.id = nextWaitId_++;
  w.host = host ? host->GetHandle() : Handle{};
  w.startFrame = frameCount_;
  w.realTime = realTime;
  w.end = (realTime ? realtime_ : time_) + std::max(0.0, seconds);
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
    if (!w.action || w.startFrame >= frameCount_) continue;
    if (w.host.index != 0) {
      auto* host = static_cast<Component*>(HandleTable::Resolve(w.host));
      if (!host || host->destroyed_ || !host->object()->activeInHierarchy()) {
        w.action = nullptr;
        continue;
      }
    }
    double now = w.realTime ? realtime_ : time_;
    if (now + 1e-9 < w.end) continue;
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

void Engine::Step(double dt) {
  if (stepObserver) stepObserver(dt);
  inFrame_ = true;
  ++frameCount_;
  unscaledDeltaTime_ = float(dt);
  deltaTime_ = float(dt * timeScale);
  time_ += dt * timeScale;
  realtime_ += dt;

  if (audio) audio->Update(unscaledDeltaTime_);
  input_->BeginFrame();
  ui_->Update();

  // Start of components that have not had their first frame yet (the list may grow).
  for (size_t i = 0; i < components_.size(); ++i) {
    Component* c = components_[i];
    if (c && !c->started_ && c->awoken_ && c->isActiveAndEnabled()) {
      c->started_ = true;
      c->Start();
    }
  }
  size_t n = components_.size();
  for (size_t i = 0; i < n; ++i) {
    Component* c = components_[i];
    if (c && c->started_ && c->isActiveAndEnabled()) c->Update();
  }
  ProcessWaits();
  tweens_->Update(deltaTime_, unscaledDeltaTime_);
  n = components_.size();
  for (size_t i = 0; i < n; ++i) {
    Component* c = components_[i];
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
  components_.erase(std::remove(components_.begin(), components_.end(), nullptr), components_.end());
  objects_.erase(std::remove(objects_.begin(), objects_.end(), nullptr), objects_.end());
  tweens_->Compact();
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
