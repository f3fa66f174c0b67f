/*
 * Builders are kept by name in one process-wide map, and instantiating looks one up and runs it
 * under the given parent.
 */
#include "platform/Templates.h"

#include <map>

#include "platform/Log.h"
#include "platform/Object.h"

namespace {
std::map<std::string, Templates::Builder>& All() {
  static std::map<std::string, Templates::Builder> all;
  return all;
}
}  // namespace

// Registering a name again replaces its builder.
void Templates::Register(const std::string& name, Builder builder) { All()[name] = std::move(builder); }
bool Templates::Has(const std::string& name) { return All().count(name) > 0; }

Object* Templates::Instantiate(const std::string& name, Object* parent) {
  auto it = All().find(name);
  if (it == All().end()) {
    Log::Error("Couldn't find template: '" + name + "'");
    return nullptr;
  }
  Object* o = it->second(parent);
  // A name set by the builder wins, and a null result is passed on.
  if (o && o->name.empty()) o->name = name;
  return o;
}

std::vector<std::string> Templates::Names() {
  std::vector<std::string> out;
  for (auto& [n, b] : All()) out.push_back(n);
  return out;
}
