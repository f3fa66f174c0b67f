#pragma once
// A fresh data folder per test, a fixed calendar day and a record of what was logged.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "persistence/SaveFileClock.h"
#include "persistence/SaveManager.h"
#include "platform/Files.h"
#include "platform/Log.h"
#include "platform/Session.h"
#include "platform/StoredSettings.h"

class SaveStoreFixture : public ::testing::Test {
 protected:
  // 1970-01-06, a Tuesday.
  static constexpr long long TUESDAY = 5;

  void SetUp() override {
    char pattern[] = "/tmp/welko-save-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    dir = pattern;
    Files::SetDataFolder(dir);
    StoredSettings::Reload();
    SaveManager::Reload();
    SaveFileClock::SetDaySource([this] { return day; });
    token = Log::Subscribe([this](LogLevel level, const std::string& message, const std::string&) {
      logged.emplace_back(level, message);
    });
  }

  void TearDown() override {
    Log::Unsubscribe(token);
    SaveManager::Reload();
    StoredSettings::Reload();
    SaveFileClock::SetDaySource({});
    Files::SetDataFolder("");
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
  }

  std::vector<std::string> Errors() const {
    std::vector<std::string> out;
    for (auto& [level, message] : logged)
      if (level == LogLevel::Error) out.push_back(message);
    return out;
  }

  // The store belongs to the session; a test that restarts the application makes a new one.
  std::optional<Session> session{std::in_place};
  std::string dir;
  long long day = TUESDAY;
  int token = 0;
  std::vector<std::pair<LogLevel, std::string>> logged;
};
