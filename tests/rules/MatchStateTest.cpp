// A match's state is plain data: a copy of it is a second match of its own.
#include "rules/MatchState.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "rules/Digest.h"

namespace {

std::string DigestText(const rules::MatchState& m) {
  rules::Digest d;
  d.inMatch = true;
  d.seed = m.rng.Seed();
  d.draws = m.rng.Draws();
  d.Read(m.score);
  d.Read(m.turn);
  d.Read(m.spells, m.turn.phase == TurnPhase::UsingPower);
  std::string text;
  d.Write(text);
  return text;
}

TEST(MatchStateTest, ACopyGoesOnOnItsOwn) {
  rules::MatchState match;
  match.score.score = 12;
  match.score.goal = 40;
  match.score.combo = 18;
  match.score.multiplier = 4;
  match.score.killValues[4] = 3;
  match.score.league = LeagueType::Silver;
  match.turn.phase = TurnPhase::Playing;
  match.turn.barrier.Reset(7);
  match.turn.barrier.Damage(2);
  const std::string before = DigestText(match);

  rules::MatchState copy = match;
  EXPECT_EQ(DigestText(copy), before);
  // The copy scores a kill and wins; the first match is where it was.
  copy.score.score += 5;
  copy.score.combo = 21;
  copy.score.multiplier = 5;
  copy.score.killValues[5] += 1;
  copy.score.killValues[4] += 1;
  copy.score.decided = copy.score.won = true;
  // The monsters' turn there holds for a bounce and hurts the hero twice more.
  copy.turn.phase = TurnPhase::EnemyTurn;
  copy.turn.enemy.triggered = true;
  copy.turn.enemy.paused = 1;
  copy.turn.barrier.Damage(2);
  copy.turn.heroLastStep = HexPoint::Step(Direction::Left);
  copy.spells.aimStep = 2;
  EXPECT_EQ(DigestText(match), before);
  EXPECT_EQ(match.score.killValues, (std::map<int, int>{{4, 3}}));
  EXPECT_EQ(match.turn.barrier.Pips(), 5);
  EXPECT_EQ(copy.turn.barrier.Pips(), 3);
  EXPECT_EQ(match.turn.enemy.paused, 0);
  EXPECT_EQ(match.spells.aimStep, 0);
  EXPECT_NE(DigestText(copy), before);

  // And the first goes on without touching the copy.
  const std::string copied = DigestText(copy);
  match.rng();
  match.score.killValues.clear();
  match.score.score = 0;
  match.turn.barrier.Damage(5);
  match.turn.phase = TurnPhase::GameOver;
  EXPECT_EQ(DigestText(copy), copied);
  EXPECT_EQ(copy.turn.barrier.Pips(), 3);
}

// The generator and the bags are the match's too: what one copy draws, the other draws again.
TEST(MatchStateTest, ACopyDrawsOnItsOwn) {
  rules::MatchState match;
  match.rng.seed(77);
  match.rng.discard(5);
  match.spellBags.ultimate = {PowerType::Jump, PowerType::Snowball};
  match.monsterBags.nextTripletActors = {ActorType::Rat, ActorType::Squid};

  rules::MatchState copy = match;
  const uint32_t first = copy.rng();
  copy.rng();
  copy.spellBags.ultimate.pop_back();
  copy.monsterBags.nextTripletActors.clear();
  EXPECT_EQ(copy.rng.Draws(), 7u);
  EXPECT_EQ(match.rng.Draws(), 5u);
  EXPECT_EQ(match.rng(), first);
  EXPECT_EQ(match.rng.Seed(), 77u);
  EXPECT_EQ(match.spellBags.ultimate.size(), 2u);
  EXPECT_EQ(match.monsterBags.nextTripletActors.size(), 2u);
}

// Each part of the state that has moved is in the digest: two states that differ in any one
// differ there.
TEST(MatchStateTest, TheDigestTellsEveryPartOfTheState) {
  rules::MatchState start;
  start.turn.barrier.Reset(7);
  start.spells.slots = {{PowerType::Jump, PowerClass::Basic, PowerMode::Ready, 0, true},
                        {PowerType::Blast, PowerClass::Ultimate, PowerMode::Cooldown, 5, true}};
  const std::string base = DigestText(start);
  struct Change {
    const char* name;
    void (*make)(rules::MatchState&);
  };
  const Change changes[] = {
      {"score", [](rules::MatchState& m) { m.score.score += 1; }},
      {"goal", [](rules::MatchState& m) { m.score.goal += 1; }},
      {"combo", [](rules::MatchState& m) { m.score.combo -= 1; }},
      {"multiplier", [](rules::MatchState& m) { m.score.multiplier = 3; }},
      {"a kill's points", [](rules::MatchState& m) { m.score.killValues[3] = 1; }},
      {"league", [](rules::MatchState& m) { m.score.league = LeagueType::Gold; }},
      {"decided", [](rules::MatchState& m) { m.score.decided = true; }},
      {"won", [](rules::MatchState& m) { m.score.won = true; }},
      {"phase", [](rules::MatchState& m) { m.turn.phase = TurnPhase::Help; }},
      {"barrier", [](rules::MatchState& m) { m.turn.barrier.Damage(1); }},
      {"hero's last step", [](rules::MatchState& m) { m.turn.heroLastStep = HexPoint::Step(Direction::Down); }},
      {"monsters' turn asked for", [](rules::MatchState& m) { m.turn.enemy.triggered = true; }},
      {"monsters' turn held", [](rules::MatchState& m) { m.turn.enemy.paused = 2; }},
      {"aimed spell's step", [](rules::MatchState& m) { m.spells.aimStep = 2; }},
      {"a slot's spell", [](rules::MatchState& m) { m.spells.slots[0].type = PowerType::Dash; }},
      {"a slot's mode", [](rules::MatchState& m) { m.spells.slots[0].mode = PowerMode::Using; }},
      {"a slot's power tiles", [](rules::MatchState& m) { m.spells.slots[1].cooldown = 4; }},
      {"a slot's press", [](rules::MatchState& m) { m.spells.slots[1].pressable = false; }},
      {"a rune dealt", [](rules::MatchState& m) { m.spells.slots.push_back({PowerType::Gale, PowerClass::Candy}); }},
      {"aimed slot", [](rules::MatchState& m) { m.spells.aimedSlot = 0; }},
      {"Jump's take-off", [](rules::MatchState& m) { m.spells.jumpCell = HexPoint{4, 5}; }},
  };
  for (const Change& c : changes) {
    rules::MatchState m = start;
    c.make(m);
    EXPECT_NE(DigestText(m), base) << c.name;
  }
}

// A spell's targets are its clickable marks: a mark that is only drawn is none, and neither is a
// step mark left from the hero's turn once no spell is aimed.
TEST(MatchStateTest, OnlyClickableMarksAreTargets) {
  rules::MatchState m;
  m.turn.phase = TurnPhase::UsingPower;
  m.spells.marks = {{HexPoint{2, 1}, rules::MarkLook::Arrow, Direction::Right},
                    {HexPoint{2, 1}, rules::MarkLook::StrongTarget, Direction::None, false},
                    {HexPoint{5, 0}, rules::MarkLook::StrongTarget, Direction::None, false}};
  EXPECT_TRUE(m.spells.ClickableAt(HexPoint{2, 1}));
  EXPECT_FALSE(m.spells.ClickableAt(HexPoint{5, 0}));
  EXPECT_EQ(m.spells.ClickablePoints(), std::vector<HexPoint>{HexPoint(2, 1)});
  const std::string aimed = DigestText(m);
  m.spells.marks.pop_back();
  EXPECT_EQ(DigestText(m), aimed);
  m.spells.marks.back().clickable = true;
  EXPECT_NE(DigestText(m), aimed);

  m.turn.phase = TurnPhase::Playing;
  const std::string playing = DigestText(m);
  m.spells.marks = {{HexPoint{1, 1}, rules::MarkLook::Step}};
  EXPECT_EQ(DigestText(m), playing);
}

}  // namespace
