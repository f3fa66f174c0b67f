#pragma once
// Named templates: functions that build a scene object (with its children and components) under
// an optional parent. Game content registers them; game code instantiates them by name.
#include <functional>
#include <string>
#include <vector>

class Object;

class Templates {
 public:
  using Builder = std::function<Object*(Object* parent)>;
  static void Register(const std::string& name, Builder builder);
  static bool Has(const std::string& name);
  // The new object, or nullptr (logged) when there is no such template.
  static Object* Instantiate(const std::string& name, Object* parent = nullptr);
  static std::vector<std::string> Names();
};
