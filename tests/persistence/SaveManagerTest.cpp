#include "persistence/SaveManager.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "SaveStoreFixture.h"
#include "persistence/SaveFile.h"

namespace {
namespace fs = std::filesystem;
using Bytes = SaveFile::Bytes;

#ifndef WELKO_TOUCH_BUILD

class FileBackend : public SaveStoreFixture {
 protected:
  std::string Saves() const { return dir + "/SavesDir"; }

  Bytes Read(const std::string& path) const { return Files::ReadAll(path).value_or(Bytes{0xEE}); }

  void Write(const std::string& path, const Bytes& bytes) const { ASSERT_TRUE(Files::WriteAtomic(path, bytes)); }

  // A main or backup pair holding numWins = 3 and savedWorld = "w".
  void WriteGoodPair(int fileNum) const {
    SaveFile::IntTable ints;
    ints.Set("numWins", 3);
    SaveFile::StringTable strings;
    strings.Set("savedWorld", "w");
    Write(SaveManager::GetIntsPath(fileNum), SaveFile::EncodeInts(ints));
    Write(SaveManager::GetStringsPath(fileNum), SaveFile::EncodeStrings(strings));
  }

  const std::string RESTORED = "Normal file could not be read, restored from backup.";
};

TEST_F(FileBackend, PathsFollowTheFileNumber) {
  EXPECT_EQ(SaveManager::GetSavesPath(), dir + "/SavesDir");
  EXPECT_EQ(SaveManager::GetIncrementalBackupSavesPath(), dir + "/SavesDir/daily");
  EXPECT_EQ(SaveManager::GetIntsPath(0), Saves() + "/corvelInts.sav");
  EXPECT_EQ(SaveManager::GetIntsPath(-7), Saves() + "/corvelInts.sav");
  EXPECT_EQ(SaveManager::GetStringsPath(0), Saves() + "/corvelStrings.sav");
  EXPECT_EQ(SaveManager::GetIntsPath(1), Saves() + "/backup_corvelInts.sav");
  EXPECT_EQ(SaveManager::GetStringsPath(4), Saves() + "/backup_corvelStrings.sav");
  EXPECT_EQ(SaveManager::GetIntsPath(-1), Saves() + "/daily/Tuesday_corvelInts.sav");
  day = TUESDAY + 5;
  EXPECT_EQ(SaveManager::GetStringsPath(-1), Saves() + "/daily/Sunday_corvelStrings.sav");
}

TEST_F(FileBackend, FirstRunCreatesEmptyMainFilesQuietly) {
  SaveManager::LoadGame();
  EXPECT_TRUE(fs::is_directory(Saves()));
  EXPECT_EQ(Read(SaveManager::GetIntsPath(0)), Bytes{});
  EXPECT_EQ(Read(SaveManager::GetStringsPath(0)), Bytes{});
  EXPECT_TRUE(Errors().empty());
  EXPECT_FALSE(SaveManager::HasKey("numWins"));
}

TEST_F(FileBackend, GoodMainFilesLoadAndRefreshTheBackup) {
  WriteGoodPair(0);
  SaveManager::LoadGame();
  EXPECT_EQ(SaveManager::GetInt("numWins", -1), 3);
  EXPECT_EQ(SaveManager::GetString("savedWorld", ""), "w");
  EXPECT_EQ(Read(SaveManager::GetIntsPath(1)), Read(SaveManager::GetIntsPath(0)));
  EXPECT_EQ(Read(SaveManager::GetStringsPath(1)), Read(SaveManager::GetStringsPath(0)));
  EXPECT_TRUE(Errors().empty());
}

TEST_F(FileBackend, MissingMainFileIsRestoredFromTheBackupOnce) {
  WriteGoodPair(1);
  SaveManager::LoadGame();
  EXPECT_EQ(SaveManager::GetInt("numWins", -1), 3);
  EXPECT_EQ(Read(SaveManager::GetIntsPath(0)), Read(SaveManager::GetIntsPath(1)));
  EXPECT_EQ(Read(SaveManager::GetStringsPath(0)), Read(SaveManager::GetStringsPath(1)));
  EXPECT_EQ(Errors(), std::vector<std::string>{RESTORED});

  // The same run needs the backup again: it is loaded, but the main pair is not written again.
  ASSERT_TRUE(Files::Remove(SaveManager::GetIntsPath(0)));
  SaveManager::LoadGame();
  EXPECT_EQ(SaveManager::GetInt("numWins", -1), 3);
  EXPECT_FALSE(Files::Exists(SaveManager::GetIntsPath(0)));
  EXPECT_EQ(Errors().size(), 1u);
}

TEST_F(FileBackend, BrokenMainFileFallsBackToTheBackup) {
  WriteGoodPair(0);
  WriteGoodPair(1);
  Bytes broken = Read(SaveManager::GetIntsPath(0));
  broken.pop_back();
  Write(SaveManager::GetIntsPath(0), broken);
  SaveManager::LoadGame();
  EXPECT_EQ(SaveManager::GetInt("numWins", -1), 3);
  EXPECT_EQ(SaveManager::GetString("savedWorld", ""), "w");
  EXPECT_EQ(Read(SaveManager::GetIntsPath(0)), Read(SaveManager::GetIntsPath(1)));
  EXPECT_EQ(Errors(), std::vector<std::string>{RESTORED});
  bool warned = false;
  for (auto& [level, message] : logged) warned |= level == LogLevel::Warning;
  EXPECT_TRUE(warned);
}

TEST_F(FileBackend, BothPairsBrokenReportsAndKeepsWhatWasRead) {
  // One good record, then a record cut short, in both pairs.
  Bytes damaged = {0x01, 'a', 1, 0, 0, 0, 0x01, 'b', 2};
  Write(SaveManager::GetIntsPath(0), damaged);
  Write(SaveManager::GetStringsPath(0), {});
  Write(SaveManager::GetIntsPath(1), damaged);
  Write(SaveManager::GetStringsPath(1), {});
  SaveManager::LoadGame();
  ASSERT_EQ(Errors().size(), 1u);
  EXPECT_EQ(Errors()[0],
            std::string("Normal file and backup save files could not be read, please make sure your save files are "
                        "not open.\n\nIf you have done this, restart your system and try again, or contact support "
                        "at ") +
                SaveManager::SUPPORT_ADDRESS + ".");
  EXPECT_EQ(SaveManager::GetInt("a", -1), 1);
  EXPECT_FALSE(SaveManager::HasKey("b"));
  // Nothing was written over the damaged main file.
  EXPECT_EQ(Read(SaveManager::GetIntsPath(0)), damaged);
}

TEST_F(FileBackend, UnwritableMainPairReportsTheFailedRestore) {
  WriteGoodPair(1);
  // A folder where the main integer file belongs: it cannot be read or replaced.
  ASSERT_TRUE(Files::MakeDirs(SaveManager::GetIntsPath(0)));
  SaveManager::LoadGame();
  EXPECT_EQ(SaveManager::GetInt("numWins", -1), 3);
  ASSERT_EQ(Errors().size(), 1u);
  EXPECT_EQ(Errors()[0],
            std::string("Normal save file could not be read, backup loaded but could not be retored. Please make "
                        "sure your save files are not open.\n\nIf you have done this, restart your system and try "
                        "again, or contact support at ") +
                SaveManager::SUPPORT_ADDRESS + ".");
  // The string file is left alone when the integer file could not be written.
  EXPECT_FALSE(Files::Exists(SaveManager::GetStringsPath(0)));

  // A save that cannot be written stays waiting for the next try.
  SaveManager::SetInt("numWins", 4);
  SaveManager::SaveGame(true);
  EXPECT_TRUE(SaveManager::SaveWaiting());
}

TEST_F(FileBackend, ValueConventions) {
  SaveManager::SetInt("two", 2);
  SaveManager::SetBool("on", true);
  SaveManager::SetBool("off", false);
  SaveManager::SetString("name", "Welko");
  EXPECT_FALSE(SaveManager::GetBool("two"));
  EXPECT_TRUE(SaveManager::GetBool("on"));
  EXPECT_FALSE(SaveManager::GetBool("off"));
  EXPECT_FALSE(SaveManager::GetBool("absent", true));
  EXPECT_EQ(SaveManager::GetInt("on", -1), 1);
  EXPECT_EQ(SaveManager::GetInt("absent", 42), 42);
  EXPECT_EQ(SaveManager::GetString("absent", "dflt"), "dflt");
  // The tables are separate; HasKey looks at both.
  EXPECT_EQ(SaveManager::GetInt("name", -1), -1);
  EXPECT_TRUE(SaveManager::HasKey("name"));
  EXPECT_TRUE(SaveManager::HasKey("two"));
  EXPECT_FALSE(SaveManager::HasKey("absent"));
}

TEST_F(FileBackend, AChangeReachesTheMainPairAfterTheSaveDelay) {
  SaveManager::LoadGame();
  SaveManager::SetInt("numWins", 3);
  SaveManager::SetInt("numLosses", 1);
  EXPECT_TRUE(SaveManager::SaveWaiting());
  EXPECT_EQ(Read(SaveManager::GetIntsPath(0)), Bytes{});
  SaveManager::Tick(0.3f);
  EXPECT_EQ(Read(SaveManager::GetIntsPath(0)), Bytes{});
  SaveManager::Tick(0.3f);
  EXPECT_FALSE(SaveManager::SaveWaiting());
  Bytes expected = {0x07, 'n', 'u', 'm', 'W', 'i', 'n', 's', 3, 0, 0, 0,
                    0x09, 'n', 'u', 'm', 'L', 'o', 's', 's', 'e', 's', 1, 0, 0, 0};
  EXPECT_EQ(Read(SaveManager::GetIntsPath(0)), expected);

  // Idle once the countdown has run out; a value set to what it already holds schedules nothing.
  SaveManager::Tick(1.f);
  EXPECT_LT(SaveManager::SaveDelay(), 0.f);
  SaveManager::SetInt("numWins", 3);
  EXPECT_FALSE(SaveManager::SaveWaiting());
}

TEST_F(FileBackend, QuitWritesAHeldBackChangeAndTheNextRunReadsIt) {
  SaveManager::SetString("savedWorld", "board");
  SaveManager::SetBool("quickPlayOn", true);
  SaveManager::OnQuit();
  EXPECT_FALSE(SaveManager::SaveWaiting());

  SaveManager::Reload();
  EXPECT_EQ(SaveManager::GetString("savedWorld", ""), "board");
  EXPECT_TRUE(SaveManager::GetBool("quickPlayOn"));
  EXPECT_TRUE(Errors().empty());
}

TEST_F(FileBackend, SaveGameWithOverrideWritesAtOnce) {
  SaveManager::SetInt("currentRank", 2);
  SaveManager::SaveGame(false);  // held back by the running countdown
  EXPECT_EQ(Read(SaveManager::GetIntsPath(0)), Bytes{});
  SaveManager::SaveGame(true);
  SaveFile::IntTable back;
  std::string error;
  ASSERT_TRUE(SaveFile::DecodeInts(Read(SaveManager::GetIntsPath(0)), back, error));
  EXPECT_EQ(*back.Find("currentRank"), 2);
}

TEST_F(FileBackend, TheWeekdayPairIsWrittenOnceADay) {
  SaveManager::SetInt("numWins", 1);
  SaveManager::SaveGame(true);
  const std::string tuesday = Saves() + "/daily/Tuesday_corvelInts.sav";
  EXPECT_EQ(SaveManager::GetIntsPath(-1), tuesday);
  EXPECT_EQ(Read(tuesday), Read(SaveManager::GetIntsPath(0)));
  EXPECT_TRUE(Files::Exists(Saves() + "/daily/Tuesday_corvelStrings.sav"));
  Bytes tuesdayBytes = Read(tuesday);

  SaveManager::SetInt("numWins", 2);
  SaveManager::SaveGame(true);
  EXPECT_EQ(Read(tuesday), tuesdayBytes);

  day = TUESDAY + 1;
  SaveManager::SetInt("numWins", 3);
  SaveManager::SaveGame(true);
  EXPECT_EQ(Read(Saves() + "/daily/Wednesday_corvelInts.sav"), Read(SaveManager::GetIntsPath(0)));
  EXPECT_EQ(Read(tuesday), tuesdayBytes);
}

TEST_F(FileBackend, DeleteAllEmptiesTheStoreAndTheMainPair) {
  SaveManager::SetInt("soundVolume", 70);
  SaveManager::SetString("savedWorld", "x");
  SaveManager::SaveGame(true);
  SaveManager::Tick(1.f);
  SaveManager::DeleteAll();
  EXPECT_FALSE(SaveManager::HasKey("soundVolume"));
  EXPECT_FALSE(SaveManager::HasKey("savedWorld"));
  SaveManager::OnQuit();
  EXPECT_EQ(Read(SaveManager::GetIntsPath(0)), Bytes{});
  EXPECT_EQ(Read(SaveManager::GetStringsPath(0)), Bytes{});
}

TEST_F(FileBackend, FirstAccessLoadsBeforeAnythingIsWritten) {
  WriteGoodPair(0);
  // A write as the very first access must not replace the save with a one-key table.
  SaveManager::SetInt("numLosses", 2);
  SaveManager::OnQuit();
  SaveManager::Reload();
  EXPECT_EQ(SaveManager::GetInt("numWins", -1), 3);
  EXPECT_EQ(SaveManager::GetInt("numLosses", -1), 2);
  EXPECT_EQ(SaveManager::GetString("savedWorld", ""), "w");
}

#else

class StoredSettingsBackend : public SaveStoreFixture {};

TEST_F(StoredSettingsBackend, ValuesGoStraightToTheStoredSettings) {
  EXPECT_TRUE(SaveManager::IsMobileBuild());
  SaveManager::SetInt("numWins", 3);
  SaveManager::SetBool("quickPlayOn", true);
  SaveManager::SetInt("two", 2);
  SaveManager::SetString("savedWorld", "board");
  EXPECT_EQ(StoredSettings::GetInt("numWins", -1), 3);
  EXPECT_EQ(StoredSettings::GetInt("quickPlayOn", -1), 1);

  // Read back from disk, as the next run would.
  StoredSettings::Reload();
  SaveManager::Reload();
  EXPECT_EQ(SaveManager::GetInt("numWins", -1), 3);
  EXPECT_TRUE(SaveManager::GetBool("quickPlayOn"));
  EXPECT_FALSE(SaveManager::GetBool("two"));
  EXPECT_FALSE(SaveManager::GetBool("absent", true));
  EXPECT_EQ(SaveManager::GetString("savedWorld", ""), "board");
  EXPECT_EQ(SaveManager::GetInt("absent", 7), 7);
  EXPECT_TRUE(SaveManager::HasKey("savedWorld"));
  EXPECT_FALSE(Files::Exists(dir + "/SavesDir"));

  SaveManager::DeleteAll();
  EXPECT_FALSE(SaveManager::HasKey("numWins"));
  StoredSettings::Reload();
  EXPECT_FALSE(SaveManager::HasKey("savedWorld"));
}

#endif
}  // namespace
