/*
 * Takes a ranked match from creation to its end and checks both the manager's values and the store
 * beneath it. A test puts a RankState in the store, makes the manager, which copies that state,
 * starts a match with Init and ends it with a result, a quit or a directly set rank. On builds
 * other than mobile the outcome is then read back from the files. The welcome popups go to a
 * recording match, whose kept callbacks the tests call by hand in place of a button press.
 */
#include "progression/RankManager.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "../persistence/SaveStoreFixture.h"
#include "persistence/SaveManager.h"
#include "platform/Engine.h"
#include "platform/Session.h"

namespace {

// One recorded popup call. The fields follow the order of the braces in ShowPopupOneButton, not
// that of its parameters: the callback is last here and fourth there.
struct Popup {
  std::string title, text, button, templateName, animName;
  int ticks = 0;
  std::function<void()> callback;
};

// The match the welcome and the tip are shown in: it keeps what it is asked to show.
struct RecordingMatch : RankedMatch {
  int goal = 35;
  std::vector<Popup> popups;
  std::vector<std::string> tips;
  int ScoreGoal() const override { return goal; }
  void ShowTipText(const std::string& text) override { tips.push_back(text); }
  std::string TapOrClick() const override { return SaveManager::IsMobileBuild() ? "Tap" : "Click"; }
  void ShowPopupOneButton(const std::string& title, const std::string& text, const std::string& button,
                          std::function<void()> cb, const std::string& templateName, const std::string& animName,
                          int ticks) override {
    popups.push_back({title, text, button, templateName, animName, ticks, std::move(cb)});
  }
};

class RankManagerTest : public SaveStoreFixture {
 protected:
  void SetUp() override {
    // The base prepares the store before the engine and scene are built; TearDown runs in the
    // opposite order.
    SaveStoreFixture::SetUp();
    Engine::RegisterScene("rank-game", [] {});
    engine = std::make_unique<Engine>();
    engine->LoadSceneNow("rank-game");
  }
  void TearDown() override {
    engine.reset();
    SaveStoreFixture::TearDown();
  }

  // Writes straight to the store, past the manager, so an existing manager keeps its old numbers
  // until Init reads them again.
  static void Store(int rank, int value, int streak, bool lastWon, int wins, int losses) {
    RankMath::SaveState({rank, value, streak, lastWon, wins, losses});
  }
  // What a fresh start of the application would read back from the files.
  static RankState StateOnDisk() {
    SaveManager::Reload();
    return RankMath::LoadState();
  }

  // The manager, made as the scene assembly makes it.
  static RankManager& MakeRankManager() {
    RankManager::EnsureExists(nullptr);
    return RankManager::Instance();
  }

  std::unique_ptr<Engine> engine;
  RecordingMatch match;
  std::vector<Popup>& popups = match.popups;
  std::vector<std::string>& tips = match.tips;
};

TEST_F(RankManagerTest, CreationMirrorsTheStoreAndInitStartsAMatch) {
  Store(7, 12, 2, true, 9, 4);
  RankManager& rm = MakeRankManager();
  EXPECT_EQ(rm.CurrentRank(), 7);
  EXPECT_EQ(rm.CurrentRankValue(), 12);
  EXPECT_EQ(rm.StreakNum(), 2);
  EXPECT_EQ(rm.NumWins(), 9);
  EXPECT_FALSE(RankManager::GameInProgress());

  // A change made by the menus between matches is picked up by the next match start.
  Store(8, 0, 0, false, 9, 5);
  rm.Init();
  EXPECT_EQ(rm.CurrentRank(), 8);
  EXPECT_TRUE(RankManager::GameInProgress());
}

TEST_F(RankManagerTest, AResultIsRecordedAndWrittenAtOnce) {
  Store(3, 24, 2, true, 2, 0);
  RankManager& rm = MakeRankManager();
  rm.Init();
  // Asked before the result, the query counts the streak as it stands.
  EXPECT_EQ(rm.AmountToChange(true), 15);
  // The win raises the streak to 3 before the change is worked out, so it earns 3 + 6 * 3 = 21 and
  // 24 becomes 45. The query above used the stored streak of 2 and gave 3 + 6 * 2 = 15.
  rm.ProcessResult(true);
  EXPECT_FALSE(RankManager::GameInProgress());
  EXPECT_EQ(rm.CurrentRank(), 3);
  EXPECT_EQ(rm.CurrentRankValue(), 45);
  EXPECT_EQ(SaveManager::GetInt("playerWonPreviousValue", -1), 24);
  EXPECT_EQ(SaveManager::GetInt("changedAmount", -1), 21);

  // The fourth win promotes; no frame runs, yet the files already hold it.
  rm.Init();
  // 45 + 27 = 72 passes the end of the rank, so rank 4 starts at 0 while the streak goes on to 4.
  rm.ProcessResult(true);
  EXPECT_EQ(rm.CurrentRank(), 4);
  if constexpr (!SaveManager::IsMobileBuild()) {
    RankState disk = StateOnDisk();
    EXPECT_EQ(disk.currentRank, 4);
    EXPECT_EQ(disk.currentRankValue, 0);
    EXPECT_EQ(disk.streakNum, 4);
    EXPECT_EQ(disk.numWins, 4);
    // StateOnDisk has reloaded the store, so this flag too comes from the files.
    EXPECT_TRUE(SaveManager::GetBool("NewRankReached"));
  }
}

// One moment of quitting: whether Init has opened a match, whether MarkMatchDecided has settled
// it, and whether quitting then costs a loss.
struct QuitCase {
  const char* name;
  bool matchStarted;
  bool matchDecided;
  bool lossRecorded;
};

TEST_F(RankManagerTest, QuittingDuringAnUndecidedMatchRecordsALoss) {
  const QuitCase cases[] = {
      {"match still running", true, false, true},
      {"match already decided", true, true, false},
      {"no match in progress", false, false, false},
  };
  for (const QuitCase& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh application each time: a new session and engine, a store read from the files.
    engine.reset();
    session.reset();
    session.emplace();
    SaveManager::Reload();
    engine = std::make_unique<Engine>();
    engine->LoadSceneNow("rank-game");
    // Stored before the manager is made, because creation copies the store.
    Store(5, 20, 3, true, 3, 0);

    RankManager& rm = MakeRankManager();
    if (c.matchStarted) rm.Init();
    if (c.matchDecided) rm.MarkMatchDecided();
    // The loss is recorded in the course of quitting; the test itself never calls ProcessResult.
    engine->Quit();

    RankState after = SaveManager::IsMobileBuild() ? RankMath::LoadState() : StateOnDisk();
    if (c.lossRecorded) {
      EXPECT_EQ(after.numLosses, 1);
      // The loss breaks a run of three wins, so the streak restarts at 1 and costs 3 + 6 * 1 = 9,
      // which takes 20 to 11.
      EXPECT_EQ(after.streakNum, 1);
      EXPECT_FALSE(after.lastResultPlayerWon);
      EXPECT_EQ(after.currentRankValue, 11);
      EXPECT_FALSE(RankManager::GameInProgress());
    } else {
      EXPECT_EQ(after.numLosses, 0);
      EXPECT_EQ(after.currentRankValue, 20);
    }
  }
}

TEST_F(RankManagerTest, PlacementSetsTheRankDirectly) {
  // The value and the streak are not zero, so that their reset shows. Wins and losses are kept,
  // hence 2 + 6 = 8 games below.
  Store(9, -30, 4, false, 2, 6);
  RankManager& rm = MakeRankManager();
  rm.Init();
  rm.SetRank(5);
  EXPECT_EQ(RankManager::GetRank(GameMode::Ranked), 5);
  EXPECT_EQ(RankManager::GetRank(GameMode::Placement), 0);
  EXPECT_EQ(RankManager::GetCurrentRankValue(GameMode::Ranked), 0);
  EXPECT_EQ(RankManager::GetStreak(GameMode::Ranked), 0);
  // Last result won with no streak: the menus show a win streak of 0.
  EXPECT_EQ(RankManager::GetWinStreak(GameMode::Ranked), 0);
  EXPECT_EQ(RankManager::GetGames(GameMode::Placement), 8);
  if constexpr (!SaveManager::IsMobileBuild()) {
    EXPECT_EQ(StateOnDisk().currentRank, 5);
  }
}

TEST_F(RankManagerTest, RankOneWelcomeIsShownOnceAndLeadsToTheMoveTip) {
  // Differs from the default 35, so the text has to take its number from the match.
  match.goal = 15;
  RankManager& rm = MakeRankManager();
  rm.Init();
  ASSERT_FALSE(rm.CurrentRankMessagePlayed());
  rm.ShowCurrentRankPopup(match);
  ASSERT_EQ(popups.size(), 1u);
  // The reference holds only while no further popup is recorded, as a growing vector moves its
  // elements.
  const Popup& p = popups[0];
  EXPECT_EQ(p.title, "Welcome!");
  EXPECT_EQ(p.text,
            "Welcome to the beginners' league, Prince Welko.\nTo begin, bump enough monsters into the water to meet "
            "your goal.\n\nScore 15 points to win!");
  EXPECT_EQ(p.button, "OK");
  EXPECT_EQ(p.templateName, "PopupButtons");
  EXPECT_EQ(p.animName, "");
  EXPECT_EQ(p.ticks, 4);
  // The message counts as played once it is shown, before OK is pressed.
  EXPECT_TRUE(rm.CurrentRankMessagePlayed());
  EXPECT_TRUE(SaveManager::GetBool("rankMessagePlayedAlready_1"));
  EXPECT_TRUE(tips.empty());

  p.callback();
  ASSERT_EQ(tips.size(), 1u);
  // The no-break spaces belong to the expected text: plain spaces would not compare equal.
  EXPECT_EQ(tips[0], SaveManager::IsMobileBuild() ? "Tap a tile next to Prince Welko to move there"
                                                  : "Click a tile next to Prince Welko to move there (or keypad\u00A0"
                                                    "7\u00A09\u00A04\u00A06\u00A01\u00A03, or "
                                                    "U\u00A0I\u00A0H\u00A0K\u00A0N\u00A0M)");

  // OK pressed after the scene went: nothing to reach, nothing happens.
  std::function<void()> late = p.callback;
  RankManager::Unload(true);
  late();
  EXPECT_EQ(tips.size(), 1u);
}

TEST_F(RankManagerTest, OnlyTheFirstTwoRanksHaveAWelcome) {
  Store(2, 0, 1, true, 1, 0);
  // No Init here: the rank copied at creation is enough to choose the welcome.
  RankManager& rm = MakeRankManager();
  rm.ShowCurrentRankPopup(match);
  ASSERT_EQ(popups.size(), 1u);
  EXPECT_NE(popups[0].text.find("the ? button"), std::string::npos);
  popups[0].callback();
  EXPECT_TRUE(tips.empty());  // the movement tip is for rank 1 only

  Store(3, 0, 1, true, 2, 0);
  rm.ShowCurrentRankPopup(match);
  EXPECT_EQ(popups.size(), 1u);
  EXPECT_FALSE(SaveManager::HasKey("rankMessagePlayedAlready_3"));
}

}  // namespace
