#pragma once
// The match scene's keeper of the ranked ladder: it mirrors the rank state of the save store,
// records each ranked result the moment it is known, shows the one-time welcome popups of the
// first ranks and the movement tip, and counts a match left by quitting the application as lost.
#include <string>

#include "foundation/Singleton.h"
#include "progression/RankMath.h"
#include "progression/RankedMatch.h"
#include "rules/GameMode.h"

class RankManager : public Singleton<RankManager> {
 public:
  static constexpr int INCREMENT_AMOUNT = RankMath::INCREMENT_AMOUNT;
  static constexpr int MAX_CHANGE = RankMath::MAX_CHANGE;
  static constexpr int WIN_ON_RANK_1_AMOUNT = RankMath::WIN_ON_RANK_1_AMOUNT;

  static constexpr const char* WELCOME_TITLE = "Welcome!";
  static constexpr const char* WELCOME_BUTTON = "OK";
  static constexpr const char* WELCOME_TEMPLATE = "PopupButtons";
  static constexpr int WELCOME_TICKS_PER_FRAME = 4;
  // {0} is the match's score goal.
  static constexpr const char* RANK_1_WELCOME =
      "Welcome to the beginners' league, Prince Welko.\nTo begin, bump enough monsters into the water to meet "
      "your goal.\n\nScore {0} points to win!";
  static constexpr const char* RANK_2_WELCOME =
      "To learn more about monsters or spells, you can always use the ? button at the top right, and then "
      "choose anything on the island or the screen to find out more about it.";
  static constexpr const char* MOVE_TIP = " a tile next to Prince Welko to move there";
  // The same on a game controller in use.
  static constexpr const char* PAD_MOVE_TIP =
      "Push the stick or D-pad towards a tile next to Prince Welko and press A to move there";
  // Said after the move tip on the desktop.
  // Each key list is joined by no-break spaces, so a line may end only between the two lists.
  static constexpr const char* MOVE_KEYS =
      "keypad\u00A07\u00A09\u00A04\u00A06\u00A01\u00A03, or U\u00A0I\u00A0H\u00A0K\u00A0N\u00A0M";

  // A match has started and its result is not yet recorded. Outlives the scene.
  static bool& GameInProgress();


  // The creation step: the base's, then the state is loaded so that it always mirrors the store.
  void Awake() override;
  // The quit step: the base's, then Exit.
  void OnApplicationQuit() override;

  // LoadGame, then a match is in progress (and not yet decided).
  void Init();
  // The match controller has decided the match; it records the result itself, even on quitting.
  void MarkMatchDecided() { matchDecided_ = true; }
  void LoadGame();
  // Writes the rank keys and hands them to the save store's files at once.
  void SaveGame();
  // Records a ranked result and writes it at once.
  void ProcessResult(bool playerWon);
  // The change of the rank value for this result, with the streak already counting it.
  int AmountToChange(bool playerWon) const;
  // The placement result: rank, value 0, no streak, last result won.
  void SetRank(int newRank);

  // The welcome popup of ranks 1 and 2, once per rank ever; the movement tip otherwise.
  bool CurrentRankMessagePlayed() const;
  void ShowCurrentRankPopup(RankedMatch& match);
  void ShowTipPane(RankedMatch& match);
  // Quitting during an undecided match counts as a loss.
  void Exit();

  const RankState& State() const { return mState; }
  int CurrentRank() const { return mState.currentRank; }
  int CurrentRankValue() const { return mState.currentRankValue; }
  int StreakNum() const { return mState.streakNum; }
  bool LastResultPlayerWon() const { return mState.lastResultPlayerWon; }
  int NumWins() const { return mState.numWins; }
  int NumLosses() const { return mState.numLosses; }

  // ---- Read straight from the store, for the menus ----
  // 0 for a placement match, else the stored ranked rank (1 when absent).
  static int GetRank(GameMode mode);
  static std::string GetRankPrefix(GameMode mode);
  static int GetWins(GameMode mode);
  static int GetLosses(GameMode mode);
  static int GetGames(GameMode mode);
  static float GetWinRate(GameMode mode);
  static int GetCurrentRankValue(GameMode mode);
  static int GetStreak(GameMode mode);
  static int GetWinStreak(GameMode mode);

 private:
  RankState mState;
  bool matchDecided_ = false;
};
