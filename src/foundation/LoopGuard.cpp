/*
 * Counts loop rounds in one session-wide counter, so each guarded loop must reset it first.
 */
#include "foundation/LoopGuard.h"

#include "platform/Log.h"
#include "platform/Session.h"

LoopGuard::State& LoopGuard::Rounds() { return Session::Get().State<State>(); }

bool LoopGuard::WhileLoopTick(bool errorOnInsane) {
  // Round 9999 still passes; round 10000 returns false.
  if (++Rounds().whileLoopCounter < WHILE_LOOP_INSANITY) return true;
  if (errorOnInsane && !developmentBuild) Log::Error("Insanity in while loop");
  else Log::Warning("Insanity in while loop");
  return false;
}
