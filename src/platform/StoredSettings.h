#pragma once
// The stored settings: a persistent string-keyed store of integers, floats and strings in the
// data folder ("settings.txt"). Values are kept in memory and written atomically by Save(),
// which every setter calls, so a value set is on disk when the call returns.
#include <map>
#include <string>

class StoredSettings {
 public:
  static int GetInt(const std::string& key, int defaultValue = 0);
  static void SetInt(const std::string& key, int value);
  static float GetFloat(const std::string& key, float defaultValue = 0);
  static void SetFloat(const std::string& key, float value);
  static std::string GetString(const std::string& key, const std::string& defaultValue = "");
  static void SetString(const std::string& key, const std::string& value);
  static bool HasKey(const std::string& key);
  static void DeleteKey(const std::string& key);
  static void DeleteAll();
  static void Save();
  // Forgets the in-memory copy so the next access reads the file again (after the data folder
  // changes, and in tests).
  static void Reload();
  // When false, setters only change memory until Save() (used by batch writers).
  static void SetAutoSave(bool on);

 private:
  enum class Kind { Int, Float, String };
  struct Value {
    Kind kind = Kind::Int;
    int i = 0;
    float f = 0;
    std::string s;
  };
  static std::map<std::string, Value>& Values();
  static void EnsureLoaded();
  static void Changed();
};
