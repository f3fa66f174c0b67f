#pragma once
// The save store: every persistent value of the game goes through these class-wide accessors
// under a plain, case-sensitive key. Integers are 32-bit, booleans are stored as 1/0.
//
// Two backends, fixed when the program is built:
//  - touch builds (WELKO_TOUCH_BUILD): straight to the engine's stored settings;
//  - desktop builds: two in-memory tables (integers and booleans / strings) persisted as two
//    binary files under <data folder>/SavesDir, with a backup pair refreshed at every start and
//    a daily pair per weekday. Loaded on first use; a change reaches the main pair within
//    SAVE_DELAY seconds of game frames (Tick) and at the latest when the application quits
//    (OnQuit). Both files of a pair are written to temporary files first and renamed integer file
//    first; a start finishes or drops what an interrupted write left. A write that fails is shown
//    once and tried again with the next change; the values stay in memory.
//
// Recovery at start (LoadGame) never loses what can still be read: a damaged file (or a main
// file that lacks records of the backup, which only loses keys with DeleteAll) is copied
// aside byte for byte (NAME.damaged-YYYYMMDD-HHMMSS) before anything is written, the records
// read before the damage are kept, the rest comes from the newest whole source among the main,
// backup and weekday pairs, and one message names what was recovered and where the copy is.
// A stored value outside what its key can hold (SaveValueRanges) is damage too, and values
// written together (the rank record) are taken together from one file.
//
// A run writes nothing at all while the saves could not be read (a folder that may not be
// searched: anything but "not found" when asking whether a file is there), or while another
// Welko holds the lock on the saves folder; the player is told once and plays on.
#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "persistence/SaveFile.h"
#include "platform/FolderLock.h"

class SaveManager {
 public:
  // A burst of changes within this many seconds goes to disk in one write.
  static constexpr float SAVE_DELAY = 0.5f;
  // Appended to the two long recovery messages.
  static constexpr const char* SUPPORT_ADDRESS = "support@welko-game.net";

  static constexpr bool IsMobileBuild() {
#ifdef WELKO_TOUCH_BUILD
    return true;
#else
    return false;
#endif
  }

  static void SetInt(const std::string& key, int value);
  static int GetInt(const std::string& key, int defaultValue);
  static void SetBool(const std::string& key, bool value);
  // True exactly when the key holds the integer 1; an absent key reads as false whatever the
  // default (every reader passes false).
  static bool GetBool(const std::string& key, bool defaultValue = false);
  static void SetString(const std::string& key, const std::string& value);
  static std::string GetString(const std::string& key, const std::string& defaultValue);
  static bool HasKey(const std::string& key);
  static void DeleteAll();

  // Desktop: writes the main pair (and the daily pair, once a day) now when
  // `overrideSaveDelay` is set or no save is being held back; otherwise the held-back save
  // picks the change up. Touch: only TryInit; the stored settings flush themselves.
  static void SaveGame(bool overrideSaveDelay = false);
  static void TryInit();

  // The per-frame save step; the save store's anchor object calls it every frame.
  static void Tick(float deltaTime);
  // When the application quits: a held-back save is written at once.
  static void OnQuit();

  // File backend.
  static std::string GetSavesPath();
  static std::string GetIncrementalBackupSavesPath();
  // 0 (or below, except -1): main pair; 1 or above: backup pair; -1: today's weekday pair.
  static std::string GetIntsPath(int fileNum);
  static std::string GetStringsPath(int fileNum);
  static bool WriteFile(int fileNum);
  static bool WriteFile(const std::string& intsPath, const std::string& stringsPath);
  static bool ReadFile(int fileNum);
  static bool ReadFile(const std::string& intsPath, const std::string& stringsPath);
  // Start-up load with recovery (see above); runs by itself on first use.
  static void LoadGame();

  // Forgets the in-memory tables and the run's flags without writing, so the next access
  // loads again (after the data folder changes, and in tests).
  static void Reload();

  // ---- The start journal (what a replay needs to start its match again) ----
  // One key as the store held it the first time something read it while the journal ran,
  // before anything wrote it: an integer or a text, or absent.
  struct StartValue {
    std::string key;
    bool isText = false;
    bool present = false;
    int32_t number = 0;
    std::string text;
  };
  // Starts a new journal (forgetting the old one).
  static void BeginJournal();
  // Stops it and hands back what it noted, in the order first read.
  static std::vector<StartValue> EndJournal();
  static bool JournalRunning() { return store().journalRunning; }
  // Writes the start values into the store (absent ones are left absent).
  static void ApplyStartValues(const std::vector<StartValue>& values);

  // Read-only views for the harness and tests.
  static float SaveDelay() { return store().saveDelay; }
  static bool SaveWaiting();
  // Why nothing is written in this run; empty when saving works.
  static const std::string& WritesHeld() { return store().writesHeld; }
  static const SaveFile::IntTable& IntValues() { return store().intValues; }
  static const SaveFile::StringTable& StringValues() { return store().stringValues; }

 private:
  static void EnsureLoaded();
  static void Changed();
  static void WriteNow();
  static void ReportWriteFailure();
  // From now on this run writes nothing; the player is told why, once.
  static void HoldWrites(const std::string& message);
  // Takes the lock on the saves folder; false when another Welko holds it.
  static bool TakeLock();
  // Copies aside the damaged files that could not be read at start, before their pair is
  // written; false while one still cannot be kept.
  static bool KeepPendingCopies(const std::string& intsPath, const std::string& stringsPath);

  static void NoteRead(const std::string& key, bool isText);
  static void NoteWrite(const std::string& key, bool isText);

  // The store of the run: what was read and written, and how the writing stands. Kept by the
  // live Session, so a fresh Session reads the data folder afresh.
  struct Store {
    bool journalRunning = false;
    bool journalWiped = false;
    std::vector<StartValue> journal;
    std::set<std::string> journalSeenNumbers;
    std::set<std::string> journalSeenTexts;

    float saveDelay = 0;
    SaveFile::IntTable intValues;
    SaveFile::StringTable stringValues;
    bool triedRestoringFromFileTwo = false;
    bool loaded = false;
    // The day of the last weekday-pair write of this run; the pair is written once a day.
    std::optional<long long> dailyWrittenDay;
    // Why the last write failed; whether that failure was shown already.
    std::string lastWriteError;
    std::string lastWritePath;
    bool writeFailureShown = false;
    // After DeleteAll the backup pair follows the main pair, so it cannot bring the old values back.
    bool backupFollowsMain = false;
    // Damaged files that could not be read to be copied aside: their pairs are not written.
    std::vector<std::string> pendingCopies;
    // Why this run writes nothing (the saves could not be read, or another Welko is running);
    // empty while it may write.
    std::string writesHeld;
    // The lock on the saves folder, held from the load to the end of the run.
    FolderLock lock;
  };
  static Store& store();
};
