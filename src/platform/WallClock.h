#pragma once
// The calendar, for what is about the day rather than the game's clocks: the daily island's
// date and the time stamps of replay files. The rules never read it; they get a date handed
// over when a match starts.
#include <string>

class WallClock {
 public:
  // Today in UTC as YYYY-MM-DD.
  static std::string UtcDate();
  // Now in UTC as YYYYMMDD-HHMMSS (sorts as time does).
  static std::string UtcStamp();
  // Now in UTC as YYYY-MM-DDTHH:MM:SSZ.
  static std::string UtcIso();
  // Whether `text` is YYYY-MM-DD naming a real day (from the year 2000 on).
  static bool IsDate(const std::string& text);
};
