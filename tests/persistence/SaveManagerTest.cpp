/*
 * Puts main, backup and weekday pairs of save files on disk, starts the store over them and checks
 * the values it serves, the errors it logs and the bytes it leaves behind. SaveManager is static,
 * so a test plays a whole run through it: LoadGame or a first access reads the files, Tick,
 * SaveGame or OnQuit writes them, and Reload stands for the next start. The fixture supplies the
 * folder, the current day and the log that the checks read. The touch build compiles a different,
 * single test instead, in which values go to the stored settings and no saves folder appears.
 */
#include "persistence/SaveManager.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <tuple>

#include "SaveStoreFixture.h"
#include "persistence/SaveFile.h"

namespace {
namespace fs = std::filesystem;
using Bytes = SaveFile::Bytes;

#ifndef WELKO_TOUCH_BUILD

// Helpers for laying out pairs and looking at what the store left. They go through Files and
// SaveFile directly, so a check on the disk does not depend on what SaveManager holds in memory.
class FileBackend : public SaveStoreFixture {
 protected:
  // Spelled out instead of asking SaveManager, so the path test compares against a value of its
  // own.
  std::string Saves() const { return dir + "/SavesDir"; }

  // An unreadable or missing file comes back as the single byte 0xEE. A comparison with Bytes{}
  // therefore passes for a file that exists and is empty, but fails for one that was not created.
  Bytes Read(const std::string& path) const { return Files::ReadAll(path).value_or(Bytes{0xEE}); }

  // A failed ASSERT_TRUE leaves this helper but not the calling test, which runs on with the
  // failure recorded. The macro needs a function returning void.
  void Write(const std::string& path, const Bytes& bytes) const { ASSERT_TRUE(Files::WriteAtomic(path, bytes)); }

  // A main or backup pair holding numWins = 3 and savedWorld = "w".
  void WriteGoodPair(int fileNum) const {
    // Both files go through the store's own encoder, so the pair is whole and any fault in a test
    // is one it adds afterwards.
    SaveFile::IntTable ints;
    ints.Set("numWins", 3);
    SaveFile::StringTable strings;
    strings.Set("savedWorld", "w");
    Write(SaveManager::GetIntsPath(fileNum), SaveFile::EncodeInts(ints));
    Write(SaveManager::GetStringsPath(fileNum), SaveFile::EncodeStrings(strings));
  }

  // The byte-for-byte copies of damaged files kept in the saves and weekday folders.
  std::vector<std::string> DamagedCopies() const {
    // Names() gives paths relative to the saves folder; the folder is put back in front here so
    // that the results can go straight to Read.
    std::vector<std::string> out;
    for (const std::string& name : Names())
      if (name.find(".damaged-") != std::string::npos) out.push_back(Saves() + "/" + name);
    // Directory iteration has no fixed order, so sorting keeps the result the same from run to
    // run.
    std::sort(out.begin(), out.end());
    return out;
  }

  // Matches .tmp anywhere in the name, whoever made the file, and returns relative names, unlike
  // DamagedCopies.
  std::vector<std::string> TempFiles() const {
    std::vector<std::string> out;
    for (const std::string& name : Names())
      if (name.find(".tmp") != std::string::npos) out.push_back(name);
    return out;
  }

  // Every file under the saves folder, relative to it.
  std::vector<std::string> Names() const {
    // The error_code forms keep a missing saves folder from throwing: the loop does not start and
    // the list is empty. Folders are left out, so one standing in for a file does not show up as a
    // damaged copy or a temporary file.
    std::vector<std::string> out;
    std::error_code ec;
    for (auto it = fs::recursive_directory_iterator(Saves(), ec); !ec && it != fs::recursive_directory_iterator();
         it.increment(ec))
      if (it->is_regular_file()) out.push_back(fs::relative(it->path(), Saves()).string());
    return out;
  }

  // Makes a file look written `secondsAgo` seconds ago.
  static void Age(const std::string& path, int secondsAgo) {
    // Recovery prefers newer files, and files written by one test are only moments apart. Moving
    // the time back makes the order certain; a file that is not aged counts as the newest.
    fs::last_write_time(path, fs::file_time_type::clock::now() - std::chrono::seconds(secondsAgo));
  }

  // The whole message when the main file was missing. When a damaged file was kept, more text with
  // the copy's path follows, so those tests compare only the start.
  const std::string RESTORED = "Normal file could not be read, restored from backup.";
};

// Of the numbers tried, 0 and -7 give the main pair, 1 and 4 the backup, and -1 the pair of the
// current weekday.
TEST_F(FileBackend, PathsFollowTheFileNumber) {
  EXPECT_EQ(SaveManager::GetSavesPath(), dir + "/SavesDir");
  EXPECT_EQ(SaveManager::GetIncrementalBackupSavesPath(), dir + "/SavesDir/daily");
  EXPECT_EQ(SaveManager::GetIntsPath(0), Saves() + "/corvelInts.sav");
  EXPECT_EQ(SaveManager::GetIntsPath(-7), Saves() + "/corvelInts.sav");
  EXPECT_EQ(SaveManager::GetStringsPath(0), Saves() + "/corvelStrings.sav");
  EXPECT_EQ(SaveManager::GetIntsPath(1), Saves() + "/backup_corvelInts.sav");
  EXPECT_EQ(SaveManager::GetStringsPath(4), Saves() + "/backup_corvelStrings.sav");
  EXPECT_EQ(SaveManager::GetIntsPath(-1), Saves() + "/daily/Tuesday_corvelInts.sav");
  // Five days after Tuesday is Sunday; the path follows the day at the time of the call, without a
  // reload.
  day = TUESDAY + 5;
  EXPECT_EQ(SaveManager::GetStringsPath(-1), Saves() + "/daily/Sunday_corvelStrings.sav");
}

// No files at all is a normal start, not damage: both main files are created with zero bytes,
// which is also how an empty table is stored.
TEST_F(FileBackend, FirstRunCreatesEmptyMainFilesQuietly) {
  SaveManager::LoadGame();
  EXPECT_TRUE(fs::is_directory(Saves()));
  EXPECT_EQ(Read(SaveManager::GetIntsPath(0)), Bytes{});
  EXPECT_EQ(Read(SaveManager::GetStringsPath(0)), Bytes{});
  EXPECT_TRUE(Errors().empty());
  EXPECT_FALSE(SaveManager::HasKey("numWins"));
}

// Loading a trusted main pair also copies it over the backup, so the backup holds the state at the
// last good start.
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
  // Still the one error from the first load: the second fall back to the backup in the same run is
  // not reported again.
  EXPECT_EQ(Errors().size(), 1u);
}

TEST_F(FileBackend, BrokenMainFileFallsBackToTheBackup) {
  WriteGoodPair(0);
  WriteGoodPair(1);
  Bytes broken = Read(SaveManager::GetIntsPath(0));
  // The numWins record is 12 bytes: a length byte, seven letters and a four-byte value. Dropping
  // the last byte leaves the value one byte short, so decoding fails.
  broken.pop_back();
  Write(SaveManager::GetIntsPath(0), broken);
  SaveManager::LoadGame();
  EXPECT_EQ(SaveManager::GetInt("numWins", -1), 3);
  EXPECT_EQ(SaveManager::GetString("savedWorld", ""), "w");
  EXPECT_EQ(Read(SaveManager::GetIntsPath(0)), Read(SaveManager::GetIntsPath(1)));
  ASSERT_EQ(Errors().size(), 1u);
  EXPECT_EQ(Errors()[0].rfind(RESTORED, 0), 0u) << Errors()[0];
  ASSERT_EQ(DamagedCopies().size(), 1u);
  EXPECT_EQ(Read(DamagedCopies()[0]), broken);
  // The message has to name the copy, so that the player can find the damaged file.
  EXPECT_NE(Errors()[0].find(DamagedCopies()[0]), std::string::npos);
  bool warned = false;
  for (auto& [level, message] : logged) warned |= level == LogLevel::Warning;
  EXPECT_TRUE(warned);
}

TEST_F(FileBackend, BothPairsBrokenKeepWhatWasReadAndTheDamagedFiles) {
  // One good record, then a record cut short, in both pairs.
  Bytes damaged = {0x01, 'a', 1, 0, 0, 0, 0x01, 'b', 2};
  Write(SaveManager::GetIntsPath(0), damaged);
  Write(SaveManager::GetStringsPath(0), {});
  Write(SaveManager::GetIntsPath(1), damaged);
  Write(SaveManager::GetStringsPath(1), {});
  SaveManager::LoadGame();
  ASSERT_EQ(Errors().size(), 1u);
  EXPECT_EQ(Errors()[0].rfind("Normal file and backup save files could not be read.", 0), 0u) << Errors()[0];
  EXPECT_NE(Errors()[0].find(SaveManager::SUPPORT_ADDRESS), std::string::npos);
  EXPECT_EQ(SaveManager::GetInt("a", -1), 1);
  // The second record has one of its four value bytes; it is dropped whole instead of being read
  // as a partial number.
  EXPECT_FALSE(SaveManager::HasKey("b"));
  // Both damaged files are kept as they were; the main pair holds what could be read.
  ASSERT_EQ(DamagedCopies().size(), 2u);
  // Each damaged file gets its own copy, even though both hold the same bytes here.
  for (const std::string& copy : DamagedCopies()) EXPECT_EQ(Read(copy), damaged);
  EXPECT_EQ(Read(SaveManager::GetIntsPath(0)), (Bytes{0x01, 'a', 1, 0, 0, 0}));
}

TEST_F(FileBackend, AMainFileThatCannotBeReadIsNeitherCopiedNorOverwritten) {
  WriteGoodPair(1);
  // A folder where the main integer file belongs: it cannot be read or replaced.
  ASSERT_TRUE(Files::MakeDirs(SaveManager::GetIntsPath(0)));
  SaveManager::LoadGame();
  EXPECT_EQ(SaveManager::GetInt("numWins", -1), 3);
  ASSERT_EQ(Errors().size(), 1u);
  EXPECT_EQ(Errors()[0].rfind("Normal save file could not be read, backup loaded but could not be restored.", 0), 0u)
      << Errors()[0];
  EXPECT_NE(Errors()[0].find("make sure your save files are not open"), std::string::npos);
  // The string file could have been written, but the pair is restored together or not at all; one
  // restored half would pair with an integer file of another state.
  EXPECT_FALSE(Files::Exists(SaveManager::GetStringsPath(0)));

  // A save that cannot be written stays waiting for the next try.
  SaveManager::SetInt("numWins", 4);
  SaveManager::SaveGame(true);
  EXPECT_TRUE(SaveManager::SaveWaiting());
  // The failed save must not clear the obstacle out of its way: the folder is still there.
  EXPECT_TRUE(fs::is_directory(SaveManager::GetIntsPath(0)));
}

TEST_F(FileBackend, ValueConventions) {
  SaveManager::SetInt("two", 2);
  SaveManager::SetBool("on", true);
  SaveManager::SetBool("off", false);
  SaveManager::SetString("name", "Welko");
  // Booleans share the integer table as 1 and 0, and only 1 reads as true, so a stored 2 is false.
  EXPECT_FALSE(SaveManager::GetBool("two"));
  EXPECT_TRUE(SaveManager::GetBool("on"));
  EXPECT_FALSE(SaveManager::GetBool("off"));
  // A missing key reads as false even when the caller passes true as the default, unlike GetInt
  // and GetString, which return theirs.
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
  // The delay lies between 0.3 and 0.6: the first tick leaves the file empty and the second one
  // writes both changes together.
  SaveManager::Tick(0.3f);
  EXPECT_EQ(Read(SaveManager::GetIntsPath(0)), Bytes{});
  SaveManager::Tick(0.3f);
  EXPECT_FALSE(SaveManager::SaveWaiting());
  // Each record is a length byte, the key and the value with its low byte first. Records stand in
  // the order the keys were first set, not sorted: numLosses would come first in a sorted file.
  Bytes expected = {0x07, 'n', 'u', 'm', 'W', 'i', 'n', 's', 3, 0, 0, 0,
                    0x09, 'n', 'u', 'm', 'L', 'o', 's', 's', 'e', 's', 1, 0, 0, 0};
  EXPECT_EQ(Read(SaveManager::GetIntsPath(0)), expected);

  // Idle once the countdown has run out; a value set to what it already holds schedules nothing.
  SaveManager::Tick(1.f);
  // A negative delay means that no countdown is running. Setting an equal value must leave it that
  // way, or unchanged settings would cause writes.
  EXPECT_LT(SaveManager::SaveDelay(), 0.f);
  SaveManager::SetInt("numWins", 3);
  EXPECT_FALSE(SaveManager::SaveWaiting());
}

TEST_F(FileBackend, QuitWritesAHeldBackChangeAndTheNextRunReadsIt) {
  SaveManager::SetString("savedWorld", "board");
  SaveManager::SetBool("quickPlayOn", true);
  // No Tick runs before this, so the countdown is still open; quitting has to write without
  // waiting for it.
  SaveManager::OnQuit();
  EXPECT_FALSE(SaveManager::SaveWaiting());

  // Drops the tables in memory, so the values below can only come from the files.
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

  // A second save on the same day reaches the main pair but leaves the weekday pair as the day's
  // first save made it.
  SaveManager::SetInt("numWins", 2);
  SaveManager::SaveGame(true);
  EXPECT_EQ(Read(tuesday), tuesdayBytes);

  // The day changes within the run. The next save starts the Wednesday pair, and Tuesday's stays
  // as an older state to go back to.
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
  // Quitting after the deletion must not write the old values back from memory.
  SaveManager::OnQuit();
  EXPECT_EQ(Read(SaveManager::GetIntsPath(0)), Bytes{});
  EXPECT_EQ(Read(SaveManager::GetStringsPath(0)), Bytes{});
}

TEST_F(FileBackend, FirstAccessLoadsBeforeAnythingIsWritten) {
  WriteGoodPair(0);
  // A write as the very first access must not replace the save with a one-key table.
  SaveManager::SetInt("numLosses", 2);
  SaveManager::OnQuit();
  // Without this the checks would read the tables in memory and miss a main file that had lost its
  // earlier keys.
  SaveManager::Reload();
  EXPECT_EQ(SaveManager::GetInt("numWins", -1), 3);
  EXPECT_EQ(SaveManager::GetInt("numLosses", -1), 2);
  EXPECT_EQ(SaveManager::GetString("savedWorld", ""), "w");
}

// --- Recovery ----------------------------------------------------------------------------------

Bytes IntRecords(std::initializer_list<std::pair<const char*, int32_t>> records) {
  // Records come out in the order they are listed, which the tests that compare whole files or cut
  // them short rely on.
  SaveFile::IntTable t;
  for (auto& [k, v] : records) t.Set(k, v);
  return SaveFile::EncodeInts(t);
}

// Takes the first part by value and appends to that copy. The tests use it to put the start of an
// unfinished record behind whole ones.
Bytes Concat(Bytes a, const Bytes& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

TEST_F(FileBackend, ADamagedMainFileWithoutBackupKeepsTheRecordsBeforeTheDamage) {
  // The state after a first session: no backup pair yet.
  Bytes main = Concat(IntRecords({{"currentRank", 5}, {"numWins", 3}}), {0x09, 'n', 'u', 'm'});
  Write(SaveManager::GetIntsPath(0), main);
  Write(SaveManager::GetStringsPath(0), {});
  SaveManager::LoadGame();
  EXPECT_EQ(SaveManager::GetInt("currentRank", -1), 5);
  EXPECT_EQ(SaveManager::GetInt("numWins", -1), 3);
  ASSERT_EQ(Errors().size(), 1u);
  // With no backup there was nothing to restore from, and the message must not claim otherwise; it
  // reports how many values were kept.
  EXPECT_EQ(Errors()[0].find("restored from backup"), std::string::npos) << Errors()[0];
  EXPECT_NE(Errors()[0].find("2 values read before the damage were kept"), std::string::npos) << Errors()[0];
  ASSERT_EQ(DamagedCopies().size(), 1u);
  EXPECT_EQ(Read(DamagedCopies()[0]), main);
  EXPECT_EQ(Read(SaveManager::GetIntsPath(0)), IntRecords({{"currentRank", 5}, {"numWins", 3}}));
}

// Counters that belong to no group of values, so each is taken from the newest file holding it.
const char* const STAT_A = "Stat_FulfillDemand";
const char* const STAT_B = "Stat_FufillContract";
const char* const STAT_C = "Stat_Building_Rat";

TEST_F(FileBackend, ASaveRightAfterAFailedLoadWritesTheRecoveredTables) {
  // A length byte with nothing after it breaks the main file, and a cut key breaks the backup.
  // STAT_A is in both, so the newer main file's 4 wins over 3; STAT_C comes from the main file
  // alone, STAT_B from the backup alone.
  Write(SaveManager::GetIntsPath(0), Concat(IntRecords({{STAT_A, 4}, {STAT_C, 6}}), {0x05}));
  Write(SaveManager::GetStringsPath(0), {});
  Write(SaveManager::GetIntsPath(1), Concat(IntRecords({{STAT_A, 3}, {STAT_B, 2}}), {0x7F, 'x'}));
  Write(SaveManager::GetStringsPath(1), {});
  Age(SaveManager::GetIntsPath(1), 60);
  // The volume keys are the first change of every start.
  SaveManager::SetInt("soundVolume", 70);
  SaveManager::Tick(1.f);
  SaveFile::IntTable written;
  std::string error;
  ASSERT_TRUE(SaveFile::DecodeInts(Read(SaveManager::GetIntsPath(0)), written, error));
  // A missing key reads as -1, which no record here holds, so a lost value fails its check instead
  // of dereferencing null.
  auto value = [&written](const char* key) { return written.Find(key) ? *written.Find(key) : -1; };
  EXPECT_EQ(value(STAT_A), 4);
  EXPECT_EQ(value(STAT_C), 6);
  EXPECT_EQ(value(STAT_B), 2);
  EXPECT_EQ(value("soundVolume"), 70);
  EXPECT_EQ(DamagedCopies().size(), 2u);
}

// A main integer file that parses but lost its tail must not be trusted over the backup.
struct ShortMainCase {
  // Becomes part of the test's name, where GoogleTest accepts letters and digits but no spaces.
  const char* name;
  Bytes mainInts;
};

class ShortMainFile : public FileBackend, public ::testing::WithParamInterface<ShortMainCase> {};

// These files end exactly between two records, so decoding reports no error. The loss shows only
// against the backup, which holds keys that the main file lacks.
TEST_P(ShortMainFile, IsRecoveredFromTheBackupAndKept) {
  Bytes full = IntRecords({{"currentRank", 5}, {"numWins", 3}, {"numLosses", 1}});
  Write(SaveManager::GetIntsPath(1), full);
  Write(SaveManager::GetStringsPath(1), {});
  Write(SaveManager::GetIntsPath(0), GetParam().mainInts);
  Write(SaveManager::GetStringsPath(0), {});
  SaveManager::LoadGame();
  EXPECT_EQ(SaveManager::GetInt("currentRank", -1), 5);
  EXPECT_EQ(SaveManager::GetInt("numWins", -1), 3);
  EXPECT_EQ(SaveManager::GetInt("numLosses", -1), 1);
  // The backup is not overwritten with the short file; the short file is kept.
  EXPECT_EQ(Read(SaveManager::GetIntsPath(1)), full);
  ASSERT_EQ(DamagedCopies().size(), 1u);
  EXPECT_EQ(Read(DamagedCopies()[0]), GetParam().mainInts);
  ASSERT_EQ(Errors().size(), 1u);
  EXPECT_EQ(Errors()[0].rfind(RESTORED, 0), 0u) << Errors()[0];
}

// The cases hold none, one and two of the backup's three records.
INSTANTIATE_TEST_SUITE_P(
    Cases, ShortMainFile,
    ::testing::Values(ShortMainCase{"Empty", {}}, ShortMainCase{"CutAfterOneRecord", IntRecords({{"currentRank", 5}})},
                      ShortMainCase{"CutAfterTwoRecords", IntRecords({{"currentRank", 5}, {"numWins", 3}})}),
    [](const auto& info) { return std::string(info.param.name); });

// The counterpart of the short files: the main file has the backup's key with a new value and one
// key more. Ordinary play looks like this, so it must cause neither a recovery nor a damaged copy.
TEST_F(FileBackend, AMainFileThatGrewSinceTheBackupIsTrusted) {
  Write(SaveManager::GetIntsPath(1), IntRecords({{"currentRank", 5}}));
  Write(SaveManager::GetStringsPath(1), {});
  Write(SaveManager::GetIntsPath(0), IntRecords({{"currentRank", 6}, {"numWins", 1}}));
  Write(SaveManager::GetStringsPath(0), {});
  SaveManager::LoadGame();
  EXPECT_EQ(SaveManager::GetInt("currentRank", -1), 6);
  EXPECT_TRUE(Errors().empty());
  EXPECT_TRUE(DamagedCopies().empty());
}

TEST_F(FileBackend, TheNewestWholeWeekdayPairWinsOverAnOlderBackup) {
  Write(SaveManager::GetIntsPath(0), {0x07, 'n', 'u'});
  Write(SaveManager::GetStringsPath(0), {});
  Write(SaveManager::GetIntsPath(1), IntRecords({{"numWins", 1}}));
  Write(SaveManager::GetStringsPath(1), {});
  const std::string monday = Saves() + "/daily/Monday_corvelInts.sav";
  const std::string sunday = Saves() + "/daily/Sunday_corvelInts.sav";
  Write(monday, IntRecords({{"numWins", 2}}));
  Write(Saves() + "/daily/Monday_corvelStrings.sav", {});
  Write(sunday, IntRecords({{"numWins", 9}}));
  Write(Saves() + "/daily/Sunday_corvelStrings.sav", {});
  // Ages are one day for Monday, two for Sunday and three for the backup. Monday's 2 must win by
  // time: neither Sunday's larger 9 nor the backup's usual place as first choice counts.
  for (const std::string& p : {SaveManager::GetIntsPath(1), SaveManager::GetStringsPath(1)}) Age(p, 3 * 86400);
  for (const std::string& p : {monday, Saves() + "/daily/Monday_corvelStrings.sav"}) Age(p, 86400);
  for (const std::string& p : {sunday, Saves() + "/daily/Sunday_corvelStrings.sav"}) Age(p, 2 * 86400);
  SaveManager::LoadGame();
  EXPECT_EQ(SaveManager::GetInt("numWins", -1), 2);
  ASSERT_EQ(Errors().size(), 1u);
  EXPECT_EQ(Errors()[0].rfind("Normal file could not be read, restored from the Monday backup.", 0), 0u) << Errors()[0];
}

// The fixture's day is Tuesday and the only pair is Friday's, so recovery has to look through the
// other weekdays as well as today's.
TEST_F(FileBackend, TheWeekdayPairIsReadWhenMainAndBackupAreGone) {
  Write(Saves() + "/daily/Friday_corvelInts.sav", IntRecords({{"currentRank", 4}}));
  SaveFile::StringTable strings;
  strings.Set("savedWorld", "w");
  Write(Saves() + "/daily/Friday_corvelStrings.sav", SaveFile::EncodeStrings(strings));
  SaveManager::LoadGame();
  EXPECT_EQ(SaveManager::GetInt("currentRank", -1), 4);
  EXPECT_EQ(SaveManager::GetString("savedWorld", ""), "w");
  EXPECT_EQ(Read(SaveManager::GetIntsPath(0)), IntRecords({{"currentRank", 4}}));
}

TEST_F(FileBackend, ChangesSinceTheLastStartSurviveADamagedMainFile) {
  // The backup is from the start of the last session; the main file counted more since, then broke.
  Write(SaveManager::GetIntsPath(1), IntRecords({{STAT_A, 3}, {STAT_B, 1}}));
  Write(SaveManager::GetStringsPath(1), {});
  Age(SaveManager::GetIntsPath(1), 600);
  Age(SaveManager::GetStringsPath(1), 600);
  // The main file is newer and still has STAT_A at 4, so that beats the backup's 3. STAT_B was not
  // read before the damage and falls back to the backup's 1.
  Write(SaveManager::GetIntsPath(0), Concat(IntRecords({{STAT_A, 4}}), {0x09, 'n', 'u', 'm', 'L'}));
  Write(SaveManager::GetStringsPath(0), {});
  SaveManager::LoadGame();
  EXPECT_EQ(SaveManager::GetInt(STAT_A, -1), 4);
  EXPECT_EQ(SaveManager::GetInt(STAT_B, -1), 1);
}

TEST_F(FileBackend, AFailedWriteIsShownOnceKeptAndRetriedWithTheNextChange) {
  SaveManager::LoadGame();
  // A folder in the way of the temporary file: the write fails even for root.
  const std::string blocker = SaveManager::GetIntsPath(0) + ".tmp" + std::to_string(::getpid());
  ASSERT_TRUE(Files::MakeDirs(blocker));
  SaveManager::SetInt("numWins", 1);
  SaveManager::SaveGame(true);
  SaveManager::SetInt("numLosses", 2);
  SaveManager::SaveGame(true);
  // Two saves failed, but a repeated failure is shown to the player once.
  ASSERT_EQ(Errors().size(), 1u);
  EXPECT_NE(Errors()[0].find("could not be saved"), std::string::npos) << Errors()[0];
  EXPECT_TRUE(SaveManager::SaveWaiting());
  EXPECT_EQ(SaveManager::GetInt("numWins", -1), 1);

  ASSERT_TRUE(Files::Remove(blocker));
  SaveManager::SetInt("numWins", 3);
  SaveManager::Tick(1.f);
  EXPECT_FALSE(SaveManager::SaveWaiting());
  // The write carries numLosses from the earlier failed save too. A changed key keeps its place,
  // so numWins still comes first.
  EXPECT_EQ(Read(SaveManager::GetIntsPath(0)), IntRecords({{"numWins", 3}, {"numLosses", 2}}));
}

TEST_F(FileBackend, AStartRemovesStaleTempFilesAndFinishesAPairHalfRenamed) {
  // An old pair, then a write cut short after the integer file was renamed: the new string file
  // is still under its temporary name. A pid no process has (above the kernel's limit).
  Files::MakeDirs(Saves() + "/daily");
  // The integer file already holds 2 while the string file still says 1. Integers are renamed
  // first, so a string file waiting alone means that the save was complete and needs only its
  // second rename.
  Write(SaveManager::GetIntsPath(0), IntRecords({{"n", 2}}));
  SaveFile::StringTable oldStrings, newStrings;
  oldStrings.Set("n", "1");
  newStrings.Set("n", "2");
  Write(SaveManager::GetStringsPath(0), SaveFile::EncodeStrings(oldStrings));
  Write(SaveManager::GetStringsPath(0) + ".tmp99999999", SaveFile::EncodeStrings(newStrings));
  // Both temporary files of an earlier write: neither was renamed, the old pair stands.
  Write(SaveManager::GetIntsPath(1) + ".tmp99999998", IntRecords({{"n", 7}}));
  Write(SaveManager::GetStringsPath(1) + ".tmp99999998", {});
  // An integer file under a temporary name was not renamed, so that save never took effect and the
  // file is removed, whatever it contains.
  Write(Saves() + "/daily/Monday_corvelInts.sav.tmp99999997", Bytes(1000, 0x55));
  // Not the store's: left alone.
  Write(Saves() + "/notes.txt.tmp1", {});
  SaveManager::LoadGame();
  EXPECT_EQ(SaveManager::GetString("n", ""), "2");
  EXPECT_EQ(TempFiles(), std::vector<std::string>{"notes.txt.tmp1"});
  // Finishing an interrupted save is ordinary work at a start, not an error for the player.
  EXPECT_TRUE(Errors().empty());
}

TEST_F(FileBackend, ATempFileNamedForALiveProcessIsStillFinished) {
  // The number in the name is now another program's (this test's parent): the files decide.
  const std::string otherPid = std::to_string(::getppid());
  Write(SaveManager::GetIntsPath(0), IntRecords({{"n", 2}}));
  SaveFile::StringTable oldStrings, newStrings;
  oldStrings.Set("n", "1");
  newStrings.Set("n", "2");
  Write(SaveManager::GetStringsPath(0), SaveFile::EncodeStrings(oldStrings));
  Write(SaveManager::GetStringsPath(0) + ".tmp" + otherPid, SaveFile::EncodeStrings(newStrings));
  // A lone temporary integer file is dropped and not put in place, just as it would be with the
  // number of a dead process.
  Write(SaveManager::GetIntsPath(1) + ".tmp" + otherPid, IntRecords({{"n", 7}}));
  SaveManager::LoadGame();
  EXPECT_EQ(SaveManager::GetString("n", ""), "2");
  EXPECT_EQ(TempFiles(), std::vector<std::string>{});
}

// The rank record after a main file cut in half: all six values from one file, never the rank of
// one save with the progress of another.
TEST_F(FileBackend, TheRankRecordComesWholeFromOneFile) {
  SaveFile::IntTable older, newer;
  // The first element names std::tuple so that the braced lists after it take the same type. Each
  // row is a key, its older value and its newer one.
  for (auto [key, o, n] : {std::tuple{"currentRank", 8, 9}, {"currentRankValue", 40, -45}, {"streakNum", 3, 1},
                           {"lastResultPlayerWon", 1, 0}, {"numWins", 30, 31}, {"numLosses", 10, 11}}) {
    older.Set(key, o);
    newer.Set(key, n);
  }
  // The volume is not part of the rank record, so the loop below passes over it.
  older.Set("soundVolume", 60);
  newer.Set("soundVolume", 80);
  // The records take 16, 21, 14, 24, 12, 14 and 16 bytes, 117 in all. Half is 58, past the end of
  // the third record at 51 and short of the fourth's at 75.
  const Bytes main = SaveFile::EncodeInts(newer);
  // Cut inside the fourth record: the rank, its value and the streak read, the rest does not.
  Write(SaveManager::GetIntsPath(0), Bytes(main.begin(), main.begin() + main.size() / 2));
  Write(SaveManager::GetStringsPath(0), {});
  Write(SaveManager::GetIntsPath(1), SaveFile::EncodeInts(older));
  Write(SaveManager::GetStringsPath(1), {});
  Age(SaveManager::GetIntsPath(1), 3600);
  Age(SaveManager::GetStringsPath(1), 3600);
  SaveManager::LoadGame();
  for (const auto& [key, value] : older.Entries()) {
    if (key == "soundVolume") continue;
    // All six come from the older file, though the newer one still gave three: rank 8 goes with
    // value 40, not 9 with 40. The default of -99 is in neither file, so a missing key fails.
    EXPECT_EQ(SaveManager::GetInt(key, -99), value) << key;
  }
  ASSERT_EQ(Errors().size(), 1u);
  EXPECT_EQ(DamagedCopies().size(), 1u);
}

TEST_F(FileBackend, DeleteAllTakesTheBackupAlong) {
  WriteGoodPair(0);
  SaveManager::LoadGame();
  // Loading has just copied numWins into the backup. If it stayed there, the next start would find
  // a main file with only soundVolume, take it for a short one and bring the deleted values back.
  SaveManager::DeleteAll();
  SaveManager::SetInt("soundVolume", 70);
  SaveManager::OnQuit();
  SaveManager::Reload();
  EXPECT_FALSE(SaveManager::HasKey("numWins"));
  EXPECT_EQ(SaveManager::GetInt("soundVolume", -1), 70);
  EXPECT_TRUE(Errors().empty());
}

#else

// Needs no file helpers, as this build keeps no save pairs.
class StoredSettingsBackend : public SaveStoreFixture {};

TEST_F(StoredSettingsBackend, ValuesGoStraightToTheStoredSettings) {
  EXPECT_TRUE(SaveManager::IsMobileBuild());
  SaveManager::SetInt("numWins", 3);
  SaveManager::SetBool("quickPlayOn", true);
  SaveManager::SetInt("two", 2);
  SaveManager::SetString("savedWorld", "board");
  // There is no countdown here: the values are in the stored settings with no Tick or SaveGame
  // before. The boolean is stored as 1, as in the file backend.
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
  // A saves folder here would mean that the file backend had run as well.
  EXPECT_FALSE(Files::Exists(dir + "/SavesDir"));

  SaveManager::DeleteAll();
  EXPECT_FALSE(SaveManager::HasKey("numWins"));
  // Shows that the deletion reached the disk and not just the values in memory.
  StoredSettings::Reload();
  EXPECT_FALSE(SaveManager::HasKey("savedWorld"));
}

#endif
}  // namespace
