#pragma once
// welko-sim as a whole: the command line, the data folder, the engine, then a script (a file,
// or standard input line by line) or a replay. See `welko-sim --help`.
#include <iosfwd>
#include <string>
#include <vector>

class SimProgram {
 public:
  // Runs the program; returns its exit status (SimScript::EXIT_OK, EXIT_FAILED, EXIT_USAGE).
  static int Main(const std::vector<std::string>& args, std::istream& in, std::ostream& out, std::ostream& err);
};
