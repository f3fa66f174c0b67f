/*
 * Turns names, tagged text, times and type names into text fit for display, with each function
 * working only from its arguments.
 */
#include "foundation/TextHelpers.h"

#include <cxxabi.h>

#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "foundation/NumberHelpers.h"

std::string TextHelpers::Lower(std::string s) {
  for (char& c : s) c = char(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

std::string TextHelpers::SplitCamelCase(const std::string& input) {
  std::string out;
  out.reserve(input.size() + 8);
  for (size_t i = 0; i < input.size(); ++i) {
    char c = input[i];
    // A space goes in only where a lower-case letter meets a capital: "GoldMine" becomes "Gold
    // Mine", but "UIText" stays whole.
    if (i > 0 && c >= 'A' && c <= 'Z' && input[i - 1] >= 'a' && input[i - 1] <= 'z') out.push_back(' ');
    out.push_back(c);
  }
  return out;
}

namespace {
std::string ReplaceAll(std::string s, const std::string& from, const std::string& to) {
  // The search resumes after the inserted text, so a replacement is not itself replaced. An empty
  // from would never let the loop end.
  for (size_t pos = s.find(from); pos != std::string::npos; pos = s.find(from, pos + to.size()))
    s.replace(pos, from.size(), to);
  return s;
}
}  // namespace

std::string TextHelpers::AddIcons(const std::string& input) {
  std::string s = ReplaceAll(input, "{M}", "<sprite=\"icons\" name=money>");
  s = ReplaceAll(s, "{W}", "<sprite=\"icons\" name=wood>");
  return ReplaceAll(s, "{VP}", "<sprite=\"icons\" name=victory>");
}

std::string TextHelpers::FormatTimeMinutesSeconds(float time) {
  // For 125.7 the total is 125, giving 2 minutes and 5 seconds, written "2:05". Minutes are not
  // split into hours.
  int total = int(std::floor(time));
  int minutes = int(std::floor(time / 60));
  int seconds = NumberHelpers::mod(total, 60);
  char buf[32];
  std::snprintf(buf, sizeof buf, "%d:%02d", minutes, seconds);
  return buf;
}

std::string TextHelpers::DemangledName(const char* mangled) {
  int status = 0;
  // The demangler's buffer comes from malloc, so it must go back through free.
  std::unique_ptr<char, void (*)(void*)> d(abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
  return status == 0 && d ? std::string(d.get()) : std::string(mangled);
}
