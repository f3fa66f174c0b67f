#pragma once
// What each stored value can hold, checked when the save files are read: a value outside its
// key's range (a rank of 16,711,688, a volume of 300, a date that is no day) was not written by
// the game and counts as damage. Keys not listed here are taken as they are.
#include <cstdint>
#include <string>
#include <vector>

class SaveValueRanges {
 public:
  // Why `value` cannot be what `key` holds; empty when it can.
  static std::string CheckInt(const std::string& key, int32_t value);
  static std::string CheckString(const std::string& key, const std::string& value);

  // Integer keys that are always written together and so are read together from one file.
  static const std::vector<std::vector<std::string>>& IntGroups();
};
