// The harness's state dump and the fixed order of its keys.
#include "sim/SimDump.h"

#include "platform/Engine.h"
#include "sim/SimContext.h"

// The table fixes the order in which keys are dumped. Keys with the `none` provider hold their
// place and read null until RegisterKey supplies a real provider. The table is built on first use
// and shared by all callers, so a registered provider lasts for the whole process.
std::vector<SimDump::Key>& SimDump::Keys() {
  using S = Scope;
  auto none = [](const SimContext&) { return SimJson(); };
  static std::vector<Key> keys = {
      {"frame", S::Any, [](const SimContext& c) { return SimJson(c.engine().frameCount()); }},
      {"time", S::Any, [](const SimContext& c) { return SimJson::Seconds(c.engine().time()); }},
      {"scene", S::Any,
       [](const SimContext& c) { return c.SceneName().empty() ? SimJson() : SimJson(c.SceneName()); }},
      {"screen", S::Menu, none},
      {"mode", S::Match, none},
      {"inputState", S::Match, none},
      {"score", S::Match, none},
      {"scoreGoal", S::Match, none},
      {"combo", S::Match, none},
      {"multiplier", S::Match, none},
      {"displayedPips", S::Match, none},
      {"visibleBar", S::Match, none},
      {"barrier", S::Match, none},
      {"gameOver", S::Match, none},
      {"playerWon", S::Match, none},
      {"league", S::Match, none},
      {"killValues", S::Match, none},
      {"info", S::Match, none},
      {"tip", S::Match, none},
      {"hero", S::Match, none},
      {"actors", S::Match, none},
      {"powers", S::Match, none},
      {"targets", S::Match, none},
      {"popup", S::Any, none},
      {"popupQueue", S::Any, none},
      {"enemyTurn", S::Match, none},
      {"rank", S::Any, none},
      {"sounds", S::Any,
       [](const SimContext& c) {
         SimJson a = SimJson::Array();
         for (auto& s : c.SoundsSinceDump()) a.Push(s);
         return a;
       }},
      {"log", S::Any,
       [](const SimContext& c) {
         SimJson a = SimJson::Array();
         for (auto& s : c.LogSinceDump()) a.Push(s);
         return a;
       }},
      // How many sounds and log lines since the last dump were let go to keep a long run's
      // memory bounded; there only when some were.
      {"soundsDropped", S::WhenSet,
       [](const SimContext& c) {
         // Zero becomes null, which AddKey leaves out for a WhenSet key.
         const uint64_t n = c.SoundsDroppedSinceDump();
         return n ? SimJson(int64_t(n)) : SimJson();
       }},
      {"logDropped", S::WhenSet,
       [](const SimContext& c) {
         const uint64_t n = c.LogDroppedSinceDump();
         return n ? SimJson(int64_t(n)) : SimJson();
       }},
      {"missingContent", S::Any, none},
      {"endScreenText", S::Match, none},
      {"helpPage", S::Any, none},
      {"popupPicture", S::Any, none},
      {"helpModeShown", S::Match, none},
      {"endScreen", S::Match, none},
      {"framing", S::Match, none},
      {"fullscreen", S::Any, none},
      {"volumes", S::Any, none},
      {"quit", S::Any, none},
      {"nextWindow", S::Any, none},
      {"cells", S::Match, none},
  };
  return keys;
}

// For a key already in the table only the provider is replaced; its position and scope stay, and
// the `scope` argument counts for new keys alone. A new key may move the vector's storage, so
// references into Keys() must not be held across this call.
void SimDump::RegisterKey(const std::string& key, Provider provider, Scope scope) {
  auto& keys = Keys();
  for (auto& k : keys)
    if (k.name == key) {
      k.provider = std::move(provider);
      return;
    }
  // New keys go before "cells", which stays last.
  keys.insert(keys.end() - 1, Key{key, scope, std::move(provider)});
}

bool SimDump::HasProvider(const std::string& key) {
  for (auto& k : Keys())
    if (k.name == key) return bool(k.provider);
  return false;
}

namespace {
// Sets one key of a dump being built, as the scene shows it.
template <class Key>
void AddKey(SimJson& dump, const Key& k, const SimContext& context, const std::string& scene) {
  // Menu keys are absent outside the main menu, while Match keys outside the game are present as
  // null. In both cases the provider is not called, so a match provider runs only while the scene
  // is "game".
  if (k.scope == SimDump::Scope::Menu && scene != "mainmenu") return;
  if (k.scope == SimDump::Scope::Match && scene != "game") {
    dump.Set(k.name, SimJson());
    return;
  }
  SimJson value = k.provider ? k.provider(context) : SimJson();
  // Tested after the provider has run, because its result decides whether the key appears.
  if (k.scope == SimDump::Scope::WhenSet && value.IsNull()) return;
  dump.Set(k.name, std::move(value));
}
}  // namespace

// Builds the keys in table order. Before the first scene, when the name is empty, "scene" and
// "score" are null and "screen" is missing. `withCells` false leaves "cells" out altogether rather
// than setting it to null.
SimJson SimDump::Build(const SimContext& context, bool withCells) {
  const std::string& scene = context.SceneName();
  SimJson dump = SimJson::Object();
  for (auto& k : Keys())
    if (k.name != "cells" || withCells) AddKey(dump, k, context, scene);
  return dump;
}

// Gives an object holding just that key, under the same scope rules as Build. It is empty for an
// unknown key, and also for "screen" while a match is shown. "cells" can be asked for here without
// a flag.
SimJson SimDump::BuildKey(const SimContext& context, const std::string& key) {
  SimJson dump = SimJson::Object();
  for (auto& k : Keys())
    if (k.name == key) AddKey(dump, k, context, context.SceneName());
  return dump;
}

// Lists the whole table, including keys that a given dump would leave out because of their scope.
std::vector<std::string> SimDump::KeyOrder() {
  std::vector<std::string> names;
  for (auto& k : Keys()) names.push_back(k.name);
  return names;
}
