// What the player may do, read from small boards drawn as text: where the hero may step or bump,
// and the whole list of legal actions on his turn, while a spell is aimed, and out of his turn.
#include "rules/LegalActions.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "rules/CellRules.h"
#include "rules/HeroMoves.h"
#include "rules/SpellTargets.h"
#include "AsciiBoard.h"

namespace {

using rules::StepKind;
using rules_test::AsciiBoard;

std::string KindName(StepKind k) {
  switch (k) {
    case StepKind::Walk: return "Walk";
    case StepKind::NoFooting: return "NoFooting";
    case StepKind::Bump: return "Bump";
    case StepKind::NoBudge: return "NoBudge";
  }
  return "?";
}

// The neighbours are written in neighbour order: R UR UL L DL DR.
//
//     UL UR .
//    L  H  R
//   .  DL DR
struct StepCase {
  const char* what;
  std::vector<std::string> board;
  // What a tap on each neighbour does, in neighbour order.
  const char* kinds;
  // The neighbours he may step to or bump.
  const char* legal;
};

TEST(LegalActionsTest, WhereTheHeroMayStepOrBump) {
  const std::vector<StepCase> cases = {
      {"a rat is bumped, a hole and the water refuse him, ice bears him, a troggle on the ground "
       "does not budge but one on ice does",
       {"  _ o .", " ~ H r", ". T t"},
       "Bump NoFooting Walk NoFooting NoBudge Bump",
       "R UL DR"},
      {"a flat slime is walked over, a standing one bumped; a frozen rat is heavy; a bat is bumped "
       "over the water as over the ground; a pillar does not budge",
       {"  s S .", " B H R", ". b P"},
       "NoBudge Bump Walk Bump Bump NoBudge",
       "UR UL L DL"},
      {"a tile out of play and points off the grid are no neighbours", {"  - .", " . H", "  ."}, "Walk Walk Walk",
       "UR L DL"},
  };
  for (const StepCase& c : cases) {
    AsciiBoard b(c.board);
    std::string kinds;
    for (HexPoint n : rules::CellRules::Adjacent(b.state, b.hero))
      kinds += (kinds.empty() ? "" : " ") + KindName(rules::HeroMoves::KindOfStep(b.state, n));
    EXPECT_EQ(kinds, c.kinds) << c.what;
    std::string legal;
    for (HexPoint p : rules::HeroMoves::LegalSteps(b.state, b.hero)) legal += (legal.empty() ? "" : " ") + b.PathTo(p);
    EXPECT_EQ(legal, c.legal) << c.what;
  }
}

// An action as a line of text, its tiles as the way from the hero.
std::string Describe(const AsciiBoard& b, const rules::Action& a) {
  if (auto* m = std::get_if<rules::MoveOrBump>(&a)) return "Move " + b.PathTo(m->to);
  if (std::holds_alternative<rules::Pass>(a)) return "Pass";
  if (auto* s = std::get_if<rules::Aim>(&a)) return "Aim " + std::to_string(s->slot);
  if (std::holds_alternative<rules::Cancel>(a)) return "Cancel";
  if (auto* t = std::get_if<rules::Target>(&a)) return "Target " + b.PathTo(t->at);
  if (auto* f = std::get_if<rules::FloeRelease>(&a)) return "Release " + b.PathTo(f->anchor);
  if (std::holds_alternative<rules::Warp>(a)) return "Warp";
  if (std::holds_alternative<rules::Resign>(a)) return "Resign";
  return "?";
}

std::string Describe(const AsciiBoard& b, const std::vector<rules::Action>& actions) {
  std::string out;
  for (const rules::Action& a : actions) out += (out.empty() ? "" : ", ") + Describe(b, a);
  return out;
}

rules::SpellSlot Slot(PowerType type, PowerMode mode, bool pressable = true) {
  rules::SpellSlot s;
  s.type = type;
  s.mode = mode;
  s.pressable = pressable;
  return s;
}

// Aims the spell in the slot, with the marks its aiming lays.
void AimSlot(AsciiBoard& b, int slot) {
  rules::SpellState& spells = b.state.spells;
  spells.slots[size_t(slot)].mode = PowerMode::Using;
  spells.aimedSlot = slot;
  spells.aimStep = 1;
  spells.marks = rules::SpellTargets::Marks(b.state, spells.slots[size_t(slot)].type, b.hero);
  b.state.turn.phase = TurnPhase::UsingPower;
}

const std::vector<std::string> OPEN = {"  . . .", " . H .", ". . ."};

TEST(LegalActionsTest, OnTheHerosTurn) {
  {
    // Only the ready spells that take a press are aimed: not one charging, nor one whose button
    // is shut.
    AsciiBoard b({"  _ o .", " ~ H r", ". T t"});
    b.state.spells.slots = {Slot(PowerType::Jump, PowerMode::Ready), Slot(PowerType::Dash, PowerMode::Cooldown),
                            Slot(PowerType::Floe, PowerMode::Ready, false), Slot(PowerType::Blast, PowerMode::Ready)};
    EXPECT_EQ(Describe(b, rules::LegalActions(b.state)), "Move R, Move UL, Move DR, Aim 0, Aim 3, Resign");
  }
  {
    // A frozen hero may only pass, whatever lies around him and whatever spell is ready.
    AsciiBoard b({"  . . .", " . F r", ". . ."});
    b.state.spells.slots = {Slot(PowerType::Jump, PowerMode::Ready)};
    EXPECT_EQ(Describe(b, rules::LegalActions(b.state)), "Pass, Resign");
  }
  // Boxed in by water and heavies, he may warp back to the start (frozen too: the button shows).
  AsciiBoard boxed({"  ~ ~ ~", " ~ H T", "~ P ~"});
  EXPECT_EQ(Describe(boxed, rules::LegalActions(boxed.state)), "Warp, Resign");
  AsciiBoard frozenBoxed({"  ~ ~ ~", " ~ F T", "~ P ~"});
  EXPECT_EQ(Describe(frozenBoxed, rules::LegalActions(frozenBoxed.state)), "Pass, Warp, Resign");
}

TEST(LegalActionsTest, WhileASpellIsAimed) {
  {
    // Its targets in the order they were laid, and the button puts it down.
    AsciiBoard b(OPEN);
    b.state.spells.slots = {Slot(PowerType::Jump, PowerMode::Ready), Slot(PowerType::Firebomb, PowerMode::Ready)};
    AimSlot(b, 1);
    EXPECT_EQ(Describe(b, rules::LegalActions(b.state)),
              "Target R, Target DR, Target DL, Target L, Target UL, Target UR, Cancel, Resign");
    // Once it can no longer be put down (a hop in the air), only its targets.
    b.state.spells.slots[1].pressable = false;
    EXPECT_EQ(Describe(b, rules::LegalActions(b.state)),
              "Target R, Target DR, Target DL, Target L, Target UL, Target UR, Resign");
    // Targets are the clickable marks the state holds: a mark that is only drawn is none.
    b.state.spells.marks = {{b.From("R"), rules::MarkLook::StrongTarget, Direction::None, false},
                            {b.From("L"), rules::MarkLook::Target, Direction::None, true}};
    EXPECT_EQ(Describe(b, rules::LegalActions(b.state)), "Target L, Resign");
  }
  {
    // Floe is cast by letting go of the drag on one of its arrows.
    AsciiBoard b({"  . . .", " . H", ". . ."});
    b.state.spells.slots = {Slot(PowerType::Floe, PowerMode::Ready)};
    AimSlot(b, 0);
    EXPECT_EQ(Describe(b, rules::LegalActions(b.state)),
              "Release DR, Release DL, Release L, Release UL, Release UR, Cancel, Resign");
  }
}

TEST(LegalActionsTest, OutOfTheHerosTurn) {
  AsciiBoard b(OPEN);
  b.state.spells.slots = {Slot(PowerType::Jump, PowerMode::Ready)};
  b.state.turn.phase = TurnPhase::EnemyTurn;
  EXPECT_EQ(Describe(b, rules::LegalActions(b.state)), "Resign");
  b.state.turn.phase = TurnPhase::GameOver;
  EXPECT_EQ(Describe(b, rules::LegalActions(b.state)), "Resign");
  b.state.score.decided = true;
  EXPECT_EQ(Describe(b, rules::LegalActions(b.state)), "");
  b.state.score.decided = false;
  b.state.turn.phase = TurnPhase::None;
  EXPECT_EQ(Describe(b, rules::LegalActions(b.state)), "");
}

}  // namespace
