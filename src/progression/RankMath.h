#pragma once
// The rank arithmetic of the ranked ladder: how one result moves the rank value, streaks,
// promotion and demotion, and how the rank state is kept in the save store. Class-wide and
// scene-free, so the rank manager and the menus share one set of rules.
#include <array>
#include <string>

#include "rules/GenerationValues.h"

// The rank manager's mirror of the store.
struct RankState {
  int currentRank = 1;
  int currentRankValue = 0;
  int streakNum = 0;
  bool lastResultPlayerWon = true;
  int numWins = 0;
  int numLosses = 0;
};

// What one recorded result did, for the store and the log.
struct RankResult {
  int previousValue = 0;
  int amount = 0;
  bool rankedUp = false;
  bool rankedDown = false;
};

class RankMath {
 public:
  static constexpr int INCREMENT_AMOUNT = 9;
  static constexpr int MAX_CHANGE = 75;
  static constexpr int WIN_ON_RANK_1_AMOUNT = 60;
  // A value past either end of −50 … 50 changes the rank.
  static constexpr int RANK_UP_VALUE = 51;
  static constexpr int RANK_DOWN_VALUE = -51;
  static constexpr int RANK_1_FLOOR = -50;
  // The ladder has no top in play, but a stored rank above this was not reached by playing (the
  // goal grows by 8 a rank: 7,953 points here). Replays hold ranks up to the same bound.
  static constexpr int MAX_RANK = GenerationValues::MAX_RANK;
  // Bonus by streak length (index = streak, capped at 6).
  static constexpr std::array<int, 7> streakValues = {0, 0, 6, 12, 18, 24, 30};

  // Store keys. Every rank key is the mode's prefix (always empty) followed by the name.
  static constexpr const char* KEY_CURRENT_RANK = "currentRank";
  static constexpr const char* KEY_CURRENT_RANK_VALUE = "currentRankValue";
  static constexpr const char* KEY_STREAK_NUM = "streakNum";
  static constexpr const char* KEY_LAST_RESULT_PLAYER_WON = "lastResultPlayerWon";
  static constexpr const char* KEY_NUM_WINS = "numWins";
  static constexpr const char* KEY_NUM_LOSSES = "numLosses";
  static constexpr const char* KEY_NEW_RANK_REACHED = "NewRankReached";
  static constexpr const char* KEY_PLAYER_WON_PREVIOUS_VALUE = "playerWonPreviousValue";
  static constexpr const char* KEY_CHANGED_AMOUNT = "changedAmount";
  static constexpr const char* KEY_RANK_MESSAGE_PLAYED = "rankMessagePlayedAlready_";

  static std::string GetRankPrefix() { return ""; }
  // "rankMessagePlayedAlready_" followed by the rank in decimal.
  static std::string RankMessageKey(int rank);

  // The change of the rank value for this result; `state.streakNum` already counts it.
  static int AmountToChange(const RankState& state, bool playerWon);

  // Counts the result, updates the streak, moves the value and changes the rank when the value
  // runs past either end. Touches neither the store nor the log.
  static RankResult ApplyResult(RankState& state, bool playerWon);

  // The rank manager's load: rank at least 1; an empty store starts at rank 1, value 0, no
  // streak and a last result of lost.
  static RankState LoadState();
  // Writes the six rank keys ("lastResultPlayerWon" as 1/0).
  static void SaveState(const RankState& state);
  // A ranked result, end to end: ApplyResult, then "playerWonPreviousValue" (wins only),
  // "changedAmount", "NewRankReached" on a rank up, SaveState and the two log lines.
  static RankResult RecordResult(RankState& state, bool playerWon);
  // The placement result: the given rank (at least 1), value 0, streak 0, last result won.
  static void SetRank(RankState& state, int newRank);

  // Read straight from the store for the menus.
  static int StoredRank();  // 1 when absent, at least 1
  static int StoredWins();
  static int StoredLosses();
  static int StoredGames();
  static float StoredWinRate();  // 0 with no games
  static int StoredRankValue();
  static int StoredStreak();     // −1 when absent
  static int StoredWinStreak();  // the streak only when the last result was a win, else 0
};
