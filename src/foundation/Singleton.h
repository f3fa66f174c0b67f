#pragma once
// Base of every manager: a component that exists once per scene, reached as T::Instance(),
// which finds the scene's one active object of type T or creates one. Which object is the
// instance is kept by the live Session, so a fresh Session starts with none.
#include <cxxabi.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <typeinfo>

#include "foundation/Helpers.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Object.h"
#include "platform/Session.h"

namespace SingletonSupport {
// The readable name of a type ("PersistentGameController").
template <class T>
std::string TypeName() {
  int status = 0;
  std::unique_ptr<char, void (*)(void*)> d(abi::__cxa_demangle(typeid(T).name(), nullptr, nullptr, &status), std::free);
  return status == 0 && d ? std::string(d.get()) : std::string(typeid(T).name());
}
// Whether the popup manager has its blocker object (set by the popup manager once it exists).
inline std::function<bool()>& PopupBlockerQuery() {
  static std::function<bool()> query;
  return query;
}
}  // namespace SingletonSupport

template <class T>
class Singleton : public Component {
 public:
  static T& Instance() {
    EnsureExists(nullptr);
    return *Slot().Get();
  }

  static void EnsureExists(Object* parent) {
    Ref<T>& mInstance = Slot();
    if (mInstance) return;
    auto found = Engine::Get().FindObjectsOfType<T>();
    if (found.size() == 1) {
      mInstance = found.front();
    } else if (found.size() > 1) {
      Log::Error("Two objects of same type");
    }
    if (!mInstance) {
      Object* o = Object::Create(SingletonSupport::TypeName<T>(), parent);
      T* t = o->AddComponent<T>();
      // The new component's own creation step may already have adopted it.
      if (!mInstance) mInstance = t;
    }
  }

  static T* GetPrivateInstance() { return Slot().Get(); }

  static bool HasPrivateInstance() {
    if (Slot()) return true;
    return !Engine::Get().FindObjectsOfType<T>().empty();
  }

  static bool HasPopupBlocker() {
    auto& q = SingletonSupport::PopupBlockerQuery();
    return HasPrivateInstance() && q && q();
  }

  static void SetInstance(T* instance) { Slot() = instance; }

  static void Unload(bool isImmediate) {
    Ref<T>& mInstance = Slot();
    if (T* t = mInstance.Get()) {
      if (isImmediate) Object::DestroyImmediate(t->object());
      else Object::Destroy(t->object());
    }
    mInstance.Reset();
  }

  // The creation step.
  void Awake() override { Helpers::isShuttingDown = false; }
  // The quit step.
  void OnApplicationQuit() override { Helpers::isShuttingDown = true; }

 private:
  struct InstanceRecord {
    Ref<T> instance;
  };
  static Ref<T>& Slot() { return Session::Get().State<InstanceRecord>().instance; }
};
