/*
 * Formats the current UTC time through one shared helper.
 */
#include "platform/WallClock.h"

#include <ctime>

namespace {
std::string Format(const char* format) {
  std::time_t now = std::time(nullptr);
  std::tm utc{};
  gmtime_r(&now, &utc);
  char buf[40];
  // The longest pattern used here needs 21 bytes including the terminator, so it fits.
  size_t n = std::strftime(buf, sizeof buf, format, &utc);
  return std::string(buf, n);
}
}  // namespace

std::string WallClock::UtcDate() { return Format("%Y-%m-%d"); }
std::string WallClock::UtcStamp() { return Format("%Y%m%d-%H%M%S"); }
std::string WallClock::UtcIso() { return Format("%Y-%m-%dT%H:%M:%SZ"); }
