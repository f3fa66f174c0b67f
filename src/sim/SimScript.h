#pragma once
// A harness script. A script file is parsed as a whole first (so a malformed line rejects it
// before anything runs), then run line by line against a SimContext; a script on standard input
// runs each line as it arrives (a bot can drive the harness through a pipe), and a malformed
// line stops it there.
#include <iosfwd>
#include <string>
#include <vector>

#include "sim/SimCommands.h"

class SimContext;

class SimScript {
 public:
  struct Line {
    int number = 0;
    std::string command;
    // The line as written (without surrounding blanks).
    std::string text;
    SimArgs args;
  };

  // Exit statuses of welko-sim.
  static constexpr int EXIT_OK = 0;
  static constexpr int EXIT_FAILED = 1;
  static constexpr int EXIT_USAGE = 2;

  // Parses the script text; false with one message per bad line ("line 3: frames: expected
  // <int>, got 'ten'").
  bool Parse(const std::string& text);
  const std::vector<std::string>& Errors() const { return errors_; }
  const std::vector<Line>& Lines() const { return lines_; }

  // Runs every line. Stops at the first command that fails; a failed expect is reported and the
  // script goes on. Returns EXIT_OK or EXIT_FAILED.
  int Run(SimContext& context) const;

  // Parses one line into `out`; false with an error for a bad line ("line 3: frames: expected
  // <int>, got 'ten'"), true with an empty command for a blank line or a comment.
  static bool ParseLine(const std::string& text, int number, Line& out, std::string& error);
  // Runs one parsed line; false when the command failed (the message is printed).
  static bool RunLine(const Line& line, SimContext& context);
  // Every command is one of two kinds. One that feeds input, steps frames, looks or writes a
  // picture: a replay holds what it did to the match as input and frames, never the command.
  static bool FeedsOrLooks(const std::string& command);
  // One that sets the board or the match up by hand: a replay holds the line itself and runs it
  // again at the same moment. These are the only commands a replay may run.
  static bool SetsUpMatch(const std::string& command);
  // Standard input: each line is parsed and run as soon as it is read; a malformed line stops
  // the run with EXIT_USAGE.
  static int RunStream(std::istream& in, SimContext& context);

 private:
  std::vector<Line> lines_;
  std::vector<std::string> errors_;
};
