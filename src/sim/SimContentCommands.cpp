// The dump key "missingContent": every piece of content the run asked for by a name that had
// none, as "sprite: 'name'", "sound: 'name'", "template: 'name'", each once, in the order they
// were first missed. The engine logs each missing sprite only once, so the per-dump "log" key
// cannot tell a later dump that a name is still missing; this list keeps the whole run.
#include <algorithm>
#include <mutex>
#include <string>
#include <vector>

#include "sim/SimApi.h"
#include "sim/SimCommandGroups.h"
#include "platform/Log.h"

namespace {
constexpr const char* MISSING_PREFIX = "Couldn't find ";

struct MissingContent {
  std::mutex mutex;
  std::vector<std::string> names;
};

MissingContent& Missing() {
  static MissingContent missing;
  return missing;
}

void Note(const std::string& message) {
  if (message.rfind(MISSING_PREFIX, 0) != 0) return;
  const std::string what = message.substr(std::char_traits<char>::length(MISSING_PREFIX));
  MissingContent& m = Missing();
  std::lock_guard<std::mutex> lock(m.mutex);
  if (std::find(m.names.begin(), m.names.end(), what) == m.names.end()) m.names.push_back(what);
}

SimJson MissingList(const SimContext&) {
  MissingContent& m = Missing();
  std::lock_guard<std::mutex> lock(m.mutex);
  SimJson out = SimJson::Array();
  for (const std::string& n : m.names) out.Push(n);
  return out;
}

}  // namespace

void SimContentCommands::Register() {
  // The log may be written from another thread; Note takes the list's lock.
  Log::Subscribe([](LogLevel, const std::string& message, const std::string&) { Note(message); });
  SimDump::RegisterKey("missingContent", MissingList);
}
