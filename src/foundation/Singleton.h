#pragma once
// Base of every manager: a component that exists once per scene, made where the scene is
// assembled and reached as T::Instance(), which finds the scene's one active object of type T
// and never creates one. Which object is the instance is kept by the live Session, so a fresh
// Session starts with none.
#include <cxxabi.h>

#include <cstdlib>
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
// Reports a manager asked for that the scene does not have, and stops: a scene assembled
// without a manager it needs is a fault of the program, not a state to carry on from.
[[noreturn]] void Missing(const std::string& typeName);
}  // namespace SingletonSupport

template <class T>
class Singleton : public Component {
 public:
  // The scene's one object of type T. Never creates one: asking for a manager the scene does not
  // have is a clear error (see Find for callers that can do without).
  static T& Instance() {
    if (T* t = Find()) return *t;
    SingletonSupport::Missing(SingletonSupport::TypeName<T>());
  }

  // The instance, adopting the scene's one active object of type T on first use; null when there
  // is none (or more than one, which is logged). Never creates one.
  static T* Find() {
    Ref<T>& mInstance = Slot();
    if (T* t = mInstance.Get()) return t;
    auto found = Engine::Get().FindObjectsOfType<T>();
    if (found.size() == 1) {
      mInstance = found.front();
    } else if (found.size() > 1) {
      Log::Error("Two objects of same type");
    }
    return mInstance.Get();
  }

  // Makes the instance when the scene has none: the scene assembly's call. Two standing objects
  // are logged and a fresh one is made.
  static void EnsureExists(Object* parent) {
    Ref<T>& mInstance = Slot();
    if (Find()) return;
    {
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
  void Awake() override { Helpers::isShuttingDown() = false; }
  // The quit step.
  void OnApplicationQuit() override { Helpers::isShuttingDown() = true; }

 private:
  struct InstanceRecord {
    Ref<T> instance;
  };
  static Ref<T>& Slot() { return Session::Get().State<InstanceRecord>().instance; }
};
