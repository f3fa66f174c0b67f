#pragma once
// The daily island: one unranked match a day whose generator seed comes from the UTC date, so
// that every player of a league gets the same island, the same first monsters and the same
// first spells on that date. Its results never touch the ranked record; the store keeps the
// day's seed and best score and the best daily score ever.
#include <cstdint>
#include <string>

class DailyIsland {
 public:
  static constexpr const char* KEY_DATE = "dailyDate";
  static constexpr const char* KEY_SEED = "dailySeed";
  static constexpr const char* KEY_BEST = "dailyBestScore";
  static constexpr const char* KEY_LAST = "dailyLastScore";
  static constexpr const char* KEY_PLAYS = "dailyPlays";
  static constexpr const char* KEY_BEST_EVER = "dailyBestEver";
  static constexpr const char* KEY_BEST_EVER_DATE = "dailyBestEverDate";

  // The date of the island being played (set when a daily match is started), YYYY-MM-DD.
  static std::string& Date();

  // YYYY-MM-DD with a real month and day.
  static bool ValidDate(const std::string& text);
  // A YYYY-MM-DD date as players read it, "3 January 2027"; any other text as it is.
  static std::string ReadableDate(const std::string& date);
  // The island's seed for a date: the same everywhere, 31 bits so it fits the store.
  static uint32_t SeedFor(const std::string& date);
  // The rank whose rules the island is played by: the first rank of the league of the player's
  // ranked rank (rank 2 in Bronze: the first rank is the beginners' welcome).
  static int RankFor(int rankedRank);

  // What the store holds for a date: its best score, or -1 when that date was not played.
  static int BestScore(const std::string& date);
  static int BestEver();
  static std::string BestEverDate();
  // A finished daily match: the day's seed, plays, last and best score. True on a new best of
  // the day.
  static bool RecordResult(const std::string& date, int score);
};
