#pragma once
// The live match's rule steps, mirrored into the engine. A step the scene's code sets goes into
// the match's timeline as data, and one engine wait is posted for it on the component that
// hosts it, where the delayed call used to be: so the step keeps its place in the frame among
// the scene's own waits (input, then the waits in the order they were set, then the tweens), and
// it still dies with its host. The wait's call runs the entry: it takes the step out of the
// timeline and hands it to the code that goes on with it. A wait that dies unrun (its host
// destroyed or switched off, or the wait called off) takes its entry out of the timeline as it
// goes, so the timeline holds only steps that can still run.
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <variant>

#include "foundation/LiveMatch.h"
#include "platform/Component.h"
#include "platform/Handle.h"
#include "rules/Timeline.h"

class MatchDriver {
 public:
  // Goes on with a step, given the component that hosted its wait.
  template <class S>
  using Runner = void (*)(Component& host, const S&);

  // `step` after `seconds` of game time (0 or less: the next frame), hosted by `host`, and then
  // `run(*host, step)`; as with a delayed call, a host that is merely disabled when it comes
  // skips it. No host, no step.
  template <class S>
  static rules::EntryId After(Component* host, float seconds, const rules::Owner& owner, S step, Runner<S> run) {
    if (!host) return 0;
    const rules::EntryId id = Add(rules::Lane::Wait, seconds, owner, rules::Step(std::move(step)));
    Post(host, seconds, Callback(id, host, run));
    return id;
  }

  // Only the entry: the caller posts the wait itself (a tween, say) with Callback(id, run).
  static rules::EntryId Add(rules::Lane lane, float seconds, const rules::Owner& owner, rules::Step step);
  // What the wait calls: runs the entry, if it is still there. The entry leaves the timeline when
  // the call has run, or when the call is dropped unrun.
  template <class S>
  static std::function<void()> Callback(rules::EntryId id, Component* host, Runner<S> run) {
    return [keep = std::make_shared<Keep>(id), ref = Ref<Component>(host), run] { RunEntry(keep->id, ref.Get(), run); };
  }
  // The engine fired the entry's wait: the entry leaves the timeline and its step goes on, with
  // the host that the wait had (gone by then, nothing goes on).
  template <class S>
  static void RunEntry(rules::EntryId id, Component* host, Runner<S> run) {
    std::optional<rules::Entry> entry = LiveMatch::State().timeline.Take(id);
    if (!entry || !host) return;
    if (const S* step = std::get_if<S>(&entry->step)) {
      if (onRun) onRun(*entry, Clock());
      run(*host, *step);
    }
  }
  // A beat of the monsters' turn at `at` seconds into it: the turn's own sequence runs it.
  static rules::EntryId AddBeat(float at, rules::Step step);
  // Calls a step off (its wait still comes, and does nothing).
  static void Drop(rules::EntryId id);
  // Told of every step just before it goes on, with the clock it goes on at: a log for measuring
  // how steps share frames. None by default.
  static inline void (*onRun)(const rules::Entry& entry, const rules::RuleClock& at) = nullptr;
  // The live clock, as the rules read it.
  static rules::RuleClock Clock();

 private:
  // Takes the entry out of the timeline when the last copy of its call goes.
  struct Keep {
    explicit Keep(rules::EntryId entry) : id(entry) {}
    ~Keep();
    Keep(const Keep&) = delete;
    Keep& operator=(const Keep&) = delete;
    rules::EntryId id;
  };
  static void Post(Component* host, float seconds, std::function<void()> call);
};
