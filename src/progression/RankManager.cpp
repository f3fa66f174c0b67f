/*
 * Keeps a rank state in memory beside the save store, changes it through RankMath and has the
 * store saved at once after each change. Init reloads the state and marks a match as running,
 * ProcessResult clears that mark, and Exit reads it to tell whether quitting costs a loss. The
 * static getters pass the mirror by and read the store, so they need no instance.
 */
#include "progression/RankManager.h"

#include "core/KeyBindings.h"
#include "persistence/SaveManager.h"
#include "platform/Engine.h"
#include "platform/Handle.h"
#include "platform/Input.h"
#include "platform/Log.h"
#include "platform/Session.h"
#include "platform/TouchWording.h"
#include "progression/DailyIsland.h"
#include "rules/GenerationValues.h"

namespace {
struct RankedMatchState {
  bool gameInProgress = false;
};
}  // namespace

bool& RankManager::GameInProgress() { return Session::Get().State<RankedMatchState>().gameInProgress; }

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
  // This flag lives in the Session and matchDecided_ in this object, so both have to be set for
  // the new match before Exit can judge it.
  GameInProgress() = true;
  matchDecided_ = false;
}

void RankManager::LoadGame() { mState = RankMath::LoadState(); }

void RankManager::SaveGame() {
  RankMath::SaveState(mState);
  // A result must survive the application closing right after it, before the store's
  // held-back save would have come round.
  SaveManager::SaveGame(true);
}

void RankManager::ProcessResult(bool playerWon) {
  // Once this is cleared, a later Exit returns early and cannot record the same match a second
  // time.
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

void RankManager::ShowCurrentRankPopup(RankedMatch& match) {
  const int rank = GetRank(GameMode::Ranked);
  std::string text;
  if (rank == 1) {
    text = RANK_1_WELCOME;
    // RANK_1_WELCOME must contain the placeholder: if find fails, replace throws
    // std::out_of_range.
    text.replace(text.find("{0}"), 3, std::to_string(match.ScoreGoal()));
  } else if (rank == 2) {
    text = RANK_2_WELCOME;
  } else {
    ShowTipPane(match);
    return;
  }
  // The popup may outlive this scene's rank manager; the match it is shown in goes with it.
  Ref<RankManager> self = this;
  match.ShowPopupOneButton(WELCOME_TITLE, text, WELCOME_BUTTON,
                           [self, &match] {
                             if (RankManager* m = self.Get()) m->ShowTipPane(match);
                           },
                           WELCOME_TEMPLATE, "", WELCOME_TICKS_PER_FRAME);
  // Marked when the popup is requested, not when its button is pressed. This method does not look
  // at the mark itself, so the caller has to ask CurrentRankMessagePlayed first.
  SaveManager::SetBool(RankMath::RankMessageKey(rank), true);
}

void RankManager::ShowTipPane(RankedMatch& match) {
  // The rank 2 popup's button also leads here, and then nothing is shown.
  if (GetRank(GameMode::Ranked) != 1) return;
  if (Engine::Get().input().controllerInUse()) {
    match.ShowTipText(PAD_MOVE_TIP);
    return;
  }
  match.ShowTipText(match.TapOrClick() + MOVE_TIP +
                    (TouchWording::On() ? "" : " (or " + KeyBindings::MoveKeysOr(MOVE_KEYS) + ")"));
}

void RankManager::Exit() {
  if (!GameInProgress()) return;
  // A loss recorded here as well would count a decided match twice.
  if (matchDecided_) return;
  ProcessResult(false);
}

int RankManager::GetRank(GameMode mode) {
  if (mode == GameMode::Placement) return 0;
  if (mode == GameMode::Daily) return DailyIsland::RankFor(RankMath::StoredRank());
  return RankMath::StoredRank();
}
// The mode is ignored here and in the getters below, as there is a single set of rank keys.
std::string RankManager::GetRankPrefix(GameMode /*mode*/) { return RankMath::GetRankPrefix(); }
int RankManager::GetWins(GameMode /*mode*/) { return RankMath::StoredWins(); }
int RankManager::GetLosses(GameMode /*mode*/) { return RankMath::StoredLosses(); }
int RankManager::GetGames(GameMode /*mode*/) { return RankMath::StoredGames(); }
float RankManager::GetWinRate(GameMode /*mode*/) { return RankMath::StoredWinRate(); }
int RankManager::GetCurrentRankValue(GameMode /*mode*/) { return RankMath::StoredRankValue(); }
int RankManager::GetStreak(GameMode /*mode*/) { return RankMath::StoredStreak(); }
int RankManager::GetWinStreak(GameMode /*mode*/) { return RankMath::StoredWinStreak(); }
