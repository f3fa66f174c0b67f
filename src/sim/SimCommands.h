#pragma once
// The harness's command registry: every script command is a name, the shapes its arguments may
// take, and a handler. The parser checks a line against the shapes before anything runs, so a
// malformed script is rejected as a whole.
//
// An argument shape is a string of space-separated parts:
//   <int>        a signed integer          <num>   a number
//   <word>       one token                 <path>  a JSON pointer ("" or starting with "/")
//   <text>       the rest of the line, possibly empty
//   <json>       the rest of the line, one JSON value
//   <int:X>      any of the above with the name the help shows for it ("X"); the type is checked
//   game         a literal word            ranked|placement   one of these literal words
//   [ ... ]      an optional group (only at the end; groups may nest at the end)
// A command may have several shapes (`store`: "int <word> <int>", "str <word> <text>",
// "clear"); the first that fits the line wins. Every command has a one-line summary, and
// `welko-sim --help` lists the registry: each command's shapes, by their argument names, and its
// summary.
#include <functional>
#include <string>
#include <vector>

#include "sim/SimArgs.h"
#include "sim/SimFailure.h"

class SimContext;

class SimCommands {
 public:
  using Handler = std::function<void(SimContext&, const SimArgs&)>;

  struct Command {
    std::string name;
    std::vector<std::string> shapes;
    Handler handler;
    // Set for a command the game has not provided yet; `needs` says what it waits for.
    bool placeholder = false;
    std::string needs;
    // What the command does, in one line for the help.
    std::string summary;
  };

  // Adds or replaces a command. A real command replaces a placeholder of the same name (and a
  // placeholder never replaces a real command), whatever order the registrations run in. A
  // command without a summary is not registered (a programming error, logged).
  static void Register(const std::string& name, std::vector<std::string> shapes, const std::string& summary,
                       Handler handler);
  // A command the parser knows but that fails with "NAME: not built yet (needs NEEDS)".
  static void RegisterPlaceholder(const std::string& name, std::vector<std::string> shapes,
                                  const std::string& summary, const std::string& needs);
  static const Command* Find(const std::string& name);
  static std::vector<std::string> Names();

  // Matches the argument text of a line against the command's shapes; on failure returns
  // false and sets the error to what was expected.
  static bool ParseArgs(const Command& command, const std::string& argText, SimArgs& out, std::string& error);
  // Checks that a shape string is well formed (used by Register; a bad shape is a programming
  // error and aborts the registration with a log message).
  static bool ValidShape(const std::string& shape, std::string* error = nullptr);
  // How a line of one shape reads: the command's name, then the shape with every argument by its
  // name ("spawn X Y KIND [STATE]"; an unnamed one by its type).
  static std::string Usage(const std::string& name, const std::string& shape);
  // Every registered command in name order: its usages, one a line, and its summary.
  static std::string Help();
  // The text without its surrounding blanks, as the parser reads a line.
  static std::string Trim(const std::string& text);
};
