#pragma once
// The guard of loops that search until they find: a count of rounds that gives up at
// WHILE_LOOP_INSANITY and reports it.
class LoopGuard {
 public:
  static constexpr int WHILE_LOOP_INSANITY = 10000;
  static int whileLoopCounter() { return Rounds().whileLoopCounter; }
  // A development build reports a runaway loop as a warning even when asked for an error.
  static constexpr bool developmentBuild = false;

  static void StartWhileLoopCounter() { Rounds().whileLoopCounter = 0; }
  // False once the loop has run WHILE_LOOP_INSANITY rounds; the caller must then give up.
  static bool WhileLoopTick(bool errorOnInsane = true);

 private:
  struct State {
    int whileLoopCounter = 0;
  };
  static State& Rounds();
};
