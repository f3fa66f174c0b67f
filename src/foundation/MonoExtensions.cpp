/*
 * Runs actions later on behalf of a host component, and destroys objects now or after a delay.
 */
#include "foundation/MonoExtensions.h"

#include "foundation/Temporary.h"
#include "platform/Engine.h"

void MonoExtensions::CallAction(const Component* host, const Action& action) {
  if (action && host && host->enabled()) action();
}

uint64_t MonoExtensions::CallActionDelayed(Component* host, Action action) {
  return CallActionDelayed(host, std::move(action), 0);
}

uint64_t MonoExtensions::CallActionDelayed(Component* host, Action action, float delay, bool realTime) {
  // Without a host nothing is scheduled and 0 is returned.
  if (!host) return 0;
  // The wait holds a handle, and CallAction checks the host when the time comes, not when the call
  // is made.
  Ref<Component> ref(host);
  return Engine::Get().Delay(
      host, delay, [ref, a = std::move(action)] { CallAction(ref.Get(), a); }, realTime);
}

void MonoExtensions::StopDelayedActions(const Component* host) { Engine::Get().CancelDelays(host); }

void MonoExtensions::DestroySelf(Object* object, float delay) {
  if (!object) return;
  if (delay <= 0) {
    Object::Destroy(object);
    return;
  }
  object->AddComponent<Temporary>()->SetLifespan(delay);
}
