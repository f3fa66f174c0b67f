#include "persistence/SaveValueRanges.h"

#include <climits>

#include "platform/WallClock.h"
#include "rules/GameMode.h"
#include "rules/GenerationValues.h"

namespace {
struct Range {
  const char* key;
  // A key ending in '_' stands for every key that starts with it.
  int32_t low;
  int32_t high;
};

constexpr int32_t ANY_COUNT = INT32_MAX;
// The rank arithmetic's bounds: a rank value lies in -50 … 50 after every result; one result
// moves it by at most 75, or lands a win at rank 1 on 60 from as low as -50.
constexpr int32_t RANK_VALUE_LOW = -50, RANK_VALUE_HIGH = 50;
constexpr int32_t CHANGE_LOW = -75, CHANGE_HIGH = 60 - RANK_VALUE_LOW;
// The game modes a quick-save names.
constexpr int32_t MODE_LOW = static_cast<int32_t>(GameMode::None), MODE_HIGH = static_cast<int32_t>(GameMode::Daily);

// The store's key catalogue, with what the game writes under each key.
const Range RANGES[] = {
    {"currentRank", 1, GenerationValues::MAX_RANK},
    {"currentRankValue", RANK_VALUE_LOW, RANK_VALUE_HIGH},
    // -1 is how the rank manager reads an absent streak, and may have been written back.
    {"streakNum", -1, ANY_COUNT},
    {"lastResultPlayerWon", 0, 1},
    {"numWins", 0, ANY_COUNT},
    {"numLosses", 0, ANY_COUNT},
    {"NewRankReached", 0, 1},
    {"playerWonPreviousValue", RANK_VALUE_LOW, RANK_VALUE_HIGH},
    {"changedAmount", CHANGE_LOW, CHANGE_HIGH},
    {"rankMessagePlayedAlready_", 0, 1},
    {"quickPlayOn", 0, 1},
    {"soundVolume", 0, 100},
    {"musicVolume", 0, 100},
    {"saveExists", 0, 1},
    {"saveLoadedCount", 0, ANY_COUNT},
    {"gameMode", MODE_LOW, MODE_HIGH},
    {"Stat_", 0, ANY_COUNT},
    {"dailySeed", 0, INT32_MAX},
    {"dailyBestScore", -1, ANY_COUNT},
    {"dailyLastScore", 0, ANY_COUNT},
    {"dailyPlays", 0, ANY_COUNT},
    {"dailyBestEver", -1, ANY_COUNT},
};

bool Matches(const std::string& pattern, const std::string& key) {
  if (!pattern.empty() && pattern.back() == '_') return key.size() > pattern.size() && key.rfind(pattern, 0) == 0;
  return key == pattern;
}
}  // namespace

std::string SaveValueRanges::CheckInt(const std::string& key, int32_t value) {
  for (const Range& r : RANGES) {
    if (!Matches(r.key, key)) continue;
    if (value >= r.low && value <= r.high) return {};
    return key + " holds " + std::to_string(value) + ", outside " + std::to_string(r.low) + " to " +
           std::to_string(r.high);
  }
  return {};
}

std::string SaveValueRanges::CheckString(const std::string& key, const std::string& value) {
  // The daily island's dates; the best-ever date is empty until a daily island is finished.
  bool date = key == "dailyDate" || key == "dailyBestEverDate";
  if (date && !value.empty() && !WallClock::IsDate(value))
    return key + " holds '" + value.substr(0, 40) + "', which is not a date";
  return {};
}

const std::vector<std::vector<std::string>>& SaveValueRanges::IntGroups() {
  // The rank record: the rank manager writes all six at every result.
  static const std::vector<std::vector<std::string>> groups = {
      {"currentRank", "currentRankValue", "streakNum", "lastResultPlayerWon", "numWins", "numLosses"},
  };
  return groups;
}
