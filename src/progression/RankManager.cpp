#include "progression/RankManager.h"

#include "persistence/SaveManager.h"
#include "progression/DailyIsland.h"
#include "platform/Handle.h"
#include "platform/Log.h"
#include "progression/GenerationValues.h"
#include "platform/Session.h"

namespace {
struct RankedMatchState {
  bool gameInProgress = false;
};
}  // namespace

bool& RankManager::GameInProgress() { return Session::Get().State<RankedMatchState>().gameInProgress; }

void RankManager::ClearHooks() {
  matchDecided = nullptr;
  scoreGoal = nullptr;
  showTipText = nullptr;
  tapOrClick = nullptr;
  showPopupOneButton = nullptr;
}

void RankManager::Awake() {
  Singleton<RankManager>::Awake();
  LoadGame();
}

void RankManager::OnApplicationQuit() {
  Singleton<RankManager>::OnApplicationQuit();
  Exit();
}

void RankManager::Init() {
  LoadGame();
  GameInProgress() = true;
}

void RankManager::LoadGame() { mState = RankMath::LoadState(); }

void RankManager::SaveGame() {
  RankMath::SaveState(mState);
  // A result must survive the application closing right after it, before the store's
  // held-back save would have come round.
  SaveManager::SaveGame(true);
}

void RankManager::ProcessResult(bool playerWon) {
  GameInProgress() = false;
  RankMath::RecordResult(mState, playerWon);
  SaveManager::SaveGame(true);
}

int RankManager::AmountToChange(bool playerWon) const { return RankMath::AmountToChange(mState, playerWon); }

void RankManager::SetRank(int newRank) {
  RankMath::SetRank(mState, newRank);
  SaveManager::SaveGame(true);
}

bool RankManager::CurrentRankMessagePlayed() const {
  return SaveManager::GetBool(RankMath::RankMessageKey(GetRank(GameMode::Ranked)), false);
}

void RankManager::ShowCurrentRankPopup() {
  const int rank = GetRank(GameMode::Ranked);
  std::string text;
  if (rank == 1) {
    text = RANK_1_WELCOME;
    int goal = scoreGoal ? scoreGoal() : GenerationValues::ScoreGoal(rank);
    text.replace(text.find("{0}"), 3, std::to_string(goal));
  } else if (rank == 2) {
    text = RANK_2_WELCOME;
  } else {
    ShowTipPane();
    return;
  }
  if (!showPopupOneButton) {
    // Nobody to show it: keep the welcome for a match that can.
    ShowTipPane();
    return;
  }
  // The popup may outlive this scene's rank manager.
  Ref<RankManager> self = this;
  showPopupOneButton(WELCOME_TITLE, text, WELCOME_BUTTON,
                     [self] {
                       if (RankManager* m = self.Get()) m->ShowTipPane();
                     },
                     WELCOME_TEMPLATE, "", WELCOME_TICKS_PER_FRAME);
  SaveManager::SetBool(RankMath::RankMessageKey(rank), true);
}

void RankManager::ShowTipPane() {
  if (GetRank(GameMode::Ranked) != 1 || !showTipText) return;
  std::string verb = tapOrClick ? tapOrClick() : std::string(SaveManager::IsMobileBuild() ? "Tap" : "Click");
  showTipText(verb + MOVE_TIP + (SaveManager::IsMobileBuild() ? "" : MOVE_KEYS_TIP));
}

void RankManager::Exit() {
  if (!GameInProgress()) return;
  if (matchDecided && matchDecided()) return;
  ProcessResult(false);
}

int RankManager::GetRank(GameMode mode) {
  if (mode == GameMode::Placement) return 0;
  if (mode == GameMode::Daily) return DailyIsland::RankFor(RankMath::StoredRank());
  return RankMath::StoredRank();
}
std::string RankManager::GetRankPrefix(GameMode /*mode*/) { return RankMath::GetRankPrefix(); }
int RankManager::GetWins(GameMode /*mode*/) { return RankMath::StoredWins(); }
int RankManager::GetLosses(GameMode /*mode*/) { return RankMath::StoredLosses(); }
int RankManager::GetGames(GameMode /*mode*/) { return RankMath::StoredGames(); }
float RankManager::GetWinRate(GameMode /*mode*/) { return RankMath::StoredWinRate(); }
int RankManager::GetCurrentRankValue(GameMode /*mode*/) { return RankMath::StoredRankValue(); }
int RankManager::GetStreak(GameMode /*mode*/) { return RankMath::StoredStreak(); }
int RankManager::GetWinStreak(GameMode /*mode*/) { return RankMath::StoredWinStreak(); }
