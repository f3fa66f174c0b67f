// Bad files and bad folders under a store that held a match's progress: whatever the damage, the
// values survive (from what still reads, then the older backup), the damaged file is kept byte
// for byte, the player is told once, and the next save writes a whole pair again.
#include <gtest/gtest.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <functional>
#include <random>

#include "SaveStoreFixture.h"
#include "persistence/SaveFile.h"

namespace {
#ifndef WELKO_TOUCH_BUILD
namespace fs = std::filesystem;
using Bytes = SaveFile::Bytes;

// The two tables are both the source of the files and the expected values. A round drops the
// store, empties the folder, clears the log, calls WriteStore and then damages a main file; the
// first read through SaveManager after that does the recovery.
class SaveBadInput : public SaveStoreFixture {
 protected:
  void WriteStore() {
    ints.Set("currentRank", 5);
    ints.Set("currentRankValue", -20);
    ints.Set("streakNum", 2);
    ints.Set("lastResultPlayerWon", 1);
    ints.Set("numWins", 3);
    ints.Set("numLosses", 1);
    ints.Set("soundVolume", 70);
    ints.Set("musicVolume", 0);
    ints.Set("quickPlayOn", 1);
    ints.Set("gameMode", 1);
    ints.Set("Stat_FulfillDemand", 12);
    strings.Set("savedWorld", std::string(300, 'w'));
    strings.Set("name", "Welko");
    strings.Set("dailyDate", "2026-12-25");
    // Number 0 is the main pair and 1 the backup. Both hold the same values, so a value restored
    // from either one passes the comparison.
    for (int fileNum : {1, 0}) {
      ASSERT_TRUE(Files::WriteAtomic(SaveManager::GetIntsPath(fileNum), SaveFile::EncodeInts(ints)));
      ASSERT_TRUE(Files::WriteAtomic(SaveManager::GetStringsPath(fileNum), SaveFile::EncodeStrings(strings)));
    }
    // The backup is from the start of the session, the main pair from its last change.
    for (const std::string& p : {SaveManager::GetIntsPath(1), SaveManager::GetStringsPath(1)})
      fs::last_write_time(p, fs::file_time_type::clock::now() - std::chrono::minutes(30));
  }

  // The fallbacks -999 and "?" occur nowhere in the tables, so a lost key shows up as a mismatch.
  // After a Reload the first lookup here also loads the files, which is why the tests look at the
  // errors and the damaged copies only afterwards.
  bool AllValuesThere() const {
    for (auto& [k, v] : ints.Entries())
      if (SaveManager::GetInt(k, -999) != v) return false;
    for (auto& [k, v] : strings.Entries())
      if (SaveManager::GetString(k, "?") != v) return false;
    return true;
  }

  // Looks only at the top level of the saves folder, and the order of the result is whatever the
  // directory gives. A copy that cannot be read makes value() throw and so fails the test.
  std::vector<Bytes> DamagedCopies() const {
    std::vector<Bytes> out;
    for (auto& e : fs::directory_iterator(dir + "/SavesDir"))
      if (e.path().filename().string().find(".damaged-") != std::string::npos)
        out.push_back(Files::ReadAll(e.path().string()).value());
    return out;
  }

  SaveFile::IntTable ints;
  SaveFile::StringTable strings;
};

// The damage function gets the intact bytes of the file and returns what is to stand in its place;
// some cases ignore the input.
struct BadFile {
  const char* name;
  std::function<Bytes(const Bytes&)> damage;
};

Bytes Cut(const Bytes& b, size_t n) { return Bytes(b.begin(), b.begin() + std::min(n, b.size())); }

// An integer record is a length byte, the key and a four-byte number, so an 11-letter key ends its
// record at 1 + 11 + 4 = 16 bytes. Lengths carry seven bits per byte: FF FF FF FF 07 means
// 2147483647 with a single key byte behind it, while the overlong one runs to a sixth byte. Five
// hundred zero bytes divide evenly into 100 integer records of five bytes with empty keys, so the
// file's size alone does not give the damage away.
const BadFile BAD_FILES[] = {
    {"empty", [](const Bytes&) { return Bytes{}; }},
    {"at the first record boundary", [](const Bytes& b) { return Cut(b, b[0] + 1 + 4); }},
    {"in the first length prefix", [](const Bytes&) { return Bytes{0x80}; }},
    {"in the first key", [](const Bytes& b) { return Cut(b, 3); }},
    {"one byte short", [](const Bytes& b) { return Cut(b, b.size() - 1); }},
    {"half", [](const Bytes& b) { return Cut(b, b.size() / 2); }},
    {"garbage",
     [](const Bytes& b) {
       // The fixed seed gives the same garbage on each run, so a failure can be repeated.
       std::mt19937 rng(7);
       Bytes g(b.size());
       for (auto& x : g) x = static_cast<uint8_t>(rng());
       return g;
     }},
    {"garbage after the records", [](const Bytes& b) {
       Bytes g = b;
       g.insert(g.end(), {0xFF, 0x13, 0x00, 0xC8});
       return g;
     }},
    {"a huge length", [](const Bytes&) { return Bytes{0xFF, 0xFF, 0xFF, 0xFF, 0x07, 'k'}; }},
    {"an overlong length", [](const Bytes&) { return Bytes{0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x01}; }},
    {"zero-filled", [](const Bytes& b) { return Bytes(b.size(), 0); }},
    {"zero-filled, a whole number of records", [](const Bytes&) { return Bytes(500, 0); }},
};

TEST_F(SaveBadInput, EveryDamageOfEitherMainFileLosesNothing) {
  for (const BadFile& bad : BAD_FILES)
    for (bool intFile : {true, false}) {
      SCOPED_TRACE(std::string(bad.name) + (intFile ? " integer file" : " string file"));
      // Drops the values of the last round first, so that the next lookup reads the files written
      // below instead of answering from memory.
      SaveManager::Reload();
      fs::remove_all(dir + "/SavesDir");
      logged.clear();
      WriteStore();
      const std::string path = intFile ? SaveManager::GetIntsPath(0) : SaveManager::GetStringsPath(0);
      const Bytes damaged = bad.damage(Files::ReadAll(path).value());
      ASSERT_TRUE(Files::WriteAtomic(path, damaged));

      EXPECT_TRUE(AllValuesThere());
      EXPECT_EQ(Errors().size(), 1u);
      auto copies = DamagedCopies();
      EXPECT_EQ(copies.size(), 1u);
      // The count above is an EXPECT, so that one bad round does not end the others; this guard
      // keeps the index valid when no copy was made.
      if (!copies.empty()) {
        EXPECT_EQ(copies[0], damaged);
      }
      // The pair written after the recovery reads whole, and another start trusts it quietly.
      SaveManager::SetInt("numWins", 4);
      SaveManager::OnQuit();
      SaveManager::Reload();
      logged.clear();
      // The backup was written with 3, so a 4 can only come from the save made after the recovery.
      EXPECT_EQ(SaveManager::GetInt("numWins", -1), 4);
      EXPECT_EQ(SaveManager::GetString("savedWorld", ""), std::string(300, 'w'));
      EXPECT_TRUE(Errors().empty());
    }
}

// A value that parses but that the game never writes under its key.
struct ImpossibleValue {
  const char* key;
  // Used only when text is null.
  int32_t number;
  const char* text;  // for a key of the string file
};

// Each row overwrites one valid value from WriteStore, such as soundVolume 70 with 101. Of the
// dates, 2026-99-99 has the right form but no such month or day, and "yesterday" lacks the form as
// well.
const ImpossibleValue IMPOSSIBLE[] = {
    {"currentRank", 0, nullptr},
    {"currentRank", 16711688, nullptr},
    {"currentRank", INT32_MIN, nullptr},
    {"currentRankValue", 51, nullptr},
    {"currentRankValue", INT32_MIN, nullptr},
    {"streakNum", -2, nullptr},
    {"lastResultPlayerWon", 2, nullptr},
    {"numWins", -1, nullptr},
    {"numLosses", INT32_MIN, nullptr},
    {"soundVolume", 101, nullptr},
    {"musicVolume", -1, nullptr},
    {"quickPlayOn", 256, nullptr},
    {"gameMode", 7, nullptr},
    {"Stat_FulfillDemand", -5, nullptr},
    {"dailyDate", 0, "2026-99-99"},
    {"dailyDate", 0, "yesterday"},
};

TEST_F(SaveBadInput, AValueItsKeyCannotHoldIsDamageAndTheBackupsValueComesBack) {
  for (const ImpossibleValue& bad : IMPOSSIBLE) {
    SCOPED_TRACE(std::string(bad.key) + " = " + (bad.text ? bad.text : std::to_string(bad.number)));
    SaveManager::Reload();
    fs::remove_all(dir + "/SavesDir");
    logged.clear();
    WriteStore();
    const bool text = bad.text != nullptr;
    const std::string path = text ? SaveManager::GetStringsPath(0) : SaveManager::GetIntsPath(0);
    // The bad value goes into copies, because AllValuesThere compares against the untouched
    // tables.
    SaveFile::IntTable badInts = ints;
    SaveFile::StringTable badStrings = strings;
    if (text)
      badStrings.Set(bad.key, bad.text);
    else
      badInts.Set(bad.key, bad.number);
    const Bytes damaged = text ? SaveFile::EncodeStrings(badStrings) : SaveFile::EncodeInts(badInts);
    ASSERT_TRUE(Files::WriteAtomic(path, damaged));

    EXPECT_TRUE(AllValuesThere());
    ASSERT_EQ(Errors().size(), 1u);
    EXPECT_EQ(Errors()[0].rfind("Normal file could not be read, restored from backup.", 0), 0u) << Errors()[0];
    auto copies = DamagedCopies();
    ASSERT_EQ(copies.size(), 1u);
    EXPECT_EQ(copies[0], damaged);
    // Written whole again: the next start is quiet.
    SaveManager::OnQuit();
    // No value was set in this round, so the quiet second start shows that the recovery by itself
    // gets the files written again.
    SaveManager::Reload();
    logged.clear();
    EXPECT_TRUE(AllValuesThere());
    EXPECT_TRUE(Errors().empty());
  }
}

// Not a file at all where a save file belongs: the start neither blocks on it nor reads without
// end; the backup's values are played, and nothing replaces what is there.
TEST_F(SaveBadInput, ASaveFileThatIsAPipeOrADeviceIsNeitherReadNorReplaced) {
  for (const char* kind : {"pipe", "link to /dev/zero"}) {
    SCOPED_TRACE(kind);
    SaveManager::Reload();
    fs::remove_all(dir + "/SavesDir");
    logged.clear();
    WriteStore();
    const std::string path = SaveManager::GetIntsPath(0);
    fs::remove(path);
    // Opening a pipe that has no writer blocks, and /dev/zero never ends, so a plain read would
    // hang this test rather than fail it.
    if (std::string(kind) == "pipe")
      ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
    else
      fs::create_symlink("/dev/zero", path);
    EXPECT_TRUE(AllValuesThere());
    ASSERT_EQ(Errors().size(), 1u);
    EXPECT_NE(Errors()[0].find("could not be restored"), std::string::npos) << Errors()[0];
    SaveManager::SetInt("numWins", 4);
    SaveManager::OnQuit();
    // symlink_status looks at the entry itself without following a link, so this fails if a save
    // put a regular file in place of the pipe or the link.
    EXPECT_FALSE(fs::is_regular_file(fs::symlink_status(path)));
  }
}

TEST_F(SaveBadInput, AnUnwritableSavesFolderKeepsTheValuesInMemoryAndSaysSo) {
  // A file where the folder belongs: nothing can be created in it, even by root.
  ASSERT_TRUE(Files::WriteAtomic(dir + "/SavesDir", std::string("not a folder")));
  SaveManager::SetInt("numWins", 3);
  SaveManager::SaveGame(true);
  EXPECT_EQ(SaveManager::GetInt("numWins", -1), 3);
  EXPECT_TRUE(SaveManager::SaveWaiting());
  ASSERT_EQ(Errors().size(), 1u);
  EXPECT_NE(Errors()[0].find("could not be saved"), std::string::npos) << Errors()[0];
  // The file standing where the folder belongs must come through the failed save byte for byte.
  EXPECT_EQ(Files::ReadAll(dir + "/SavesDir").value(), Bytes({'n', 'o', 't', ' ', 'a', ' ', 'f', 'o', 'l', 'd', 'e', 'r'}));
}

TEST_F(SaveBadInput, AFullDiskKeepsTheOldPairAndTheNewValues) {
  const std::string saves = dir + "/SavesDir";
  fs::create_directories(saves);
  if (::mount("tmpfs", saves.c_str(), "tmpfs", 0, "size=64k") != 0)
    GTEST_SKIP() << "no small tmpfs to fill (mount: " << std::strerror(errno) << ")";
  // Unmounts on the way out even when an ASSERT ends the test early. It is created only after the
  // mount succeeded, so the skipped case unmounts nothing.
  struct Unmount {
    std::string at;
    ~Unmount() { ::umount(at.c_str()); }
  } unmount{saves};
  SaveManager::SetInt("numWins", 3);
  SaveManager::SaveGame(true);
  ASSERT_FALSE(SaveManager::SaveWaiting());
  const Bytes before = Files::ReadAll(SaveManager::GetIntsPath(0)).value();
  // A world string far larger than the disk.
  SaveManager::SetString("savedWorld", std::string(200000, 'w'));
  SaveManager::SetInt("numWins", 4);
  SaveManager::SaveGame(true);
  EXPECT_TRUE(SaveManager::SaveWaiting());
  ASSERT_EQ(Errors().size(), 1u);
  EXPECT_NE(Errors()[0].find("No space left"), std::string::npos) << Errors()[0];
  // The integer file is small and might have fitted on its own, but the two files belong together:
  // a new one beside the old string file would mix two states.
  EXPECT_EQ(Files::ReadAll(SaveManager::GetIntsPath(0)).value(), before);
  EXPECT_EQ(SaveManager::GetInt("numWins", -1), 4);
  // Room again: the next change writes everything.
  SaveManager::SetString("savedWorld", "w");
  SaveManager::Tick(1.f);
  EXPECT_FALSE(SaveManager::SaveWaiting());
  // Forgets the values in memory, so the 4 below has to come from the disk.
  SaveManager::Reload();
  EXPECT_EQ(SaveManager::GetInt("numWins", -1), 4);
  // The failed save must not leave its temporary files behind either.
  for (auto& e : fs::directory_iterator(saves)) EXPECT_EQ(e.path().string().find(".tmp"), std::string::npos);
}
#endif
}  // namespace
