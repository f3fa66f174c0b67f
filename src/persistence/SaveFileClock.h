#pragma once
// Where the save store learns today's local date, for the weekday backup pair. The one place in
// the game that reads the calendar; tests replace it with a fixed day.
#include <functional>
#include <string>

class SaveFileClock {
 public:
  // Days since 1970-01-01 in local time.
  using DaySource = std::function<long long()>;

  static long long Today();
  // 0 = Sunday … 6 = Saturday.
  static int Weekday(long long day);
  static const char* WeekdayName(int weekday);
  static std::string TodayName() { return WeekdayName(Weekday(Today())); }

  // An empty source restores the local calendar.
  static void SetDaySource(DaySource source);
};
