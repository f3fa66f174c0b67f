// A writer process killed at random moments of its saves: every pair of the store must read back
// whole afterwards, both files of a pair from the same save, never older than before the kill,
// and the next start leaves no temporary file behind.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <random>
#include <string>
#include <thread>

#include "SaveStoreFixture.h"
#include "persistence/SaveFile.h"

namespace {
#ifndef WELKO_TOUCH_BUILD
namespace fs = std::filesystem;

class KillDuringSave : public SaveStoreFixture {
 protected:
  // The writer: a fresh start, then saves without end, each with a larger counter.
  [[noreturn]] static void Writer(int from) {
    SaveManager::Reload();
    const std::string padding(20000, 'w');
    for (int n = from;; ++n) {
      SaveManager::SetInt("n", n);
      SaveManager::SetString("n", std::to_string(n) + ":" + padding);
      SaveManager::SaveGame(true);
    }
  }

  // The counter a pair holds, or -1 with `problem` set when the pair is not whole and agreed.
  static int PairCounter(const std::string& intsPath, const std::string& stringsPath, std::string& problem) {
    if (!fs::exists(intsPath) && !fs::exists(stringsPath)) return 0;
    auto ints = Files::ReadAll(intsPath);
    auto strings = Files::ReadAll(stringsPath);
    SaveFile::IntTable it;
    SaveFile::StringTable st;
    std::string error;
    if (!ints || !SaveFile::DecodeInts(*ints, it, error)) return problem = intsPath + " " + error, -1;
    if (!strings || !SaveFile::DecodeStrings(*strings, st, error)) return problem = stringsPath + " " + error, -1;
    const int32_t* n = it.Find("n");
    const std::string* s = st.Find("n");
    if (!n && !s) return 0;
    if (!n || !s || std::to_string(*n) != s->substr(0, s->find(':')))
      return problem = intsPath + " and its string file are from different saves: " + (n ? std::to_string(*n) : "none") + " / " + (s ? s->substr(0, 8) : "none"), -1;
    return *n;
  }

  std::vector<std::string> TempFiles() const {
    std::vector<std::string> out;
    std::error_code ec;
    for (auto i = fs::recursive_directory_iterator(dir, ec); !ec && i != fs::recursive_directory_iterator(); i.increment(ec))
      if (i->path().filename().string().find(".tmp") != std::string::npos) out.push_back(i->path().string());
    return out;
  }
};

TEST_F(KillDuringSave, EveryPairReadsBackWholeWithOldOrNewValues) {
  const char* env = std::getenv("WELKO_KILL_TRIALS");
  const int trials = env && std::atoi(env) > 0 ? std::atoi(env) : 200;
  std::mt19937 rng(11);
  std::uniform_int_distribution<int> delayMicros(0, 15000);
  int last = 0;
  int failures = 0;
  int finishedPairs = 0;
  for (int trial = 0; trial < trials; ++trial) {
    logged.clear();
    // This process lets go of the saves (and their lock) before the writer starts, as a game
    // that was closed; the writer's lock dies with it, so the start after the kill may save.
    SaveManager::Reload();
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) Writer(last + 1);
    std::this_thread::sleep_for(std::chrono::microseconds(delayMicros(rng)));
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);

    // The next start.
    SaveManager::Reload();
    int n = SaveManager::GetInt("n", 0);
    std::string problem;
    for (auto& [level, message] : logged) {
      if (level == LogLevel::Error) problem = "the start reported: " + message;
      if (message.rfind("Finished an interrupted save", 0) == 0) ++finishedPairs;
    }
    if (n < last) problem = "the counter went back from " + std::to_string(last) + " to " + std::to_string(n);
    std::string text = SaveManager::GetString("n", "0:");
    if (text.substr(0, text.find(':')) != std::to_string(n)) problem = "the tables disagree after the start";
    for (int fileNum : {0, 1, -1})
      if (PairCounter(SaveManager::GetIntsPath(fileNum), SaveManager::GetStringsPath(fileNum), problem) < 0) break;
    if (!TempFiles().empty()) problem = "left behind: " + TempFiles().front();
    if (!problem.empty()) {
      ++failures;
      ADD_FAILURE() << "trial " << trial << ": " << problem;
    }
    last = std::max(last, n);
  }
  std::cout << "kill trials " << trials << ", last counter " << last << ", half-renamed pairs finished "
            << finishedPairs << ", failures " << failures << std::endl;
  EXPECT_GT(last, 0) << "the writer never finished a save";
}
// Two games on the same saves, both killed: the pair left behind is one game's, whole.
TEST_F(KillDuringSave, TwoWritersKilledLeaveOneGamesPair) {
  const char* env = std::getenv("WELKO_KILL_TRIALS");
  const int trials = env && std::atoi(env) > 0 ? std::atoi(env) / 4 + 1 : 50;
  std::mt19937 rng(5);
  std::uniform_int_distribution<int> delayMicros(2000, 20000);
  int failures = 0;
  for (int trial = 0; trial < trials; ++trial) {
    logged.clear();
    SaveManager::Reload();
    // Counters far apart, so that the files tell which game wrote them.
    pid_t first = fork();
    ASSERT_GE(first, 0);
    if (first == 0) Writer(1 + trial * 1000);
    pid_t second = fork();
    ASSERT_GE(second, 0);
    if (second == 0) Writer(500000 + trial * 1000);
    std::this_thread::sleep_for(std::chrono::microseconds(delayMicros(rng)));
    kill(first, SIGKILL);
    kill(second, SIGKILL);
    waitpid(first, nullptr, 0);
    waitpid(second, nullptr, 0);

    SaveManager::Reload();
    const int n = SaveManager::GetInt("n", 0);
    std::string problem;
    for (auto& [level, message] : logged)
      if (level == LogLevel::Error) problem = "the start reported: " + message;
    std::string text = SaveManager::GetString("n", "0:");
    if (text.substr(0, text.find(':')) != std::to_string(n)) problem = "the tables disagree after the start";
    for (int fileNum : {0, 1, -1})
      if (PairCounter(SaveManager::GetIntsPath(fileNum), SaveManager::GetStringsPath(fileNum), problem) < 0) break;
    if (!problem.empty()) {
      ++failures;
      ADD_FAILURE() << "trial " << trial << ": " << problem;
    }
  }
  std::cout << "two-writer kill trials " << trials << ", failures " << failures << std::endl;
}
#endif
}  // namespace
