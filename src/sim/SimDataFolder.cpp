/*
 * Points the file layer, stored settings and saves at one run's folder and detaches them again on
 * destruction. Open picks and checks the folder, then switches; the destructor switches back
 * before it deletes a temporary folder.
 */
#include "sim/SimDataFolder.h"

#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <system_error>
#include <vector>

#include "persistence/SaveManager.h"
#include "platform/Files.h"
#include "platform/StoredSettings.h"

bool SimDataFolder::Open(const std::string& given, std::string& error) {
  if (!given.empty()) {
    std::string why;
    if (!Files::MakeDirs(given, why)) {
      error = "cannot create the data folder '" + given + "': " + why;
      return false;
    }
    // A folder that exists but cannot be read is refused here, not half-way through the script.
    if (::access(given.c_str(), R_OK | W_OK | X_OK) != 0) {
      error = "cannot use the data folder '" + given + "': " + std::strerror(errno);
      return false;
    }
    path_ = given;
  } else {
    const char* tmp = std::getenv("TMPDIR");
    std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/welko-sim-XXXXXX";
    std::vector<char> buf(pattern.begin(), pattern.end());
    // mkdtemp writes the final name over the X's, so it needs a writable, terminated buffer.
    buf.push_back('\0');
    if (!::mkdtemp(buf.data())) {
      error = "cannot create a temporary data folder under " + pattern;
      return false;
    }
    path_ = buf.data();
    temporary_ = true;
  }
  // The folder must be set before the reloads, which otherwise would read from the previous one.
  Files::SetDataFolder(path_, temporary_);
  StoredSettings::Reload();
  SaveManager::Reload();
  return true;
}

SimDataFolder::~SimDataFolder() {
  // Empty when Open was not called or failed, and then nothing was switched.
  if (path_.empty()) return;
  Files::SetDataFolder("");
  StoredSettings::Reload();
  SaveManager::Reload();
  if (temporary_) {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
}
