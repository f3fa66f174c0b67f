#pragma once
// Delayed calls bound to a host component, and self-destruction.
#include <cstdint>
#include <functional>

class Component;
class Object;

class MonoExtensions {
 public:
  using Action = std::function<void()>;

  // Calls the action only if it is set and the host is enabled.
  static void CallAction(const Component* host, const Action& action);
  // After one frame.
  static uint64_t CallActionDelayed(Component* host, Action action);
  // After delay seconds of game time (real time when asked); a delay of 0 waits one frame. The
  // wait dies with its host: destroyed or deactivated, the action never runs; merely disabled,
  // the wait runs out and the call is skipped.
  static uint64_t CallActionDelayed(Component* host, Action action, float delay, bool realTime = false);
  static void StopDelayedActions(const Component* host);
  // delay <= 0: at the end of the frame; otherwise after delay seconds through a Temporary.
  static void DestroySelf(Object* object, float delay = 0);
};
