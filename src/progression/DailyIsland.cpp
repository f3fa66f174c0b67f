/*
 * Derives the daily match's seed and rank, and keeps its results in the save store. The stored
 * table covers one date at a time: RecordResult starts it afresh when the date differs, and
 * BestScore answers only for the date it holds. The best-ever score and its date outlive that
 * change.
 */
#include "progression/DailyIsland.h"

#include <climits>

#include "persistence/SaveManager.h"
#include "platform/Hash.h"
#include "platform/Session.h"
#include "platform/WallClock.h"
#include "rules/LeagueDef.h"

namespace {
struct DailyChoice {
  std::string date;
};
}  // namespace

std::string& DailyIsland::Date() { return Session::Get().State<DailyChoice>().date; }

bool DailyIsland::ValidDate(const std::string& text) { return WallClock::IsDate(text); }

std::string DailyIsland::ReadableDate(const std::string& date) {
  // The check must come first, as the slicing and the month index rely on it: "2027-01-03" gives
  // day 3 and MONTHS[0].
  if (!ValidDate(date)) return date;
  static const char* const MONTHS[] = {"January", "February", "March",     "April",   "May",      "June",
                                       "July",    "August",   "September", "October", "November", "December"};
  return std::to_string(std::stoi(date.substr(8, 2))) + " " + MONTHS[std::stoi(date.substr(5, 2)) - 1] + " " +
         date.substr(0, 4);
}

uint32_t DailyIsland::SeedFor(const std::string& date) {
  // FNV-1a over a fixed text, then a final mix so that neighbouring dates land far apart.
  uint32_t h = Fnv1a32("welko daily island " + date);
  h ^= h >> 16;
  h *= 0x7feb352du;
  h ^= h >> 15;
  // Clearing the top bit keeps the seed non-negative when RecordResult casts it to int.
  return h & 0x7fffffffu;
}

int DailyIsland::RankFor(int rankedRank) {
  LeagueType league = LeagueDef::GetLeagueForRank(rankedRank < 1 ? 1 : rankedRank);
  // Walks up from rank 1 to the league's first rank; it stops at the player's own rank at the
  // latest.
  int first = 1;
  while (LeagueDef::GetLeagueForRank(first) != league) ++first;
  return first == 1 ? 2 : first;
}

int DailyIsland::BestScore(const std::string& date) {
  if (SaveManager::GetString(KEY_DATE, "") != date) return -1;
  return SaveManager::GetInt(KEY_BEST, -1);
}

int DailyIsland::BestEver() { return SaveManager::GetInt(KEY_BEST_EVER, -1); }
std::string DailyIsland::BestEverDate() { return SaveManager::GetString(KEY_BEST_EVER_DATE, ""); }

bool DailyIsland::RecordResult(const std::string& date, int score) {
  if (SaveManager::GetString(KEY_DATE, "") != date) {
    // A new day starts a new table.
    SaveManager::SetString(KEY_DATE, date);
    // Starting at -1 lets a first score of 0 count as a best.
    SaveManager::SetInt(KEY_BEST, -1);
    SaveManager::SetInt(KEY_PLAYS, 0);
  }
  SaveManager::SetInt(KEY_SEED, int(SeedFor(date)));
  const int plays = SaveManager::GetInt(KEY_PLAYS, 0);
  // Stops at INT_MAX, since adding one there would overflow.
  SaveManager::SetInt(KEY_PLAYS, plays < INT_MAX ? plays + 1 : INT_MAX);
  SaveManager::SetInt(KEY_LAST, score);
  bool best = score > SaveManager::GetInt(KEY_BEST, -1);
  if (best) SaveManager::SetInt(KEY_BEST, score);
  if (score > BestEver()) {
    SaveManager::SetInt(KEY_BEST_EVER, score);
    SaveManager::SetString(KEY_BEST_EVER_DATE, date);
  }
  SaveManager::SaveGame(true);
  return best;
}
