/*
 * Turns the local date, or the day an installed source returns, into a day number, and that into a
 * weekday name.
 */
#include "persistence/SaveFileClock.h"

#include <chrono>
#include <ctime>

namespace {
SaveFileClock::DaySource gSource;

long long LocalToday() {
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  using namespace std::chrono;
  // Built from local date fields, not UTC seconds, so the day changes at local midnight; tm_year
  // counts from 1900, tm_mon from 0.
  sys_days day = year{local.tm_year + 1900} / month{static_cast<unsigned>(local.tm_mon + 1)} /
                 std::chrono::day{static_cast<unsigned>(local.tm_mday)};
  return day.time_since_epoch().count();
}
}  // namespace

long long SaveFileClock::Today() { return gSource ? gSource() : LocalToday(); }

int SaveFileClock::Weekday(long long day) {
  // 1970-01-01 was a Thursday; keep the remainder non-negative for days before it.
  long long w = (day + 4) % 7;
  // Day -5 leaves -1, which becomes 6, Saturday.
  return static_cast<int>(w < 0 ? w + 7 : w);
}

const char* SaveFileClock::WeekdayName(int weekday) {
  static const char* const NAMES[7] = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
  // An out-of-range weekday yields Sunday instead of reading past the array.
  return weekday >= 0 && weekday < 7 ? NAMES[weekday] : NAMES[0];
}

void SaveFileClock::SetDaySource(DaySource source) { gSource = std::move(source); }
