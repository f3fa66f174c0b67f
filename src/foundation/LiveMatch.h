#pragma once
// The match the scene plays, kept by the live Session: the match scene begins a fresh one when it
// is built, and the scene's classes read and write it while the match runs. There is one at a
// time; after the scene has gone it keeps the last match's state until the next one begins.
#include "platform/Session.h"
#include "rules/MatchState.h"

class LiveMatch {
 public:
  static rules::MatchState& State() { return Session::Get().State<Record>().state; }
  // A new match: everything back to where a match starts before its set-up runs.
  static void Begin() { State() = rules::MatchState{}; }

 private:
  struct Record {
    rules::MatchState state;
  };
};
