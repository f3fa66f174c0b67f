// A harness script: parsing its lines against the commands' shapes, and running them.
#include "sim/SimScript.h"

#include <istream>
#include <sstream>

#include "sim/ReplayRecorder.h"
#include "sim/SimContext.h"

// Matching is exact and case-sensitive, and a name on neither this list nor the one in SetsUpMatch
// gets false from both. A new command belongs on exactly one of the two.
bool SimScript::FeedsOrLooks(const std::string& command) {
  // A close and a window size reach the recorder as the window's own would; so does each frame's
  // length, whatever framestep made it.
  static const char* const names[] = {"frames", "wait",  "settle", "tap",    "press", "drag", "release",
                                      "key",    "click", "bot",    "dump",   "expect", "shot", "sheet",
                                      "echo",   "scene", "record", "monkey", "window", "close", "icon",
                                      "fits",   "zoom",  "pan",    "pad",    "stick",  "framestep"};
  for (const char* n : names)
    if (command == n) return true;
  return false;
}

// RunLine asks this before it notes a line in a recording. A set-up command left off the list
// would still run, but its line would not be recorded.
bool SimScript::SetsUpMatch(const std::string& command) {
  static const char* const names[] = {"seed",   "store", "board", "terrain",  "effect",  "powertile", "candy",
                                      "spawn",  "remove", "status", "state",   "stun",    "flat",      "combo",
                                      "score",  "barrier", "killunit", "deal", "cooldown", "arrivals", "clear"};
  for (const char* n : names)
    if (command == n) return true;
  return false;
}

bool SimScript::ParseLine(const std::string& rawLine, int number, Line& out, std::string& error) {
  std::string line = rawLine;
  // getline leaves the '\r' of a CRLF line ending in place.
  if (!line.empty() && line.back() == '\r') line.pop_back();
  std::string trimmed = SimCommands::Trim(line);
  // Resetting first keeps a reused Line from carrying over an earlier command or arguments.
  out = SimScript::Line();
  out.number = number;
  // Only a leading '#' makes a comment; one further along goes to the command's arguments.
  if (trimmed.empty() || trimmed[0] == '#') return true;
  // For "frames 10", sp is 6, so name is "frames" and rest is "10". Without a blank, the whole
  // line is the name and rest is empty.
  size_t sp = trimmed.find_first_of(" \t");
  std::string name = trimmed.substr(0, sp);
  std::string rest = sp == std::string::npos ? "" : trimmed.substr(sp + 1);
  const SimCommands::Command* command = SimCommands::Find(name);
  if (!command) {
    error = "line " + std::to_string(number) + ": unknown command '" + name + "'";
    return false;
  }
  std::string why;
  if (!SimCommands::ParseArgs(*command, rest, out.args, why)) {
    error = "line " + std::to_string(number) + ": " + name + ": " + why;
    return false;
  }
  // Set only once the arguments have parsed, so a rejected line keeps an empty command.
  out.command = name;
  out.text = trimmed;
  return true;
}

bool SimScript::RunLine(const Line& line, SimContext& ctx) {
  if (line.command.empty()) return true;
  ctx.line = line.number;
  ctx.command = line.command;
  // Looked up anew on each run, because a handler may have changed the registration since the line
  // was parsed.
  const SimCommands::Command* command = SimCommands::Find(line.command);
  try {
    if (!command || !command->handler) throw SimFailure("no longer registered");
    // A copy, so that a handler may re-register its own command while it runs.
    SimCommands::Handler handler = command->handler;
    // Noted before the handler runs, so a set-up command that then fails is already in the
    // recording.
    if (ctx.recorder && ctx.recorder->Recording() && SetsUpMatch(line.command)) ctx.recorder->NoteCommand(line.text);
    handler(ctx, line.args);
    return true;
  } catch (const SimFailure& f) {
    ctx.err() << "line " << line.number << ": " << line.command << ": " << f.what() << '\n' << std::flush;
  } catch (const std::exception& e) {
    ctx.err() << "line " << line.number << ": " << line.command << ": unexpected error: " << e.what() << '\n'
              << std::flush;
  }
  return false;
}

int SimScript::RunStream(std::istream& in, SimContext& context) {
  std::string raw;
  int number = 0;
  while (std::getline(in, raw)) {
    ++number;
    Line line;
    std::string error;
    if (!ParseLine(raw, number, line, error)) {
      context.err() << error << "\n" << std::flush;
      return EXIT_USAGE;
    }
    if (!RunLine(line, context)) return EXIT_FAILED;
  }
  // The loop ends both at end of input and on a read error; bad() tells them apart. Lines read
  // before the error have already run.
  if (in.bad()) {
    context.err() << "welko-sim: cannot read the script from standard input\n";
    return EXIT_USAGE;
  }
  return context.expectFailures > 0 ? EXIT_FAILED : EXIT_OK;
}

bool SimScript::Parse(const std::string& text) {
  lines_.clear();
  errors_.clear();
  std::istringstream in(text);
  std::string raw;
  int number = 0;
  while (std::getline(in, raw)) {
    ++number;
    Line line;
    std::string error;
    // Blank lines and comments are dropped but still counted, so messages keep the script's own
    // numbering. Good lines are stored even when others fail, so callers must check the result
    // before Run.
    if (!ParseLine(raw, number, line, error)) errors_.push_back(error);
    else if (!line.command.empty()) lines_.push_back(std::move(line));
  }
  return errors_.empty();
}

// The expect failures are counted in the context and not reset here, so any it already holds also
// give EXIT_FAILED.
int SimScript::Run(SimContext& context) const {
  for (const Line& line : lines_)
    if (!RunLine(line, context)) return EXIT_FAILED;
  return context.expectFailures > 0 ? EXIT_FAILED : EXIT_OK;
}
