// The saves folder as other programs and other users leave it: a folder that may not be read is
// not "no saves" and is never written over; a folder that may not be made says why; a second
// Welko on the same saves plays but writes nothing while the first one runs.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>

#include "OrdinaryUser.h"
#include "SaveStoreFixture.h"
#include "persistence/SaveFile.h"

namespace {
#ifndef WELKO_TOUCH_BUILD
namespace fs = std::filesystem;
using Bytes = SaveFile::Bytes;

class SaveFolderAccess : public SaveStoreFixture {
 protected:
  std::string Saves() const { return dir + "/SavesDir"; }

  // A player at rank 8, in the main and the backup pair.
  static void WriteRank8() {
    SaveFile::IntTable ints;
    ints.Set("currentRank", 8);
    ints.Set("currentRankValue", 30);
    ints.Set("numWins", 40);
    SaveFile::StringTable strings;
    strings.Set("savedWorld", "w");
    for (int fileNum : {1, 0}) {
      Files::WriteAtomic(SaveManager::GetIntsPath(fileNum), SaveFile::EncodeInts(ints));
      Files::WriteAtomic(SaveManager::GetStringsPath(fileNum), SaveFile::EncodeStrings(strings));
    }
  }

  static int StoredRankOnDisk() {
    auto bytes = Files::ReadAll(SaveManager::GetIntsPath(0));
    SaveFile::IntTable t;
    std::string error;
    if (!bytes || !SaveFile::DecodeInts(*bytes, t, error) || !t.Find("currentRank")) return -1;
    return *t.Find("currentRank");
  }

  std::string ErrorContaining(const std::string& words) const {
    for (const std::string& e : Errors())
      if (e.find(words) != std::string::npos) return e;
    return {};
  }

  void RunAsOrdinaryUser(const std::function<std::string()>& check) {
    ordinary_user::Outcome o = ordinary_user::Run(dir, check);
    if (!o.skipped.empty()) GTEST_SKIP() << "no ordinary user to run as: " << o.skipped;
    EXPECT_EQ(o.failure, "");
  }
};

struct UnreadableCase {
  const char* name;
  // The folder made unreadable, relative to the data folder.
  const char* folder;
  // Whether the main integer file is damaged, so that the weekday pairs are read as well.
  bool damagedMain;
};

const UnreadableCase UNREADABLE[] = {
    {"the saves folder", "SavesDir", false},
    {"the data folder", "", false},
    {"the weekday folder, while the main file needs the backups", "SavesDir/daily", true},
};

TEST_F(SaveFolderAccess, SavesThatCannotBeReadAreNeverWrittenOver) {
  for (const UnreadableCase& c : UNREADABLE) {
    SCOPED_TRACE(c.name);
    RunAsOrdinaryUser([&]() -> std::string {
      WriteRank8();
      Files::MakeDirs(Saves() + "/daily");
      if (c.damagedMain) Files::WriteAtomic(SaveManager::GetIntsPath(0), Bytes{0x0B, 'c', 'u', 'r'});
      const Bytes before = Files::ReadAll(SaveManager::GetIntsPath(0)).value_or(Bytes{});
      const std::string locked = dir + "/" + c.folder;
      if (::chmod(locked.c_str(), 0) != 0) return "cannot lock " + locked;
      SaveManager::Reload();
      logged.clear();
      // The first access reads; the player plays on with what could be read.
      SaveManager::GetInt("currentRank", -1);
      const std::string said = ErrorContaining("could not be read");
      // The folder comes back in the same run: still nothing is written over the saves.
      ::chmod(locked.c_str(), 0700);
      SaveManager::SetInt("currentRank", 1);
      SaveManager::SaveGame(true);
      SaveManager::OnQuit();
      if (Files::ReadAll(SaveManager::GetIntsPath(0)).value_or(Bytes{}) != before) return "the main file was written over";
      if (said.empty()) return "the player was not told; errors: " + std::to_string(Errors().size());
      if (said.find("Permission denied") == std::string::npos) return "no reason given: " + said;
      if (Errors().size() != 1) return "told more than once";
      if (SaveManager::WritesHeld().empty()) return "writes are not held";
      // The next start, with the folder readable, finds the saves as they were.
      SaveManager::Reload();
      logged.clear();
      if (!c.damagedMain && SaveManager::GetInt("currentRank", -1) != 8) return "the next start lost rank 8";
      fs::remove_all(Saves());
      SaveManager::Reload();
      return {};
    });
  }
}

TEST_F(SaveFolderAccess, ADataFolderThatCannotBeMadeSaysWhy) {
  RunAsOrdinaryUser([&]() -> std::string {
    const std::string parent = dir + "/readonly";
    Files::MakeDirs(parent);
    ::chmod(parent.c_str(), 0500);
    Files::SetDataFolder(parent + "/welko");
    SaveManager::Reload();
    SaveManager::SetInt("numWins", 1);
    SaveManager::SaveGame(true);
    const std::string said = ErrorContaining("could not be saved");
    ::chmod(parent.c_str(), 0700);
    if (said.empty()) return "the failed save was not shown";
    if (said.find("Permission denied") == std::string::npos) return "the wrong reason: " + said;
    return {};
  });
}

TEST_F(SaveFolderAccess, ASecondWelkoPlaysButWritesNothingWhileTheFirstRuns) {
  WriteRank8();
  // The first game: it holds the saves for its whole run.
  SaveManager::SetInt("numWins", 41);
  SaveManager::SaveGame(true);
  ASSERT_TRUE(SaveManager::WritesHeld().empty());
  const Bytes firstWrote = Files::ReadAll(SaveManager::GetIntsPath(0)).value();

  // The second game, in a process of its own, on the same saves.
  auto second = [&](bool expectHeld, int wins) {
    pid_t child = fork();
    if (child == 0) {
      // Forget the first game's store (its lock stays with the first process).
      SaveManager::Reload();
      logged.clear();
      int code = 0;
      if (SaveManager::GetInt("numWins", -1) != wins) code |= 1;
      SaveManager::SetInt("numWins", 99);
      SaveManager::SaveGame(true);
      SaveManager::OnQuit();
      const bool held = !SaveManager::WritesHeld().empty();
      const bool told = !ErrorContaining("Another Welko is running").empty();
      if (held != expectHeld || told != expectHeld) code |= 2;
      if (expectHeld && Files::ReadAll(SaveManager::GetIntsPath(0)).value_or(Bytes{}) != firstWrote) code |= 4;
      _exit(code);
    }
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 100;
  };
  EXPECT_EQ(second(true, 41), 0) << "1: did not read the saves, 2: not held or not told, 4: wrote over the first";

  // The first game still saves.
  SaveManager::SetInt("numWins", 42);
  SaveManager::SaveGame(true);
  EXPECT_EQ(Errors(), std::vector<std::string>{});
  SaveFile::IntTable t;
  std::string error;
  ASSERT_TRUE(SaveFile::DecodeInts(Files::ReadAll(SaveManager::GetIntsPath(0)).value(), t, error));
  EXPECT_EQ(*t.Find("numWins"), 42);

  // Once it has ended, the next one saves.
  SaveManager::Reload();
  EXPECT_EQ(second(false, 42), 0) << "a game started after the first one ended cannot save";
}

TEST_F(SaveFolderAccess, AHarnessFolderOfItsOwnTakesNoLock) {
  Files::SetDataFolder(dir, true);
  SaveManager::Reload();
  SaveManager::SetInt("numWins", 1);
  SaveManager::SaveGame(true);
  pid_t child = fork();
  if (child == 0) {
    SaveManager::Reload();
    SaveManager::SetInt("numWins", 2);
    SaveManager::SaveGame(true);
    _exit(SaveManager::WritesHeld().empty() ? 0 : 1);
  }
  int status = 0;
  waitpid(child, &status, 0);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
}
#endif

// The stored settings (the whole save store of touch builds) the same way.
class StoredSettingsAccess : public SaveStoreFixture {};

TEST_F(StoredSettingsAccess, SettingsThatCannotBeReadAreNeverWrittenOver) {
  ordinary_user::Outcome o = ordinary_user::Run(dir, [&]() -> std::string {
    StoredSettings::SetInt("currentRank", 8);
    const std::string path = dir + "/settings.txt";
    const auto before = Files::ReadAll(path);
    if (!before || ::chmod(path.c_str(), 0) != 0) return "no settings file to lock";
    StoredSettings::Reload();
    logged.clear();
    StoredSettings::GetInt("currentRank", -1);
    StoredSettings::SetInt("currentRank", 1);
    ::chmod(path.c_str(), 0600);
    if (Files::ReadAll(path) != before) return "the settings were written over";
    if (Errors().size() != 1 || Errors()[0].find("Permission denied") == std::string::npos)
      return "the player was not told why, once";
    StoredSettings::Reload();
    if (StoredSettings::GetInt("currentRank", -1) != 8) return "the next start lost the value";
    return {};
  });
  if (!o.skipped.empty()) GTEST_SKIP() << "no ordinary user to run as: " << o.skipped;
  EXPECT_EQ(o.failure, "");
}
}  // namespace
