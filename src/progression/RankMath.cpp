/*
 * Turns match results into rank changes and moves the rank state between memory and the save
 * store. RecordResult runs ApplyResult on the caller's state, then sets the keys that describe the
 * result and, through SaveState, those of the state. Nothing here asks the store to save its
 * files; that is left to the caller. Rank and value are clamped when read, so a stored number out
 * of range does not reach the arithmetic.
 */
#include "progression/RankMath.h"

#include <algorithm>
#include <climits>

#include "persistence/SaveManager.h"
#include "platform/Log.h"

std::string RankMath::RankMessageKey(int rank) { return KEY_RANK_MESSAGE_PLAYED + std::to_string(rank); }

namespace {
// Counters stop at the largest integer instead of wrapping round to negative.
int CountOneMore(int n) { return n < INT_MAX ? n + 1 : INT_MAX; }

// A state from outside (a store edited by hand, a harness) brought into what play can reach, so
// that no sum overflows: the rank 1 … MAX_RANK, the value -50 … 50.
int SaneRank(int rank) { return std::clamp(rank, 1, RankMath::MAX_RANK); }
int SaneValue(int value) { return std::clamp(value, RankMath::RANK_1_FLOOR, RankMath::RANK_UP_VALUE - 1); }
}  // namespace

int RankMath::AmountToChange(const RankState& state, bool playerWon) {
  int streak = std::min(state.streakNum, static_cast<int>(streakValues.size()) - 1);
  // A streak of 3 gives 9 + 12 = 21, and from 6 on the sum stays at 9 + 30 = 39. The test for
  // above zero also keeps a streak of -1 from being used as an index.
  int a = INCREMENT_AMOUNT + (streak > 0 ? streakValues[streak] : 0);
  // A loss has the same size with the sign turned, so the third loss in a row is -21.
  int b = std::clamp(playerWon ? a : -a, -MAX_CHANGE, MAX_CHANGE);
  // Every win at rank 1 lands on 60 and so promotes.
  if (playerWon && state.currentRank == 1) return WIN_ON_RANK_1_AMOUNT - SaneValue(state.currentRankValue);
  // The limit of 75 applies to this return only: a rank 1 win from -50 moves the value by 110.
  return b;
}

RankResult RankMath::ApplyResult(RankState& state, bool playerWon) {
  RankResult result;
  // Below 1 ends at 1 after the result as it always did; 0 behaves as any rank below it.
  state.currentRank = std::clamp(state.currentRank, 0, MAX_RANK);
  // Clamped before it is used, so the sum below starts from -50 to 50.
  state.currentRankValue = SaneValue(state.currentRankValue);
  if (playerWon)
    state.numWins = CountOneMore(state.numWins);
  else
    state.numLosses = CountOneMore(state.numLosses);
  // -1 is an absent streak, counted from zero as always; nothing below it means anything.
  state.streakNum = playerWon == state.lastResultPlayerWon ? CountOneMore(std::max(state.streakNum, -1)) : 1;
  // Taken after the clamp, so previousValue plus amount is the plain sum, before the floor or a
  // change of rank alters it.
  result.previousValue = state.currentRankValue;
  // Set only after the streak line has compared the old result with the new one; set earlier, each
  // result would seem to continue the streak.
  state.lastResultPlayerWon = playerWon;
  // The streak must already count this result: the second win in a row has streak 2 and gains 9 +
  // 6 = 15.
  result.amount = AmountToChange(state, playerWon);
  state.currentRankValue += result.amount;
  // Rank 1 is never left downwards.
  if (state.currentRank == 1) state.currentRankValue = std::max(state.currentRankValue, RANK_1_FLOOR);
  // Tested before the ordinary promotion, so at MAX_RANK the value stops at 50 and rankedUp stays
  // false, while result.amount keeps the full change.
  if (state.currentRankValue >= RANK_UP_VALUE && state.currentRank >= MAX_RANK) {
    // The bound of the ladder: a full bar, and no rank above it.
    state.currentRankValue = RANK_UP_VALUE - 1;
  } else if (state.currentRankValue >= RANK_UP_VALUE) {
    // The surplus is not carried over: 45 + 9 = 54 passes 51, and the next rank starts at 0.
    ++state.currentRank;
    state.currentRankValue = 0;
    result.rankedUp = true;
  } else if (state.currentRankValue <= RANK_DOWN_VALUE) {
    // Rank 1 does not get here, because its floor of -50 lies above the limit of -51.
    --state.currentRank;
    state.currentRankValue = 0;
    result.rankedDown = true;
  }
  // A state that came in at rank 0 is lifted here, after the change is worked out, so its win
  // earned the ordinary amount and not the rank 1 jump.
  if (state.currentRank < 1) state.currentRank = 1;
  return result;
}

RankState RankMath::LoadState() {
  RankState state;
  // The rank key stands for all four values. If it is present and another is missing, that one
  // reads as -1, which means a value of -1, a streak of -1 or a last result of lost.
  if (SaveManager::HasKey(GetRankPrefix() + KEY_CURRENT_RANK)) {
    state.currentRank = SaneRank(SaveManager::GetInt(GetRankPrefix() + KEY_CURRENT_RANK, -1));
    state.currentRankValue = SaneValue(SaveManager::GetInt(GetRankPrefix() + KEY_CURRENT_RANK_VALUE, -1));
    state.streakNum = SaveManager::GetInt(GetRankPrefix() + KEY_STREAK_NUM, -1);
    state.lastResultPlayerWon = SaveManager::GetInt(GetRankPrefix() + KEY_LAST_RESULT_PLAYER_WON, -1) == 1;
  } else {
    state.currentRank = 1;
    state.currentRankValue = 0;
    state.streakNum = 0;
    state.lastResultPlayerWon = false;
  }
  // The counts have a key check of their own, so a store with a rank but no counts keeps the rank
  // and starts both at 0.
  if (SaveManager::HasKey(GetRankPrefix() + KEY_NUM_WINS)) {
    state.numWins = SaveManager::GetInt(GetRankPrefix() + KEY_NUM_WINS, -1);
    state.numLosses = SaveManager::GetInt(GetRankPrefix() + KEY_NUM_LOSSES, -1);
  } else {
    state.numWins = 0;
    state.numLosses = 0;
  }
  return state;
}

void RankMath::SaveState(const RankState& state) {
  const std::string prefix = GetRankPrefix();
  SaveManager::SetInt(prefix + KEY_CURRENT_RANK, state.currentRank);
  SaveManager::SetInt(prefix + KEY_CURRENT_RANK_VALUE, state.currentRankValue);
  SaveManager::SetInt(prefix + KEY_STREAK_NUM, state.streakNum);
  SaveManager::SetInt(prefix + KEY_LAST_RESULT_PLAYER_WON, state.lastResultPlayerWon ? 1 : 0);
  SaveManager::SetInt(prefix + KEY_NUM_WINS, state.numWins);
  SaveManager::SetInt(prefix + KEY_NUM_LOSSES, state.numLosses);
}

RankResult RankMath::RecordResult(RankState& state, bool playerWon) {
  const std::string prefix = GetRankPrefix();
  RankResult result = ApplyResult(state, playerWon);
  // A loss leaves the value of the last win in place.
  if (playerWon) SaveManager::SetInt(prefix + KEY_PLAYER_WON_PREVIOUS_VALUE, result.previousValue);
  SaveManager::SetInt(prefix + KEY_CHANGED_AMOUNT, result.amount);
  // False is not written here, so an earlier true stays through later results.
  if (result.rankedUp) {
    SaveManager::SetBool(prefix + KEY_NEW_RANK_REACHED, true);
    Log::Info("New rank reached");
  }
  SaveState(state);
  Log::Info("Gained " + std::to_string(result.amount) + " Rank Value. Previous Value " +
            std::to_string(result.previousValue) + ". New value " + std::to_string(state.currentRankValue));
  return result;
}

void RankMath::SetRank(RankState& state, int newRank) {
  state.currentRank = SaneRank(newRank);
  state.currentRankValue = 0;
  // From 0 the next result makes the streak 1 either way: a win adds one and a loss starts anew.
  // The win and loss counts are left as they are.
  state.streakNum = 0;
  state.lastResultPlayerWon = true;
  SaveState(state);
}

int RankMath::StoredRank() { return SaneRank(SaveManager::GetInt(GetRankPrefix() + KEY_CURRENT_RANK, 1)); }
int RankMath::StoredWins() { return SaveManager::GetInt(GetRankPrefix() + KEY_NUM_WINS, 0); }
int RankMath::StoredLosses() { return SaveManager::GetInt(GetRankPrefix() + KEY_NUM_LOSSES, 0); }
int RankMath::StoredGames() {
  // Negative counts are taken as 0, and the sum is made in a wider type so that two huge counts
  // cannot overflow before the cap.
  long long games = static_cast<long long>(std::max(StoredWins(), 0)) + std::max(StoredLosses(), 0);
  return static_cast<int>(std::min<long long>(games, INT_MAX));
}

float RankMath::StoredWinRate() {
  int games = StoredGames();
  // Wins are floored at 0 as in StoredGames, which keeps the rate between 0 and 1: 3 wins and 1
  // loss give 0.75.
  return games > 0 ? static_cast<float>(std::max(StoredWins(), 0)) / static_cast<float>(games) : 0.f;
}

int RankMath::StoredRankValue() { return SaneValue(SaveManager::GetInt(GetRankPrefix() + KEY_CURRENT_RANK_VALUE, 0)); }
int RankMath::StoredStreak() { return SaveManager::GetInt(GetRankPrefix() + KEY_STREAK_NUM, -1); }

int RankMath::StoredWinStreak() {
  // An absent key reads as -1, so an empty store has no win streak.
  return SaveManager::GetInt(GetRankPrefix() + KEY_LAST_RESULT_PLAYER_WON, -1) == 1 ? StoredStreak() : 0;
}
