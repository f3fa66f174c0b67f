#pragma once
// welko-sim as a whole: the command line, the data folder, the engine, then a script (a file,
// or standard input line by line) or a replay. See `welko-sim --help`.
#include <cstdint>
#include <iosfwd>
#include <string>
#include <vector>

#include "persistence/ReplayFile.h"

class SimProgram {
 public:
  // Runs the program; returns its exit status (SimScript::EXIT_OK, EXIT_FAILED, EXIT_USAGE).
  static int Main(const std::vector<std::string>& args, std::istream& in, std::ostream& out, std::ostream& err);
  // Plays a replay as `--replay` does: refused with EXIT_USAGE before any frame when it is not
  // playable, else played on a fresh engine in a fresh data folder, its final dump printed. Only
  // its first `maxFrames` frames are played (the fuzzer plays a part of each input); `name`
  // names it in messages.
  // With a trace: `writeTrace` names the file the rules' digest trace of the playback goes to,
  // `checkTrace` a trace the playback must follow frame by frame (exit 1 at the first frame
  // that differs, named with the state played there).
  struct Trace {
    std::string writeTrace;
    std::string checkTrace;
  };
  static int PlayReplay(ReplayFile replay, bool verify, std::ostream& out, std::ostream& err,
                        size_t maxFrames = SIZE_MAX, const std::string& name = "the replay", const Trace& trace = {});
};
