#pragma once
// The data folder and file helpers. Every write is atomic: a temporary file is written,
// flushed and renamed over the old one, so a crash never leaves a half-written file.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class Files {
 public:
  // $WELKO_DATA_DIR, else $XDG_DATA_HOME/welko, else ~/.local/share/welko. Created on demand.
  static std::string DataFolder();
  // Overrides the data folder (welko-sim, tests). An empty path restores the default lookup.
  static void SetDataFolder(const std::string& path);

  static bool WriteAtomic(const std::string& path, const std::vector<uint8_t>& bytes);
  static bool WriteAtomic(const std::string& path, const std::string& text);
  static std::optional<std::vector<uint8_t>> ReadAll(const std::string& path);
  static bool Exists(const std::string& path);
  static bool Remove(const std::string& path);
  static bool MakeDirs(const std::string& path);
  static std::string Join(const std::string& a, const std::string& b);
};
