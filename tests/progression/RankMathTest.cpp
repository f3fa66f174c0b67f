/*
 * Checks the ladder arithmetic first on plain states in memory, then through the store.
 * ApplyResult changes a RankState in place and returns what happened; RecordResult does so too and
 * also writes the state and the figures of the change. The usual change is 3 + 6 * streak, with
 * the streak counted after the result and capped at six. The value enters another rank at 51 or
 * -51 and restarts there at 0. Rank 1 differs: a win there promotes at once, and losses stop at
 * -50.
 */
#include "progression/RankMath.h"

#include <gtest/gtest.h>

#include <climits>
#include <vector>

#include "../persistence/SaveStoreFixture.h"
#include "rules/GenerationValues.h"

namespace {

// A run of results from one state, with the amounts compared as one list, so both vectors need the
// same length. In the row of wins from 0 the value goes 9, 24, 45, and then 72 passes 50, so rank
// 4 starts at 0 and the fifth win brings it to 33.
struct ResultCase {
  const char* name;
  RankState before;
  std::vector<bool> results;  // played in order
  // A loss reports its full cost even where the floor cuts it short: from -45 it is -9, though the
  // value stops at -50. A rank 1 win from below 0 also counts the climb: from -50 it is 50 + 60 =
  // 110.
  std::vector<int> amounts;   // change of each result
  RankState after;
};

// Fields of RankState: rank, value, streak, last result won, wins, losses.
const ResultCase CASES[] = {
    {"first win ever at rank 1 promotes", {1, 0, 0, false, 0, 0}, {true}, {60}, {2, 0, 1, true, 1, 0}},
    {"win at rank 1 from the floor promotes", {1, -50, 3, false, 0, 3}, {true}, {110}, {2, 0, 1, true, 1, 3}},
    {"four wins from 0 promote and the streak goes on",
     {3, 0, 0, false, 0, 0},
     {true, true, true, true, true},
     {9, 15, 21, 27, 33},
     {4, 33, 5, true, 5, 0}},
    {"loss after a win demotes from rank 2", {2, -45, 3, true, 5, 0}, {false}, {-9}, {1, 0, 1, false, 5, 1}},
    {"four losses from 0 demote", {5, 0, 1, true, 0, 0}, {false, false, false, false}, {-9, -15, -21, -27},
     {4, 0, 4, false, 0, 4}},
    {"rank 1 floor holds", {1, -45, 2, true, 0, 0}, {false}, {-9}, {1, -50, 1, false, 0, 1}},
    {"rank 1 is never left downwards", {1, 0, 0, false, 0, 0}, {false, false, false, false, false}, {-9, -15, -21, -27, -33},
     {1, -50, 5, false, 0, 5}},
    {"streak bonus caps at six", {8, 0, 9, true, 9, 0}, {true}, {39}, {8, 39, 10, true, 10, 0}},
    {"a stored streak of -1 counts from zero", {6, 0, -1, true, 0, 0}, {true}, {9}, {6, 9, 0, true, 1, 0}},
    {"a demotion below rank 1 stops at 1", {0, -45, 1, true, 0, 0}, {false}, {-9}, {1, 0, 1, false, 0, 1}},
    // The ends of the rank: 51 promotes and 50 stays, -51 demotes and -50 stays.
    {"a win to exactly 51 promotes", {4, 42, 0, false, 0, 0}, {true}, {9}, {5, 0, 1, true, 1, 0}},
    {"a win to exactly 50 stays in the rank", {4, 41, 0, false, 0, 0}, {true}, {9}, {4, 50, 1, true, 1, 0}},
    {"a loss to exactly -51 demotes", {4, -42, 0, true, 0, 0}, {false}, {-9}, {3, 0, 1, false, 0, 1}},
    {"a loss to exactly -50 stays in the rank", {4, -41, 0, true, 0, 0}, {false}, {-9}, {4, -50, 1, false, 0, 1}},
};

// The fields are compared one by one, so that a failure names the field as well as the case.
void ExpectState(const RankState& got, const RankState& want, const char* name) {
  EXPECT_EQ(got.currentRank, want.currentRank) << name;
  EXPECT_EQ(got.currentRankValue, want.currentRankValue) << name;
  EXPECT_EQ(got.streakNum, want.streakNum) << name;
  EXPECT_EQ(got.lastResultPlayerWon, want.lastResultPlayerWon) << name;
  EXPECT_EQ(got.numWins, want.numWins) << name;
  EXPECT_EQ(got.numLosses, want.numLosses) << name;
}

TEST(RankMath, ResultsMoveValueStreakAndRank) {
  for (const ResultCase& c : CASES) {
    RankState state = c.before;
    std::vector<int> amounts;
    // The state carries over from one result to the next, as it would over several matches.
    for (bool won : c.results) amounts.push_back(RankMath::ApplyResult(state, won).amount);
    EXPECT_EQ(amounts, c.amounts) << c.name;
    ExpectState(state, c.after, c.name);
  }
}

TEST(RankMath, ResultReportsRankChanges) {
  RankState up{1, 0, 0, false, 0, 0};
  RankResult r = RankMath::ApplyResult(up, true);
  EXPECT_TRUE(r.rankedUp);
  EXPECT_FALSE(r.rankedDown);
  EXPECT_EQ(r.previousValue, 0);

  // A second loss in a row costs 15 and takes -50 to -65, past the -51 that demotes. previousValue
  // is the value before the result, not the 0 of the new rank.
  RankState down{3, -50, 1, false, 0, 0};
  r = RankMath::ApplyResult(down, false);
  EXPECT_TRUE(r.rankedDown);
  EXPECT_EQ(r.previousValue, -50);

  // Exactly 50 stays in the rank.
  RankState edge{4, 41, 0, false, 0, 0};
  r = RankMath::ApplyResult(edge, true);
  EXPECT_EQ(edge.currentRankValue, 50);
  EXPECT_FALSE(r.rankedUp);
}

// States no play reaches (a store edited by hand, a harness): no sum overflows, and no result
// is absurd. Fields: rank, value, streak, last result won, wins, losses.
const RankState EXTREMES[] = {
    {INT_MAX, 0, 0, true, 0, 0},
    {RankMath::MAX_RANK, 45, 6, true, 0, 0},
    {1, INT_MIN, 0, false, 0, 0},
    {5, INT_MIN, 0, false, 0, 0},
    {5, INT_MAX, 0, true, 0, 0},
    {5, 0, INT_MAX, true, 0, 0},
    {5, 0, INT_MAX, false, 0, 0},
    {5, 0, INT_MIN, true, 0, 0},
    {INT_MIN, -45, 1, true, 0, 0},
    {8, 0, 1, true, INT_MAX, INT_MAX},
    {8, 0, 1, true, INT_MIN, INT_MIN},
};

TEST(RankMath, ExtremeStatesStayInTheLadder) {
  for (const RankState& start : EXTREMES) {
    for (bool won : {true, false}) {
      // Win and loss each begin from a fresh copy of the start.
      RankState s = start;
      SCOPED_TRACE(std::to_string(start.currentRank) + " " + std::to_string(start.currentRankValue) + " " +
                   std::to_string(start.streakNum) + (won ? " won" : " lost"));
      RankResult r = RankMath::ApplyResult(s, won);
      EXPECT_GE(s.currentRank, 1);
      EXPECT_LE(s.currentRank, RankMath::MAX_RANK);
      EXPECT_GE(s.currentRankValue, RankMath::RANK_1_FLOOR);
      // A value of RANK_UP_VALUE would have promoted, so one less is the most that can rest in a
      // rank.
      EXPECT_LE(s.currentRankValue, RankMath::RANK_UP_VALUE - 1);
      EXPECT_GE(r.amount, -RankMath::MAX_CHANGE);
      // The largest gain is a rank 1 win from the floor, the 110 of the table above.
      EXPECT_LE(r.amount, RankMath::WIN_ON_RANK_1_AMOUNT - RankMath::RANK_1_FLOOR);
      // A loss never promotes, a win never demotes, and nothing promotes past the ladder's bound.
      EXPECT_FALSE(won ? r.rankedDown : r.rankedUp);
      // From MAX_RANK with 45 points and a streak of six, a win adds 39 and reaches 84, yet there
      // is no higher rank to enter.
      if (start.currentRank >= RankMath::MAX_RANK) {
        EXPECT_FALSE(r.rankedUp);
      }
      // Zero fails both ways: a win has to gain and a loss has to cost, whatever the start.
      EXPECT_EQ(won ? r.amount > 0 : r.amount < 0, true);
      // The counter of the result only grows (or stays at the top).
      int before = won ? start.numWins : start.numLosses, after = won ? s.numWins : s.numLosses;
      EXPECT_TRUE(after > before || after == INT_MAX);
      EXPECT_GE(s.streakNum, 0);
    }
  }
}

// Ranks past MAX_RANK may not ask for more than MAX_RANK does, so a huge rank cannot overflow into
// a goal of zero or less.
TEST(GenerationValues, EveryRankHasAGoalToReach) {
  for (int rank : {1, 14, 15, RankMath::MAX_RANK, RankMath::MAX_RANK + 1, 268435470, INT_MAX}) {
    EXPECT_GT(GenerationValues::ScoreGoal(rank), 0) << rank;
    EXPECT_LE(GenerationValues::ScoreGoal(rank), GenerationValues::ScoreGoal(RankMath::MAX_RANK)) << rank;
  }
  EXPECT_EQ(GenerationValues::ScoreGoal(INT_MIN), 0);
}

// A suite of its own, because googletest does not let TEST and TEST_F share a suite name.
class RankStore : public SaveStoreFixture {};

// The readers differ on a missing streak: LoadState gives 0 and StoredStreak gives -1. With no
// games played the win rate is 0 rather than a division by zero.
TEST_F(RankStore, EmptyStoreStartsAtRankOneWithALoss) {
  RankState s = RankMath::LoadState();
  ExpectState(s, {1, 0, 0, false, 0, 0}, "empty store");
  EXPECT_EQ(RankMath::StoredRank(), 1);
  EXPECT_EQ(RankMath::StoredStreak(), -1);
  EXPECT_EQ(RankMath::StoredWinStreak(), 0);
  EXPECT_EQ(RankMath::StoredWinRate(), 0.f);
}

TEST_F(RankStore, StoredRankBelowOneReadsAsOne) {
  // With this key present the store no longer counts as empty, so the missing value reads as -1
  // where an empty store gave 0.
  SaveManager::SetInt("currentRank", 0);
  EXPECT_EQ(RankMath::LoadState().currentRank, 1);
  EXPECT_EQ(RankMath::StoredRank(), 1);
  // Keys missing beside "currentRank" read as -1.
  EXPECT_EQ(RankMath::LoadState().currentRankValue, -1);
}

TEST_F(RankStore, ExtremeStoredValuesReadAsARankThatCanBePlayed) {
  SaveManager::SetInt("currentRank", INT_MAX);
  SaveManager::SetInt("currentRankValue", INT_MIN);
  SaveManager::SetInt("streakNum", INT_MAX);
  // The last result has to be a loss for the coming loss to extend the streak; after a win it
  // would restart at 1 and never meet INT_MAX.
  SaveManager::SetInt("lastResultPlayerWon", 0);
  SaveManager::SetInt("numWins", INT_MAX);
  SaveManager::SetInt("numLosses", INT_MAX);
  RankState s = RankMath::LoadState();
  EXPECT_EQ(s.currentRank, RankMath::MAX_RANK);
  EXPECT_EQ(s.currentRankValue, RankMath::RANK_1_FLOOR);
  EXPECT_EQ(RankMath::StoredRank(), RankMath::MAX_RANK);
  EXPECT_EQ(RankMath::StoredRankValue(), RankMath::RANK_1_FLOOR);
  // Wins and losses are both at the top already, so their sum is held at INT_MAX instead of
  // wrapping.
  EXPECT_EQ(RankMath::StoredGames(), INT_MAX);
  RankResult r = RankMath::RecordResult(s, false);
  EXPECT_FALSE(r.rankedUp);
  EXPECT_EQ(s.streakNum, INT_MAX);
  EXPECT_EQ(s.numLosses, INT_MAX);
}

TEST_F(RankStore, RecordedResultIsStored) {
  RankState s = RankMath::LoadState();
  RankMath::RecordResult(s, true);
  // The defaults given here and below differ from the expected values, so a key that was not
  // written fails its check.
  EXPECT_EQ(SaveManager::GetInt("currentRank", -1), 2);
  EXPECT_EQ(SaveManager::GetInt("currentRankValue", -1), 0);
  EXPECT_EQ(SaveManager::GetInt("streakNum", -1), 1);
  EXPECT_EQ(SaveManager::GetInt("lastResultPlayerWon", -1), 1);
  EXPECT_EQ(SaveManager::GetInt("numWins", -1), 1);
  EXPECT_EQ(SaveManager::GetInt("numLosses", -1), 0);
  EXPECT_EQ(SaveManager::GetInt("playerWonPreviousValue", -1), 0);
  EXPECT_EQ(SaveManager::GetInt("changedAmount", 0), 60);
  EXPECT_TRUE(SaveManager::GetBool("NewRankReached"));

  bool gained = false;
  // Other messages may be logged as well, so the whole list is searched. The new value is 0
  // because the win promoted, not 0 + 60.
  for (auto& [level, message] : logged) gained |= message == "Gained 60 Rank Value. Previous Value 0. New value 0";
  EXPECT_TRUE(gained);

  // A loss writes its change but leaves the won match's start point alone.
  SaveManager::SetInt("playerWonPreviousValue", 77);
  RankMath::RecordResult(s, false);
  EXPECT_EQ(SaveManager::GetInt("playerWonPreviousValue", -1), 77);
  EXPECT_EQ(SaveManager::GetInt("changedAmount", 0), -9);
  EXPECT_EQ(SaveManager::GetInt("lastResultPlayerWon", -1), 0);

  ExpectState(RankMath::LoadState(), s, "reloaded");
  EXPECT_EQ(RankMath::StoredGames(), 2);
  EXPECT_FLOAT_EQ(RankMath::StoredWinRate(), 0.5f);
  EXPECT_EQ(RankMath::StoredWinStreak(), 0);
}

TEST_F(RankStore, SetRankStartsTheRankFresh) {
  RankState s{3, 20, 4, false, 2, 7};
  // Value and streak are cleared and the last result is marked as won, while wins and losses are
  // kept. The win recorded below therefore continues from 0 and makes a win streak of 1.
  RankMath::SetRank(s, 6);
  ExpectState(RankMath::LoadState(), {6, 0, 0, true, 2, 7}, "set rank");
  EXPECT_EQ(RankMath::StoredWinStreak(), 0);
  RankMath::RecordResult(s, true);
  EXPECT_EQ(RankMath::StoredWinStreak(), 1);
  // The key ends in the rank, so each rank's message is remembered on its own.
  EXPECT_EQ(RankMath::RankMessageKey(2), "rankMessagePlayedAlready_2");
}
}  // namespace
