#include "persistence/SaveValueRanges.h"

#include <climits>

#include "rules/GameMode.h"
#include "progression/DailyIsland.h"
#include "progression/RankMath.h"

namespace {
struct Range {
  const char* key;
  // A key ending in '_' stands for every key that starts with it.
  int32_t low;
  int32_t high;
};

using R = RankMath;
constexpr int32_t ANY_COUNT = INT32_MAX;

// Derived from what the game writes under each key.
const Range RANGES[] = {
    {R::KEY_CURRENT_RANK, 1, R::MAX_RANK},
    {R::KEY_CURRENT_RANK_VALUE, R::RANK_1_FLOOR, R::RANK_UP_VALUE - 1},
    // -1 is how the rank manager reads an absent streak, and may have been written back.
    {R::KEY_STREAK_NUM, -1, ANY_COUNT},
    {R::KEY_LAST_RESULT_PLAYER_WON, 0, 1},
    {R::KEY_NUM_WINS, 0, ANY_COUNT},
    {R::KEY_NUM_LOSSES, 0, ANY_COUNT},
    {R::KEY_NEW_RANK_REACHED, 0, 1},
    {R::KEY_PLAYER_WON_PREVIOUS_VALUE, R::RANK_1_FLOOR, R::RANK_UP_VALUE - 1},
    // A loss moves at most MAX_CHANGE; a win at rank 1 lands on 60 from as low as -50.
    {R::KEY_CHANGED_AMOUNT, -R::MAX_CHANGE, R::WIN_ON_RANK_1_AMOUNT - R::RANK_1_FLOOR},
    {R::KEY_RANK_MESSAGE_PLAYED, 0, 1},
    {"quickPlayOn", 0, 1},
    {"soundVolume", 0, 100},
    {"musicVolume", 0, 100},
    {"saveExists", 0, 1},
    {"saveLoadedCount", 0, ANY_COUNT},
    {"gameMode", static_cast<int32_t>(GameMode::None), static_cast<int32_t>(GameMode::Daily)},
    {"Stat_", 0, ANY_COUNT},
    {DailyIsland::KEY_SEED, 0, INT32_MAX},
    {DailyIsland::KEY_BEST, -1, ANY_COUNT},
    {DailyIsland::KEY_LAST, 0, ANY_COUNT},
    {DailyIsland::KEY_PLAYS, 0, ANY_COUNT},
    {DailyIsland::KEY_BEST_EVER, -1, ANY_COUNT},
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
  bool date = key == DailyIsland::KEY_DATE || key == DailyIsland::KEY_BEST_EVER_DATE;
  if (date && !value.empty() && !DailyIsland::ValidDate(value))
    return key + " holds '" + value.substr(0, 40) + "', which is not a date";
  return {};
}

const std::vector<std::vector<std::string>>& SaveValueRanges::IntGroups() {
  // The rank record: the rank manager writes all six at every result.
  static const std::vector<std::vector<std::string>> groups = {
      {R::KEY_CURRENT_RANK, R::KEY_CURRENT_RANK_VALUE, R::KEY_STREAK_NUM, R::KEY_LAST_RESULT_PLAYER_WON, R::KEY_NUM_WINS,
       R::KEY_NUM_LOSSES},
  };
  return groups;
}
