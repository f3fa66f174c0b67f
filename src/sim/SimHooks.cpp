// Where the game plugs into the harness's own commands.
#include "sim/SimHooks.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "platform/Engine.h"

namespace {
// Built on first use, so the list exists whenever a resolver is added.
std::vector<SimHooks::ClickResolver>& ClickResolvers() {
  static std::vector<SimHooks::ClickResolver> resolvers;
  return resolvers;
}
std::vector<std::pair<std::string, SimHooks::RestCondition>>& RestConditions() {
  // The list starts with the engine's own two conditions, and their order decides which reason is
  // reported first. With no current engine, both count as at rest.
  static std::vector<std::pair<std::string, SimHooks::RestCondition>> conditions = {
      {"scene",
       [](std::string& whyNot) {
         if (!Engine::Current() || !Engine::Current()->SceneLoadPending()) return true;
         whyNot = "a scene load is pending";
         return false;
       }},
      {"delays",
       [](std::string& whyNot) {
         int n = Engine::Current() ? Engine::Current()->PendingDelayCount() : 0;
         if (n == 0) return true;
         whyNot = std::to_string(n) + " delayed call(s) pending";
         return false;
       }},
  };
  return conditions;
}
}  // namespace

namespace {
// Empty until a setter is stored. The getter hands out this same object, so test it before
// calling: an empty std::function throws when called.
SimHooks::ModeSetter& ModeSetterStore() {
  static SimHooks::ModeSetter setter;
  return setter;
}
SimHooks::CellCentre& CellCentreStore() {
  static SimHooks::CellCentre centre;
  return centre;
}
}  // namespace

void SimHooks::SetModeSetter(ModeSetter setter) { ModeSetterStore() = std::move(setter); }
const SimHooks::ModeSetter& SimHooks::GetModeSetter() { return ModeSetterStore(); }
void SimHooks::SetCellCentre(CellCentre centre) { CellCentreStore() = std::move(centre); }
const SimHooks::CellCentre& SimHooks::GetCellCentre() { return CellCentreStore(); }

void SimHooks::AddClickResolver(ClickResolver resolver) { ClickResolvers().push_back(std::move(resolver)); }

// Replacing keeps the place in the list: a new "delays" is still asked second, while an unknown
// name goes to the end.
void SimHooks::SetRestCondition(const std::string& name, RestCondition condition) {
  for (auto& [n, c] : RestConditions())
    if (n == name) {
      c = std::move(condition);
      return;
    }
  RestConditions().emplace_back(name, std::move(condition));
}

void SimHooks::RemoveRestCondition(const std::string& name) {
  auto& all = RestConditions();
  all.erase(std::remove_if(all.begin(), all.end(), [&](auto& p) { return p.first == name; }), all.end());
}

// Resolvers are asked in the order they were added and the first object found wins, so an earlier
// one hides a later one that knows the same name.
Object* SimHooks::ResolveClick(const std::string& name) {
  for (auto& r : ClickResolvers())
    if (Object* o = r(name)) return o;
  return nullptr;
}

bool SimHooks::AtRest(std::string& whyNot) {
  for (auto& [name, condition] : RestConditions()) {
    std::string why;
    // An empty condition is skipped and so counts as at rest.
    if (condition && !condition(why)) {
      // A condition that gives no reason is reported by its name, as in "delays not at rest". The
      // caller's string is written only on failure.
      whyNot = why.empty() ? name + " not at rest" : why;
      return false;
    }
  }
  return true;
}
