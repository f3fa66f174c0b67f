// The harness's command registry and the argument shapes its lines are checked against.
#include "sim/SimCommands.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <map>
#include <sstream>

#include "platform/Log.h"
#include "sim/SimContext.h"

namespace {
// A function-local static, so the map exists by the time the first registration needs it,
// whichever source file that comes from. The map keeps names sorted, which gives Names and Help
// their order, and its entries stay in place when others are added, so a pointer from Find
// survives later registrations.
std::map<std::string, SimCommands::Command>& Registry() {
  static std::map<std::string, SimCommands::Command> registry;
  return registry;
}

// One part of a shape.
struct ShapePart {
  // Text and Json swallow the rest of the line; the other kinds take one blank-separated token
  // each.
  enum Kind { Int, Num, Word, Path, Text, Json, Literal } kind = Word;
  std::vector<std::string> literals;
  // Opens an optional group: the line may end before this part.
  bool optionalStart = false;
  // The type as errors name it ("<int>"), or the literal words.
  std::string label;
  // The argument's name in the help ("X" of "<int:X>"), empty when it has none.
  std::string name;
};

// Splits the shape at blanks, then peels brackets, name and type off each piece. "<int:X>
// [<word:STATE>]" yields two parts: label "<int>" with name "X", then label "<word>" with name
// "STATE" and optionalStart set. An empty shape yields no parts and is valid: it fits a line
// without arguments. On failure `parts` keeps what was read so far, so callers must look at the
// result first.
bool ParseShape(const std::string& shape, std::vector<ShapePart>& parts, std::string* error) {
  std::istringstream in(shape);
  std::string raw;
  int open = 0;
  bool closed = false;
  auto fail = [&](const std::string& why) {
    if (error) *error = "bad shape '" + shape + "': " + why;
    return false;
  };
  while (in >> raw) {
    if (closed) return fail("an optional group must end the shape");
    ShapePart part;
    // Brackets must touch a part: a lone "[" or "]" leaves nothing behind and fails below as an
    // empty part.
    while (!raw.empty() && raw.front() == '[') {
      part.optionalStart = true;
      ++open;
      raw.erase(0, 1);
    }
    int closing = 0;
    while (!raw.empty() && raw.back() == ']') {
      ++closing;
      raw.pop_back();
    }
    if (raw.empty()) return fail("empty part");
    if (raw.front() == '<') {
      const size_t colon = raw.find(':');
      if (colon != std::string::npos) {
        // For "<int:X>" the colon is at 4 and the size is 7, so the name is the 7 - 4 - 2 = 1
        // character after the colon. "<int:>" has size 6, and 4 + 2 >= 6 refuses it.
        if (raw.back() != '>' || colon + 2 >= raw.size()) return fail("empty name in " + raw);
        part.name = raw.substr(colon + 1, raw.size() - colon - 2);
        raw = raw.substr(0, colon) + ">";
      }
    }
    part.label = raw;
    if (raw == "<int>") part.kind = ShapePart::Int;
    else if (raw == "<num>") part.kind = ShapePart::Num;
    else if (raw == "<word>") part.kind = ShapePart::Word;
    else if (raw == "<path>") part.kind = ShapePart::Path;
    else if (raw == "<text>") part.kind = ShapePart::Text;
    else if (raw == "<json>") part.kind = ShapePart::Json;
    else if (raw.front() == '<') return fail("unknown type " + raw);
    else {
      part.kind = ShapePart::Literal;
      std::string lit;
      std::istringstream alts(raw);
      while (std::getline(alts, lit, '|')) {
        if (lit.empty()) return fail("empty alternative in " + raw);
        part.literals.push_back(lit);
      }
    }
    // A rest-of-line part leaves nothing for a successor. Looking at the previous part is enough,
    // since whatever follows such a part is refused at once; this first test just gives the more
    // exact message for two in a row.
    if ((part.kind == ShapePart::Text || part.kind == ShapePart::Json) && !parts.empty() &&
        (parts.back().kind == ShapePart::Text || parts.back().kind == ShapePart::Json))
      return fail("two rest-of-line parts");
    if (!parts.empty() && (parts.back().kind == ShapePart::Text || parts.back().kind == ShapePart::Json))
      return fail("a rest-of-line part must be last");
    parts.push_back(part);
    // `open` already counts the brackets opened by this same part, so "[<int>]" balances within
    // one piece, while "<int>]" has 1 closing against 0 open and fails.
    if (closing > open) return fail("unbalanced ']'");
    open -= closing;
    // Groups only close at the end of the shape: after the first ']' nothing may follow.
    if (closing > 0) closed = true;
  }
  if (open != 0) return fail("unbalanced '['");
  return true;
}

// The whole token must be consumed, so "12x" fails, and so does a value outside the int64_t range.
// from_chars takes a leading '-' but no '+', so "+5" is refused.
bool IsInt(const std::string& t) {
  int64_t v = 0;
  auto [p, ec] = std::from_chars(t.data(), t.data() + t.size(), v);
  return !t.empty() && ec == std::errc() && p == t.data() + t.size();
}

// strtod also reads "inf" and "nan" and turns "1e999" into infinity; the isfinite test refuses
// these.
bool IsNum(const std::string& t) {
  if (t.empty()) return false;
  char* end = nullptr;
  double d = std::strtod(t.c_str(), &end);
  return end == t.c_str() + t.size() && std::isfinite(d);
}

// Matches one shape; `progressed` tells whether the line got past the shape's first part, so
// that the most telling error can be shown when a command has several shapes.
bool MatchShape(const std::vector<ShapePart>& parts, const std::string& argText, SimArgs& out, std::string& error,
                bool& progressed) {
  // Starts from a clean result, because tokens are appended below as the parts match.
  out = SimArgs();
  progressed = false;
  size_t pos = 0;
  // Skips blanks and takes the next run of non-blanks; false means that the line has ended.
  auto nextToken = [&](std::string& tok) {
    while (pos < argText.size() && std::isspace(static_cast<unsigned char>(argText[pos]))) ++pos;
    if (pos >= argText.size()) return false;
    size_t b = pos;
    while (pos < argText.size() && !std::isspace(static_cast<unsigned char>(argText[pos]))) ++pos;
    tok = argText.substr(b, pos - b);
    return true;
  };
  for (size_t i = 0; i < parts.size(); ++i) {
    const ShapePart& part = parts[i];
    if (part.kind == ShapePart::Text || part.kind == ShapePart::Json) {
      // Blanks inside the rest are kept and only those around it go. Text accepts an empty rest
      // and still adds a token for it, so the handler gets an empty string rather than a shorter
      // list.
      std::string rest = SimCommands::Trim(argText.substr(std::min(pos, argText.size())));
      pos = argText.size();
      if (part.kind == ShapePart::Json) {
        // Unlike Text, an empty rest is no JSON value: it ends the line before an optional group,
        // without adding a token, or is an error.
        if (rest.empty()) {
          if (part.optionalStart) return true;
          error = "missing a JSON value";
          return false;
        }
        std::string why;
        auto v = SimJson::Parse(rest, &why);
        if (!v) {
          error = "not a JSON value: " + rest + " (" + why + "; write strings in double quotes)";
          return false;
        }
        out.json = std::move(*v);
      }
      // A JSON argument is handed over twice: parsed in out.json and as its source text among the
      // tokens.
      out.tokens.push_back(rest);
      if (i > 0) progressed = true;
      return true;
    }
    std::string tok;
    if (!nextToken(tok)) {
      // Only the first part of a group may be absent. With "[<int> <int>]" an empty line fits and
      // "1 2" fits, but "1" fails, because the second part does not open a group.
      if (part.optionalStart) return true;
      error = "missing " + part.label;
      return false;
    }
    bool ok = true;
    switch (part.kind) {
      case ShapePart::Int: ok = IsInt(tok); break;
      case ShapePart::Num: ok = IsNum(tok); break;
      case ShapePart::Path: ok = tok[0] == '/'; break;
      case ShapePart::Literal:
        ok = std::find(part.literals.begin(), part.literals.end(), tok) != part.literals.end();
        break;
      default: break;
    }
    if (!ok) {
      error = part.kind == ShapePart::Literal && part.literals.size() > 1
                  ? "expected one of " + part.label + ", got '" + tok + "'"
                  : "expected " + part.label + ", got '" + tok + "'";
      return false;
    }
    out.tokens.push_back(tok);
    // A matching literal in first place already singles out the shape. For `store` the line "int
    // gold x" gets past "int", so the error shown is "expected <int>, got 'x'" and not the list of
    // all shapes. Other kinds in first place fit too many lines to tell, so they count only once a
    // second part matches.
    if (i == 0 && part.kind == ShapePart::Literal) progressed = true;
    if (i > 0) progressed = true;
  }
  std::string extra;
  // Every part has matched, but leftover tokens still make the line unfit, so that a surplus
  // argument is reported instead of ignored.
  if (nextToken(extra)) {
    error = "unexpected '" + extra + "'";
    return false;
  }
  return true;
}
}  // namespace

void SimCommands::Register(const std::string& name, std::vector<std::string> shapes, const std::string& summary,
                           Handler handler) {
  if (Trim(summary).empty()) {
    Log::Error("welko-sim: command '" + name + "' not registered: it has no summary for the help");
    return;
  }
  // All shapes are checked before the registry is touched, so a refused registration leaves an
  // earlier command of that name as it was.
  for (auto& s : shapes) {
    std::string why;
    if (!ValidShape(s, &why)) {
      Log::Error("welko-sim: command '" + name + "' not registered: " + why);
      return;
    }
  }
  // Creates the entry or overwrites it in place. Resetting `placeholder` and `needs` is what turns
  // a placeholder into a real command.
  Command& c = Registry()[name];
  c.name = name;
  c.shapes = std::move(shapes);
  c.handler = std::move(handler);
  c.placeholder = false;
  c.needs.clear();
  c.summary = summary;
}

void SimCommands::RegisterPlaceholder(const std::string& name, std::vector<std::string> shapes,
                                      const std::string& summary, const std::string& needs) {
  auto& reg = Registry();
  auto it = reg.find(name);
  // A real command stays, while an earlier placeholder is overwritten by the later one.
  if (it != reg.end() && !it->second.placeholder) return;
  for (auto& s : shapes)
    if (!ValidShape(s, nullptr)) return;
  Command& c = reg[name];
  c.name = name;
  c.shapes = std::move(shapes);
  c.placeholder = true;
  c.needs = needs;
  c.summary = summary;
  // Captures `needs` by value because the handler outlives this call. Such a line still passes the
  // shape check and fails only when it is run, through the SimFailure that Fail throws.
  c.handler = [needs](SimContext& ctx, const SimArgs&) { ctx.Fail("not built yet (needs " + needs + ")"); };
}

// Null for an unknown name. The pointer leads into the registry, so a later registration of the
// same name changes what it shows.
const SimCommands::Command* SimCommands::Find(const std::string& name) {
  auto& reg = Registry();
  auto it = reg.find(name);
  return it == reg.end() ? nullptr : &it->second;
}

std::vector<std::string> SimCommands::Names() {
  std::vector<std::string> names;
  for (auto& [name, c] : Registry()) names.push_back(name);
  return names;
}

std::string SimCommands::Usage(const std::string& name, const std::string& shape) {
  std::vector<ShapePart> parts;
  // A shape that does not parse is shown as written.
  if (!ParseShape(shape, parts, nullptr)) return name + " " + shape;
  std::string usage = name;
  int open = 0;
  for (const ShapePart& part : parts) {
    usage += ' ';
    if (part.optionalStart) {
      usage += '[';
      ++open;
    }
    usage += part.name.empty() ? part.label : part.name;
  }
  // Groups can close only at the end of a shape, so all the closing brackets go here together:
  // "<int:X> [<int:Y> [<int:Z>]]" reads "X [Y [Z]]".
  usage += std::string(size_t(open), ']');
  return usage;
}

std::string SimCommands::Help() {
  // The summary starts in this column, on the line of the first usage when that leaves room.
  constexpr size_t COLUMN = 32;
  std::string help;
  for (const auto& [name, command] : Registry()) {
    std::vector<std::string> usages;
    for (const std::string& shape : command.shapes) usages.push_back(Usage(name, shape));
    if (usages.empty()) usages.push_back(name);
    std::string summary = command.summary;
    if (command.placeholder) summary += " (not built yet: needs " + command.needs + ")";
    std::string first = "  " + usages.front();
    // Keeps at least two blanks before the summary. "  spawn X Y KIND [STATE]" is 24 characters
    // and gets 8 blanks; a first usage longer than 30 puts the summary on the next line.
    if (first.size() + 2 <= COLUMN)
      help += first + std::string(COLUMN - first.size(), ' ') + summary + "\n";
    else
      help += first + "\n" + std::string(COLUMN, ' ') + summary + "\n";
    for (size_t i = 1; i < usages.size(); ++i) help += "  " + usages[i] + "\n";
  }
  return help;
}

std::string SimCommands::Trim(const std::string& s) {
  size_t b = s.find_first_not_of(" \t\r\n");
  if (b == std::string::npos) return "";
  size_t e = s.find_last_not_of(" \t\r\n");
  return s.substr(b, e - b + 1);
}

bool SimCommands::ValidShape(const std::string& shape, std::string* error) {
  std::vector<ShapePart> parts;
  return ParseShape(shape, parts, error);
}

// Tries the shapes in order and records the index of the first that fits in args.shape, so the
// handler can tell which form was used. Each try fills its own SimArgs, so `out` is untouched when
// none fits.
bool SimCommands::ParseArgs(const Command& command, const std::string& argText, SimArgs& out, std::string& error) {
  std::string firstError;
  std::string progressedError;
  for (size_t i = 0; i < command.shapes.size(); ++i) {
    std::vector<ShapePart> parts;
    ParseShape(command.shapes[i], parts, nullptr);
    SimArgs args;
    std::string why;
    bool progressed = false;
    if (MatchShape(parts, argText, args, why, progressed)) {
      args.shape = int(i);
      out = std::move(args);
      return true;
    }
    if (firstError.empty()) firstError = why;
    if (progressed && progressedError.empty()) progressedError = why;
  }
  // A single shape can give its own error. With several, the first error from a shape that got
  // past its start is preferred, and otherwise the shapes are listed: for `store` the line "foo 1"
  // gives "'foo' does not fit; expected store int <word> <int> | store str <word> <text> | store
  // clear".
  if (command.shapes.size() == 1) {
    error = firstError;
  } else if (!progressedError.empty()) {
    error = progressedError;
  } else {
    std::string first = Trim(argText).substr(0, Trim(argText).find_first_of(" \t"));
    error = (first.empty() ? std::string("missing arguments") : "'" + first + "' does not fit") + "; expected";
    for (size_t i = 0; i < command.shapes.size(); ++i)
      error += (i ? " | " : " ") + command.name + (command.shapes[i].empty() ? "" : " " + command.shapes[i]);
  }
  return false;
}
