// The main of the test programs that reach the platform: every test process keeps its saves,
// replays and stored settings in a fresh folder of its own, removed at the end, so a test run
// never touches a player's data (or another test's, when they run side by side).
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

#include "platform/Files.h"

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  std::string folder = (std::filesystem::temp_directory_path() / "welko-test-XXXXXX").string();
  const bool own = ::mkdtemp(folder.data()) != nullptr;
  if (own) {
    ::setenv("WELKO_DATA_DIR", folder.c_str(), 1);
    Files::SetDataFolder(folder, true);
  }
  const int result = RUN_ALL_TESTS();
  if (own) {
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
  }
  return result;
}
