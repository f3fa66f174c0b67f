// The score's rules on a bare match state: what a kill is worth at each step of the combo meter,
// how the meter is fed and drained, the goal, the decision, and a placement match's rank.
#include "rules/Scoring.h"

#include <gtest/gtest.h>

#include <map>
#include <utility>
#include <vector>

namespace {

using rules::Scoring;

TEST(ScoringTest, MultiplierFollowsComboValue) {
  const std::vector<std::pair<int, int>> cases = {{1, 1},  {8, 1},  {9, 3},  {16, 3},
                                                  {17, 4}, {20, 4}, {21, 5}, {24, 5}};
  for (auto [combo, mult] : cases) EXPECT_EQ(Scoring::MultiplierFor(combo), mult) << "combo " << combo;
}

// A rat killed with the meter at each of its 24 steps scores the points of that step (1 up to 8,
// 3 from 9, 4 from 17, 5 from 21) and feeds the meter: 6 pips in Bronze, 5 in Gold,
// never past 24.
TEST(ScoringTest, AKillScoresAtEachStepOfTheMeterAndFeedsIt) {
  for (int combo = 1; combo <= 24; ++combo) {
    const int points = combo <= 8 ? 1 : combo <= 16 ? 3 : combo <= 20 ? 4 : 5;
    for (auto [league, pips] : {std::pair{LeagueType::Bronze, 6}, std::pair{LeagueType::Gold, 5}}) {
      rules::ScoreState s;
      s.league = league;
      Scoring::SetCombo(s, combo);
      EXPECT_EQ(Scoring::KillPoints(ActorType::Rat, s.multiplier), points) << "combo " << combo;
      EXPECT_EQ(Scoring::ComboAfterKill(s, ActorType::Rat), combo + pips) << "combo " << combo;
      Scoring::SetCombo(s, *Scoring::ComboAfterKill(s, ActorType::Rat));
      EXPECT_EQ(s.combo, std::min(combo + pips, 24)) << "combo " << combo;
    }
  }
}

// Squids score nothing but feed the meter; a pillar neither scores nor feeds it.
TEST(ScoringTest, SquidsAndPillarsScoreNothing) {
  rules::ScoreState s;
  s.league = LeagueType::Silver;
  Scoring::SetCombo(s, 18);
  for (ActorType squid : {ActorType::Squid, ActorType::CinderSquid, ActorType::WaterSquid}) {
    EXPECT_EQ(Scoring::KillPoints(squid, s.multiplier), 0);
    EXPECT_EQ(Scoring::ComboAfterKill(s, squid), 24);
  }
  EXPECT_EQ(Scoring::KillPoints(ActorType::Pillar, s.multiplier), 0);
  EXPECT_FALSE(Scoring::ComboAfterKill(s, ActorType::Pillar).has_value());
}

TEST(ScoringTest, KillsAreTalliedByTheirPoints) {
  rules::ScoreState s;
  for (int points : {4, 3, 4, 5, 4}) Scoring::RecordKill(s, points);
  EXPECT_EQ(s.killValues, (std::map<int, int>{{3, 1}, {4, 3}, {5, 1}}));
}

// A turn drains one pip, two from 4x up, and never below 1; a multiplier of 1 is a low one.
TEST(ScoringTest, ATurnDrainsTheMeter) {
  struct Case {
    int combo;
    int after;
    bool low;
  };
  const Case cases[] = {{24, 22, false}, {17, 15, false}, {16, 15, false}, {10, 9, false},
                        {9, 8, true},    {5, 4, true},    {1, 1, true}};
  for (const Case& c : cases) {
    rules::ScoreState s;
    Scoring::SetCombo(s, c.combo);
    EXPECT_EQ(Scoring::SetCombo(s, Scoring::DrainedCombo(s)), c.low) << "combo " << c.combo;
    EXPECT_EQ(s.combo, c.after) << "combo " << c.combo;
  }
  rules::ScoreState s;
  EXPECT_FALSE(Scoring::SetCombo(s, 40));
  EXPECT_EQ(s.combo, 24);
  EXPECT_TRUE(Scoring::SetCombo(s, -3));
  EXPECT_EQ(s.combo, 1);
}

TEST(ScoringTest, OnlyARankedOrDailyMatchIsWonByItsGoal) {
  struct Case {
    GameMode mode;
    int score;
    bool reached;
  };
  const Case cases[] = {{GameMode::Ranked, 34, false},   {GameMode::Ranked, 35, true},  {GameMode::Daily, 36, true},
                        {GameMode::Placement, 90, false}, {GameMode::Guided, 90, false}};
  for (const Case& c : cases) {
    rules::ScoreState s;
    s.goal = 35;
    Scoring::AddScore(s, c.score);
    EXPECT_EQ(Scoring::GoalReached(s, c.mode), c.reached) << int(c.mode) << " at " << c.score;
  }
}

// A match is decided once: a later loss does not undo a win.
TEST(ScoringTest, AMatchIsDecidedOnce) {
  rules::ScoreState s;
  EXPECT_TRUE(Scoring::Decide(s, true));
  EXPECT_FALSE(Scoring::Decide(s, false));
  EXPECT_TRUE(s.decided);
  EXPECT_TRUE(s.won);
  Scoring::Reset(s);
  EXPECT_FALSE(s.decided);
}

TEST(ScoringTest, PlacementScoreGivesRank) {
  const std::vector<std::pair<int, int>> cases = {{0, 2},   {9, 2},   {10, 3},  {16, 3},  {17, 4},  {24, 4},
                                                  {25, 5},  {34, 5},  {35, 6},  {39, 6},  {40, 7},  {46, 7},
                                                  {47, 8},  {53, 8},  {54, 9},  {59, 9},  {60, 10}, {74, 10},
                                                  {75, 11}, {89, 11}, {90, 12}, {99, 12}, {100, 13}, {109, 13},
                                                  {110, 14}, {129, 14}, {130, 14}, {150, 14}};
  for (auto [score, rank] : cases) EXPECT_EQ(Scoring::PlacementRankForScore(score), rank) << "score " << score;
}

}  // namespace
