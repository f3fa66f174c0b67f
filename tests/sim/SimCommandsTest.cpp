/*
 * Checks the command language of the simulation harness: how an argument line is matched to a
 * command's shapes, which shapes are well formed, and how the registry and its help text behave.
 * The parsing tests build a Command by hand and pass it straight to ParseArgs, so they need
 * nothing registered. The remaining tests go through the static registry of SimCommands, which
 * outlives a single test. Those that look up real commands therefore call RegisterAll first, and
 * those that register their own use names starting with "t_".
 */
#include <gtest/gtest.h>

#include <sstream>

#include "sim/SimCommandGroups.h"
#include "sim/SimCommands.h"
#include "sim/SimProgram.h"

namespace {

// One row of the parsing table, filled by position, so the order of the fields must match the
// rows. A row may leave out the last field.
struct ShapeCase {
  std::vector<std::string> shapes;
  std::string line;
  bool ok = true;
  // Tokens joined by '|' when ok; a part of the error otherwise.
  std::string expected;
  // Index in shapes of the one that should match: "mainmenu" against {"game [ranked|placement]",
  // "mainmenu"} gives 1. It is compared only when parsing succeeds.
  int shape = 0;
};

// Puts the bar before each token except the first, so token borders show: "hello   big world"
// stays a single token with its inner spaces, while "3 4" read as two integers becomes "3|4". No
// arguments give an empty string.
std::string Join(const SimArgs& a) {
  std::string s;
  for (size_t i = 0; i < a.size(); ++i) s += (i ? "|" : "") + a.Str(i);
  return s;
}

TEST(SimCommands, LinesAreCheckedAgainstTheArgumentShapes) {
  // An optional group is taken whole or not at all: "[<int> <int>]" accepts an empty line and "3
  // 4", but "3" alone is missing an <int>. Literals are matched by case, so "fire" does not pass
  // for "Fire", and a number too large for an integer is refused rather than cut down.
  const ShapeCase cases[] = {
      {{"<int>"}, "12", true, "12"},
      {{"<int>"}, "-3", true, "-3"},
      {{"<int>"}, "ten", false, "expected <int>, got 'ten'"},
      {{"<int>"}, "1.5", false, "expected <int>"},
      {{"<int>"}, "", false, "missing <int>"},
      {{"<int>"}, "1 2", false, "unexpected '2'"},
      {{"<int>"}, "99999999999999999999", false, "expected <int>"},
      {{"<num>"}, "0.25", true, "0.25"},
      {{"<num>"}, "nan", false, "expected <num>"},
      {{"<int> <int> <word> [<word>]"}, "7 9 Rat", true, "7|9|Rat"},
      {{"<int> <int> <word> [<word>]"}, "7 9 Rat Following", true, "7|9|Rat|Following"},
      {{"<int> <int> <word> [<word>]"}, "7 9", false, "missing <word>"},
      {{"[<int> <int>]"}, "", true, ""},
      {{"[<int> <int>]"}, "3 4", true, "3|4"},
      {{"[<int> <int>]"}, "3", false, "missing <int>"},
      {{"[<num>]"}, "", true, ""},
      {{"[cells]"}, "cells", true, "cells"},
      {{"[cells]"}, "cell", false, "expected cells, got 'cell'"},
      {{"<int> <int> Vortex|Fire|Ice"}, "1 2 Fire", true, "1|2|Fire"},
      {{"<int> <int> Vortex|Fire|Ice"}, "1 2 fire", false, "expected one of Vortex|Fire|Ice, got 'fire'"},
      {{"<text>"}, "  hello   big world  ", true, "hello   big world"},
      {{"<text>"}, "", true, ""},
      {{"<path> <json>"}, "/actors/0/type \"Rat\"", true, "/actors/0/type|\"Rat\""},
      {{"<path> <json>"}, "/score {\"a\": [1, 2]}", true, "/score|{\"a\": [1, 2]}"},
      {{"<path> <json>"}, "score 4", false, "expected <path>, got 'score'"},
      {{"<path> <json>"}, "/score", false, "missing a JSON value"},
      {{"<path> <json>"}, "/scene game", false, "not a JSON value: game"},
      {{"game [ranked|placement]", "mainmenu"}, "game", true, "game", 0},
      {{"game [ranked|placement]", "mainmenu"}, "game placement", true, "game|placement", 0},
      {{"game [ranked|placement]", "mainmenu"}, "mainmenu", true, "mainmenu", 1},
      {{"game [ranked|placement]", "mainmenu"}, "game casual", false, "expected one of ranked|placement, got 'casual'"},
      {{"game [ranked|placement]", "mainmenu"}, "options", false, "'options' does not fit; expected"},
      {{"int <word> <int>", "str <word> <text>", "clear"}, "str name Prince Welko", true, "str|name|Prince Welko", 1},
      {{"int <word> <int>", "str <word> <text>", "clear"}, "int rank x", false, "expected <int>, got 'x'"},
      {{"int <word> <int>", "str <word> <text>", "clear"}, "clear now", false, "unexpected 'now'"},
      // A named argument is checked by its type.
      {{"<int:X> <int:Y> [<word:STATE>]"}, "3 4 Sleeping", true, "3|4|Sleeping"},
      {{"<int:X> <int:Y> [<word:STATE>]"}, "3 four", false, "expected <int>, got 'four'"},
  };
  for (const ShapeCase& c : cases) {
    SimCommands::Command command{"cmd", c.shapes, nullptr, false, "", "a test command"};
    // Fresh for each row, so tokens or an error from one row cannot make the next one pass.
    SimArgs args;
    std::string error;
    bool ok = SimCommands::ParseArgs(command, c.line, args, error);
    EXPECT_EQ(ok, c.ok) << "'" << c.line << "' error: " << error;
    // The expected text is tokens or an error depending on the row, so it is compared only when
    // the outcome agrees; a disagreement has already been reported above.
    if (ok && c.ok) {
      EXPECT_EQ(Join(args), c.expected) << c.line;
      EXPECT_EQ(args.shape, c.shape) << c.line;
    } else if (!ok && !c.ok) {
      EXPECT_NE(error.find(c.expected), std::string::npos) << "'" << c.line << "' gave: " << error;
    }
  }
}

TEST(SimCommands, TypedArgumentsReadBack) {
  SimCommands::Command command{"cmd", {"<int> <num> <json>"}, nullptr, false, "", "a test command"};
  SimArgs args;
  std::string error;
  // The JSON argument takes the rest of the line, blanks included. It comes back as [1,"x"]
  // without the blank after the comma, which shows it was parsed and written anew, not kept as
  // text.
  ASSERT_TRUE(SimCommands::ParseArgs(command, "-12 0.5 [1, \"x\"]", args, error)) << error;
  EXPECT_EQ(args.Int(0), -12);
  EXPECT_DOUBLE_EQ(args.Num(1), 0.5);
  EXPECT_EQ(args.Json().Write(), "[1,\"x\"]");
}

TEST(SimCommands, MalformedShapesAreRefused) {
  // Refused here are unknown types, unbalanced brackets, a required argument after an optional
  // one, anything following <text> or <json>, an empty alternative and an empty argument name.
  for (const char* shape :
       {"<float>", "[<int>", "<int>]", "[<int>] <int>", "<text> <int>", "a||b", "<json> <text>", "<int:>", "<cell:X>"})
    EXPECT_FALSE(SimCommands::ValidShape(shape)) << shape;
  for (const char* shape : {"", "<int>", "[<int> [<int>]]", "a|b <text>", "[<int> <int>]", "[<int:X> [<int:Y>]]"})
    EXPECT_TRUE(SimCommands::ValidShape(shape)) << shape;
}

TEST(SimCommands, EveryHarnessCommandIsKnown) {
  SimCommandGroups::RegisterAll();
  for (const char* name : {"seed", "store", "scene", "frames", "wait", "settle", "board", "terrain", "effect",
                           "powertile", "candy", "spawn", "remove", "status", "state", "stun", "flat", "combo",
                           "score", "barrier", "tap", "press", "drag", "release", "key", "click", "dump", "expect",
                           "shot", "sheet", "bot", "echo"})
    EXPECT_NE(SimCommands::Find(name), nullptr) << name;
  // A name that is not registered must give null, or the checks above would prove nothing.
  EXPECT_EQ(SimCommands::Find("teleport"), nullptr);
}

TEST(SimCommands, ARealCommandReplacesAPlaceholderAndNeverTheOtherWay) {
  bool ran = false;
  SimCommands::RegisterPlaceholder("t_later", {"<int>"}, "a test command", "the test");
  ASSERT_TRUE(SimCommands::Find("t_later")->placeholder);
  SimCommands::Register("t_later", {"<int> <int>"}, "a test command", [&](SimContext&, const SimArgs&) { ran = true; });
  // The shape differs from the real command's, so the checks below can tell which registration was
  // kept.
  SimCommands::RegisterPlaceholder("t_later", {"<int>"}, "a test command", "the test");
  const SimCommands::Command* c = SimCommands::Find("t_later");
  ASSERT_NE(c, nullptr);
  EXPECT_FALSE(c->placeholder);
  EXPECT_EQ(c->shapes, std::vector<std::string>{"<int> <int>"});
}

TEST(SimCommands, ARegistrationWithABadShapeIsIgnored) {
  SimCommands::Register("t_bad", {"<float>"}, "a test command", [](SimContext&, const SimArgs&) {});
  EXPECT_EQ(SimCommands::Find("t_bad"), nullptr);
}

TEST(SimCommands, AUsageNamesTheArgumentsAndKeepsTheLiteralsAndBrackets) {
  // A named argument shows its name alone, an unnamed one keeps its type in angle brackets, and an
  // empty shape leaves just the command without a trailing blank.
  const std::pair<const char*, const char*> cases[] = {
      {"<int:X> <int:Y> <word:KIND> [<word:STATE>]", "spawn X Y KIND [STATE]"},
      {"<int> [ranked|placement]", "spawn <int> [ranked|placement]"},
      {"[<int:X> [<int:Y>]]", "spawn [X [Y]]"},
      {"", "spawn"},
  };
  for (const auto& [shape, usage] : cases) EXPECT_EQ(SimCommands::Usage("spawn", shape), usage) << shape;
}

TEST(SimCommands, ACommandWithoutASummaryIsRefused) {
  // The shape is valid, so the blank summary is the sole ground for refusal; a single space counts
  // as no summary.
  SimCommands::Register("t_mute", {"<int>"}, " ", [](SimContext&, const SimArgs&) {});
  EXPECT_EQ(SimCommands::Find("t_mute"), nullptr);
}

// The help is made from the registry, so it lists every command there is, each shape of it by
// its usage at the start of a line, with its summary.
TEST(SimCommands, TheHelpListsEveryRegisteredCommandWithItsUsagesAndSummary) {
  SimCommandGroups::RegisterAll();
  std::istringstream in;
  std::ostringstream out, err;
  ASSERT_EQ(SimProgram::Main({"--help"}, in, out, err), 0);
  // The added newline lets a usage on the very first line match the search for a newline and two
  // spaces below.
  const std::string help = "\n" + out.str();
  const std::vector<std::string> names = SimCommands::Names();
  // With no names the loop would check nothing and the test would still pass.
  ASSERT_FALSE(names.empty());
  for (const std::string& name : names) {
    const SimCommands::Command* command = SimCommands::Find(name);
    ASSERT_NE(command, nullptr) << name;
    EXPECT_FALSE(command->summary.empty()) << name;
    EXPECT_NE(help.find(command->summary), std::string::npos) << name << " has no summary in the help";
    for (const std::string& shape : command->shapes)
      EXPECT_NE(help.find("\n  " + SimCommands::Usage(name, shape)), std::string::npos)
          << "'" << SimCommands::Usage(name, shape) << "' is not in the help";
  }
}

}  // namespace
