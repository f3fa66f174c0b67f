#pragma once
// Text helpers: words out of camel case, inline icons, minutes and seconds, lower case, and the
// readable name of a type.
#include <string>
#include <typeinfo>

class TextHelpers {
 public:
  static std::string SplitCamelCase(const std::string& input);
  static std::string AddIcons(const std::string& input);
  static std::string FormatTimeMinutesSeconds(float time);
  // The text in lower case (ASCII letters only), as sprite names and running text want it.
  static std::string Lower(std::string s);
  // Readable name of a type ("Cooldown").
  template <class T>
  static std::string TypeNameOf() {
    return DemangledName(typeid(T).name());
  }

 private:
  static std::string DemangledName(const char* mangled);
};
