#pragma once
// The match the scene plays, kept by the live Session: the match scene begins a new one when it
// is built, and the scene's classes read and write it while the match runs. There is one at a
// time; after the scene has gone it keeps the last match's state until the next one begins. The
// rules' generator, the bags and the actors' numbering in it are the run's: they go on from
// match to match, and draws between matches (a daily island's reseed, a replay's restored
// header) land in them too.
#include <cstdint>
#include <utility>

#include "platform/Session.h"
#include "rules/MatchState.h"

class LiveMatch {
 public:
  // Asked for at every read of a cell or an actor, so the live Session's record is kept at hand.
  static rules::MatchState& State() {
    const Session* session = Session::Current();
    if (session && session->Serial() == held_.serial) return *held_.state;
    return Fetch();
  }
  // A new match: everything back to where a match starts before its set-up runs, but for the
  // generator, the bags and the next actor id, which go on (and the numbering of rule steps,
  // so that a step of the last match left in flight can never be taken for one of this), and the
  // board's tiles and its actors: the scene builds its board before it begins the match, and the
  // match's set-up clears them (an actor's entry goes with the actor).
  static void Begin() {
    rules::MatchState& live = State();
    rules::MatchState next;
    next.cells = std::move(live.cells);
    next.actors = std::move(live.actors);
    next.rng = live.rng;
    next.monsterBags = std::move(live.monsterBags);
    next.spellBags = std::move(live.spellBags);
    next.nextActorId = live.nextActorId;
    next.timeline.ContinueNumbering(live.timeline);
    live = std::move(next);
  }

 private:
  struct Record {
    rules::MatchState state;
  };
  // The record of the session with that serial (none is 0); a record lives as long as its session.
  struct Held {
    uint64_t serial;
    rules::MatchState* state;
  };
  static inline Held held_{0, nullptr};
  static rules::MatchState& Fetch() {
    Session& session = Session::Get();
    held_ = {session.Serial(), &session.State<Record>().state};
    return *held_.state;
  }
};
