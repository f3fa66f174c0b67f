// Where each spell may be put down, on small boards drawn as text: the marks its aiming lays, in
// the order it lays them (the order the bot picks from), each with its look, clickable or drawn.
#include "rules/SpellTargets.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AsciiBoard.h"

namespace {

using rules::MarkLook;
using rules_test::AsciiBoard;

std::string LookName(MarkLook look) {
  switch (look) {
    case MarkLook::Step: return "Step";
    case MarkLook::Target: return "Target";
    case MarkLook::StrongTarget: return "Strong";
    case MarkLook::Arrow: return "Arrow";
    case MarkLook::TurnLeft: return "TurnLeft";
    case MarkLook::TurnRight: return "TurnRight";
  }
  return "?";
}

// "Arrow R, drawn Strong R": each mark's look and its tile as the way from the hero; a mark that
// is only drawn says so.
std::string Describe(const AsciiBoard& b, const std::vector<rules::TargetMark>& marks) {
  std::string out;
  for (const rules::TargetMark& m : marks) {
    out += out.empty() ? "" : ", ";
    out += (m.clickable ? "" : "drawn ") + LookName(m.look) + " " + b.PathTo(m.point);
    // An arrow points the way from the hero to its tile.
    if (m.look == MarkLook::Arrow && b.hero + HexPoint::Step(m.arrow) != m.point) out += " (pointing elsewhere)";
  }
  return out;
}

// The hero in the middle of an open island five tiles across.
const std::vector<std::string> OPEN = {
    "    . . . . .",
    "   . . . . .",
    "  . . H . .",
    " . . . . .",
    ". . . . .",
};

struct TargetCase {
  const char* what;
  PowerType spell;
  std::vector<std::string> board;
  const char* marks;
};

TEST(SpellTargetsTest, EachSpellsMarksInTheirOrder) {
  const std::vector<TargetCase> cases = {
      {"Jump hops to the two-away tiles between the straight lines that have ground beside them, and onto a "
       "flier over the water",
       PowerType::Jump,
       {
           "    ~ . . . .",
           "   B ~ . . .",
           "  ~ ~ H ~ ~",
           " . . . ~ .",
           ". . . . ~",
       },
       "Target DR+DL, Target DL+L, Target L+UL, Target UL+UR, Target UR+R"},
      {"Dash on open ground: an arrow each way, its landing two tiles on", PowerType::Dash, OPEN,
       "Arrow R, Strong R+R, Arrow DR, Strong DR+DR, Arrow DL, Strong DL+DL, Arrow L, Strong L+L, Arrow UL, "
       "Strong UL+UL, Arrow UR, Strong UR+UR"},
      {"Dash stops short of the water (the landing under its arrow is drawn only) and does not go through a rat",
       PowerType::Dash,
       {
           "    . . . . .",
           "   . . . . .",
           "  . . H . ~",
           " . . . r .",
           ". . . . .",
       },
       "Arrow R, drawn Strong R, Arrow DL, Strong DL+DL, Arrow L, Strong L+L, Arrow UL, Strong UL+UL, Arrow UR, "
       "Strong UR+UR"},
      {"from a vortex Dash flings him the two tiles over a rat", PowerType::Dash,
       {
           "    . . . . .",
           "   . . . . .",
           "  . . V . ~",
           " . . . r .",
           ". . . . .",
       },
       "Arrow R, drawn Strong R, Arrow DR, Strong DR+DR, Arrow DL, Strong DL+DL, Arrow L, Strong L+L, Arrow UL, "
       "Strong UL+UL, Arrow UR, Strong UR+UR"},
      {"the Snowball flies two tiles straight, onto water too, but not off the grid", PowerType::Snowball,
       {
           "   . . . . .",
           "  ~ . H . .",
           " . . . . .",
           ". . . . .",
       },
       "Target R+R, Target DR+DR, Target DL+DL, Target L+L"},
      {"Rotisserie: the turn icons left and right, then the four slanting neighbours", PowerType::Rotisserie, OPEN,
       "TurnLeft L, TurnRight R, Target UL, Target DL, Target UR, Target DR"},
      {"Floe, Blast and Gale point an arrow at each neighbour on the grid", PowerType::Gale, {"  . . .", " . H", ". . ."},
       "Arrow DR, Arrow DL, Arrow L, Arrow UL, Arrow UR"},
      {"Firebomb and Abomination mark every neighbour, whatever stands there", PowerType::Abomination,
       {"  T ~ .", " . H r", ". . ."}, "Target R, Target DR, Target DL, Target L, Target UL, Target UR"},
  };
  for (const TargetCase& c : cases) {
    AsciiBoard b(c.board);
    EXPECT_EQ(Describe(b, rules::SpellTargets::Marks(b.state, c.spell, b.hero)), c.marks) << c.what;
  }
}

TEST(SpellTargetsTest, ATileWithAClickableMarkGetsNoSecond) {
  AsciiBoard b(OPEN);
  // The neighbour the held pointer lit for a step keeps its mark.
  b.state.spells.marks = {{b.From("R"), MarkLook::Step, Direction::None, true},
                          {b.From("L"), MarkLook::Step, Direction::None, false}};
  const std::vector<rules::TargetMark> marks = rules::SpellTargets::Marks(b.state, PowerType::Firebomb, b.hero);
  EXPECT_EQ(Describe(b, marks), "Target DR, Target DL, Target L, Target UL, Target UR");
  EXPECT_TRUE(rules::SpellTargets::Clickable(marks) == b.Points("DR DL L UL UR"));
}

TEST(SpellTargetsTest, JumpComesDownBesideTheTileItHoppedOnto) {
  // Not into the water, nor onto a flat slime or a rat; a vortex takes him at the last step, and
  // ice on the water bears him.
  AsciiBoard b({"  @ s .", " r H ~", ". . _"});
  EXPECT_EQ(Describe(b, rules::SpellTargets::LandingMarks(b.state, b.hero)), "Target UL, Target DL, Target DR");
}

}  // namespace
