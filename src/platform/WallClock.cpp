/*
 * Formats the current UTC time through one strftime helper, and validates date strings by shape
 * first and by calendar second.
 */
#include "platform/WallClock.h"

#include <ctime>
#include <string>

namespace {
std::string Format(const char* format) {
  std::time_t now = std::time(nullptr);
  std::tm utc{};
  gmtime_r(&now, &utc);
  // The longest format here gives 20 characters plus the terminator.
  char buf[40];
  size_t n = std::strftime(buf, sizeof buf, format, &utc);
  return std::string(buf, n);
}
}  // namespace

std::string WallClock::UtcDate() { return Format("%Y-%m-%d"); }
std::string WallClock::UtcStamp() { return Format("%Y%m%d-%H%M%S"); }
std::string WallClock::UtcIso() { return Format("%Y-%m-%dT%H:%M:%SZ"); }

bool WallClock::IsDate(const std::string& t) {
  if (t.size() != 10 || t[4] != '-' || t[7] != '-') return false;
  for (size_t i = 0; i < t.size(); ++i)
    if (i != 4 && i != 7 && (t[i] < '0' || t[i] > '9')) return false;
  // The digit check above guarantees that stoi gets only digits and cannot throw.
  int year = std::stoi(t.substr(0, 4));
  int month = std::stoi(t.substr(5, 2));
  int day = std::stoi(t.substr(8, 2));
  if (year < 2000 || month < 1 || month > 12 || day < 1) return false;
  static const int DAYS[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  // Thus 2000 is a leap year and 2100 is not.
  bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
  return day <= DAYS[month - 1] + (month == 2 && leap ? 1 : 0);
}
