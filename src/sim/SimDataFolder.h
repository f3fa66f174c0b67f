#pragma once
// The data folder of one harness run: the one given, or a fresh temporary folder that is removed
// when the run ends. While it is open the store and the saves read and write there.
#include <string>

class SimDataFolder {
 public:
  SimDataFolder() = default;
  ~SimDataFolder();
  SimDataFolder(const SimDataFolder&) = delete;
  SimDataFolder& operator=(const SimDataFolder&) = delete;

  // Uses `given` (made when missing), or a temporary folder when it is empty; false with the
  // reason when the folder cannot be made or used.
  bool Open(const std::string& given, std::string& error);

 private:
  std::string path_;
  bool temporary_ = false;
};
