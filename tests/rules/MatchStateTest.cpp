// A match's state is plain data: a copy of it is a second match of its own.
#include "rules/MatchState.h"

#include <gtest/gtest.h>

#include <string>

#include "rules/Digest.h"

namespace {

std::string DigestText(const rules::MatchState& m) {
  rules::Digest d;
  d.inMatch = true;
  d.Read(m.score);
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
  EXPECT_EQ(DigestText(match), before);
  EXPECT_EQ(match.score.killValues, (std::map<int, int>{{4, 3}}));
  EXPECT_NE(DigestText(copy), before);

  // And the first goes on without touching the copy.
  const std::string copied = DigestText(copy);
  match.score.killValues.clear();
  match.score.score = 0;
  EXPECT_EQ(DigestText(copy), copied);
}

// Each part of the score is in the digest: two states that differ in any one differ there.
TEST(MatchStateTest, TheDigestTellsEveryPartOfTheScore) {
  const rules::MatchState start;
  const std::string base = DigestText(start);
  struct Change {
    const char* name;
    void (*make)(rules::ScoreState&);
  };
  const Change changes[] = {
      {"score", [](rules::ScoreState& s) { s.score += 1; }},
      {"goal", [](rules::ScoreState& s) { s.goal += 1; }},
      {"combo", [](rules::ScoreState& s) { s.combo -= 1; }},
      {"multiplier", [](rules::ScoreState& s) { s.multiplier = 3; }},
      {"a kill's points", [](rules::ScoreState& s) { s.killValues[3] = 1; }},
      {"league", [](rules::ScoreState& s) { s.league = LeagueType::Gold; }},
      {"decided", [](rules::ScoreState& s) { s.decided = true; }},
      {"won", [](rules::ScoreState& s) { s.won = true; }},
  };
  for (const Change& c : changes) {
    rules::MatchState m = start;
    c.make(m.score);
    EXPECT_NE(DigestText(m), base) << c.name;
  }
}

}  // namespace
