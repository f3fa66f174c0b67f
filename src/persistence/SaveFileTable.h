#pragma once
// One table of the desktop save store: key → value, enumerated in the order in which keys were
// first stored since the table was last cleared. The save files keep that order, so a file
// written twice from the same history is byte-identical.
#include <cstddef>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

template <class V>
class SaveFileTable {
 public:
  using Entry = std::pair<std::string, V>;

  bool Contains(const std::string& key) const { return index.count(key) > 0; }

  const V* Find(const std::string& key) const {
    auto it = index.find(key);
    return it == index.end() ? nullptr : &entries[it->second].second;
  }

  // Overwrites in place, so a key keeps its first position.
  void Set(const std::string& key, V value) {
    auto it = index.find(key);
    if (it != index.end()) {
      entries[it->second].second = std::move(value);
      return;
    }
    index.emplace(key, entries.size());
    entries.emplace_back(key, std::move(value));
  }

  // Adds only a key not yet present: a later duplicate in a file loses to the first one.
  bool AddIfAbsent(const std::string& key, V value) {
    if (Contains(key)) return false;
    Set(key, std::move(value));
    return true;
  }

  void Clear() {
    entries.clear();
    index.clear();
  }

  size_t Count() const { return entries.size(); }
  bool Empty() const { return entries.empty(); }
  const std::vector<Entry>& Entries() const { return entries; }

 private:
  std::vector<Entry> entries;
  std::unordered_map<std::string, size_t> index;
};
