/*
 * Creates scene objects, hands their ownership to the engine and keeps each one's active state in
 * step with its ancestors. A change of that state goes in two passes: the cached flags of the
 * subtree are refreshed first, then components get their wake, enable or disable calls.
 * Destruction is only requested here; the engine carries it out.
 */
#include "platform/Object.h"

#include <functional>

#include "platform/Engine.h"

Object::Object() { transform.object_ = this; }

Object::~Object() = default;

Object* Object::Create(const std::string& name, Object* parent) {
  Engine& e = Engine::Get();
  // The constructor is private, so std::make_unique could not call it.
  auto owned = std::unique_ptr<Object>(new Object());
  Object* o = owned.get();
  o->name = name;
  o->handle_ = HandleTable::Register(o);
  e.owned_.push_back(std::move(owned));
  e.RegisterObject(o);
  if (parent) {
    o->transform.SetParent(&parent->transform, false);
    o->layer = parent->layer;
  }
  return o;
}

void Object::Destroy(Object* object) {
  if (!object || object->destroyed_ || object->pendingDestroy_) return;
  Engine::Get().QueueDestroy(object);
}

void Object::DestroyImmediate(Object* object) {
  // An object already queued by Destroy still passes here, so a pending destruction can be brought
  // forward.
  if (!object || object->destroyed_) return;
  Engine::Get().DestroyNow(object);
}

void Object::DestroyComponent(Component* component) {
  if (!component || component->destroyed_) return;
  Engine::Get().QueueDestroyComponent(component);
}

void Object::RefreshActiveInHierarchy() {
  const Object* p = parent();
  // Reads the parent's cached flag, so a parent must be refreshed before its children. With
  // activeSelf_ off, an object under a parent that turns on gets false again, equals its old flag
  // and ends the descent there.
  bool now = activeSelf_ && (!p || p->activeInHierarchy_);
  if (now == activeInHierarchy_) return;  // the subtree's flags follow from this one's
  // Frames counted for a component that catches up when read are frames it was live in.
  if (kinds_ & ComponentKind::CatchesUpWhenRead) CatchUpComponents();
  activeInHierarchy_ = now;
  for (Transform* c : transform.children()) c->object()->RefreshActiveInHierarchy();
}

void Object::CatchUpComponents() {
  Engine* e = Engine::Current();
  if (!e) return;
  for (auto& c : components_)
    if (!c->destroyed_ && (c->kinds_ & ComponentKind::CatchesUpWhenRead)) e->CatchUp(c.get());
}

Object* Object::parent() const { return transform.parent() ? transform.parent()->object() : nullptr; }

Object* Object::FindChild(const std::string& childName) const {
  Transform* t = transform.Find(childName);
  return t ? t->object() : nullptr;
}

void Object::SetLayerRecursively(int newLayer) {
  layer = newLayer;
  for (Transform* c : transform.children()) c->object()->SetLayerRecursively(newLayer);
}

void Object::DontDestroyOnLoad() {
  // Only a root survives on its own; a child goes with its parent.
  if (transform.parent()) transform.SetParent(nullptr, true);
  dontDestroyOnLoad_ = true;
}

bool Object::SurvivesSceneLoad() const {
  for (const Object* o = this; o; o = o->parent())
    if (o->dontDestroyOnLoad_) return true;
  return false;
}

void Object::SetActive(bool active) {
  if (active == activeSelf_) return;
  // Must be read before the refresh overwrites the cached flag; under an inactive parent it is
  // false before and after, so no component is called.
  bool was = activeInHierarchy();
  activeSelf_ = active;
  RefreshActiveInHierarchy();
  if (Engine* e = Engine::Current()) e->NoteSceneChanged();
  HierarchyActivationChanged(was);
}

void Object::HierarchyActivationChanged(bool wasActiveInHierarchy) {
  bool now = activeInHierarchy();
  if (now == wasActiveInHierarchy || destroyed_) return;
  if (!now) Engine::Get().CancelDelaysInHierarchy(this);
  RunActivation(now);
}

void Object::RunActivation(bool nowActive) {
  // Children whose own flag is off do not change state.
  for (size_t i = 0; i < components_.size(); ++i) {
    Component* c = components_[i].get();
    if (c->destroyed_) continue;
    if (nowActive) {
      if (!c->awoken_) {
        c->awoken_ = true;
        c->Awake();
      }
      // Tested after Awake, which may have disabled or destroyed the component.
      if (c->enabled_ && !c->onEnableCalled_ && !c->destroyed_) {
        c->onEnableCalled_ = true;
        c->OnEnable();
      }
    } else if (c->onEnableCalled_) {
      c->onEnableCalled_ = false;
      c->OnDisable();
    }
  }
  auto children = transform.children();
  for (Transform* child : children)
    if (child->object()->activeSelf_ && !child->object()->destroyed_) child->object()->RunActivation(nowActive);
}

void Object::Attach(std::unique_ptr<Component> component) {
  Component* c = component.get();
  c->object_ = this;
  c->handle_ = HandleTable::Register(c);
  components_.push_back(std::move(component));
  kinds_ |= c->kinds_;
  Engine::Get().RegisterComponent(c);
  // On an inactive object Awake waits until RunActivation first runs with true.
  if (activeInHierarchy()) {
    c->awoken_ = true;
    c->Awake();
    if (c->enabled_ && !c->destroyed_ && !c->onEnableCalled_) {
      c->onEnableCalled_ = true;
      c->OnEnable();
    }
  }
}
