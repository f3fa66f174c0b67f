#include "interface/ScreenStats.h"

#include "interface/PopupManager.h"
#include "persistence/SaveManager.h"
#include "platform/Engine.h"
#include "platform/TextLabel.h"
#include "platform/WallClock.h"
#include "progression/DailyIsland.h"
#include "progression/RankManager.h"

std::string ScreenStats::StatsLines() {
  const GameMode m = GameMode::Ranked;
  return "* Ranked Games *\n"
         "Games Played: " + std::to_string(RankManager::GetGames(m)) + "\n"
         "Wins: " + std::to_string(RankManager::GetWins(m)) + "\n"
         "Losses: " + std::to_string(RankManager::GetLosses(m)) + "\n"
         "Rank: " + std::to_string(RankManager::GetRank(m)) + "\n"
         "Rank Progress: " + std::to_string(RankManager::GetCurrentRankValue(m) + 50) + "%\n";
}

std::string ScreenStats::DailyLines(const std::string& today) {
  std::string out = "Daily island of " + DailyIsland::ReadableDate(today) + ": ";
  int best = DailyIsland::BestScore(today);
  out += best >= 0 ? "best " + std::to_string(best) : std::string("not played yet");
  int ever = DailyIsland::BestEver();
  if (ever >= 0) out += "\nBest daily score: " + std::to_string(ever) + " (" + DailyIsland::ReadableDate(DailyIsland::BestEverDate()) + ")";
  return out;
}

void ScreenStats::OnEnable() {
  if (TextLabel* t = statsText.Get()) t->text = StatsLines();
  if (TextLabel* t = dailyText.Get()) t->text = DailyLines(WallClock::UtcDate());
}

void ScreenStats::HandleResetClicked() {
  Ref<ScreenStats> self(this);
  PopupManager::Instance().ShowPopupTwoButtons("Reset all Data?", "Are you sure you want to reset all game save data?",
                                               "Back", nullptr, "OK", [self] {
                                                 if (self) self->ResetSave();
                                               });
}

void ScreenStats::ResetSave() {
  SaveManager::DeleteAll();
  Engine::Get().LoadScene("mainmenu");
}
