/*
 * Stamps new timeline entries with the live clock, posts the engine waits that run them, and
 * removes entries whose call is dropped.
 */
#include "foundation/MatchDriver.h"

#include "platform/Engine.h"
#include "platform/Session.h"

rules::EntryId MatchDriver::Add(rules::Lane lane, float seconds, const rules::Owner& owner, rules::Step step) {
  return LiveMatch::State().timeline.Add(Clock(), lane, seconds, owner, std::move(step));
}

rules::EntryId MatchDriver::AddBeat(float at, rules::Step step) {
  return LiveMatch::State().timeline.AddBeat(Clock(), at, rules::Owner::OfTurn(), std::move(step));
}

void MatchDriver::Drop(rules::EntryId id) {
  // Without a current session there is no live timeline to take the entry from, as when a leftover
  // call is destroyed late.
  if (Session::Current()) LiveMatch::State().timeline.Remove(id);
}

rules::RuleClock MatchDriver::Clock() {
  const Engine& engine = Engine::Get();
  return {engine.time(), engine.realtime(), engine.frameCount()};
}

MatchDriver::Keep::~Keep() { Drop(id); }

// The call holds a handle to the host, so it can find the host gone when the wait ends.
void MatchDriver::Post(Component* host, float seconds, std::function<void()> call) {
  Ref<Component> ref(host);
  Engine::Get().Delay(host, seconds, [ref, call = std::move(call)] {
    if (const Component* h = ref.Get(); h && h->enabled()) call();
  });
}
