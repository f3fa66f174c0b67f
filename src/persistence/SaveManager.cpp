#include "persistence/SaveManager.h"

#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <ctime>
#include <filesystem>

#include "foundation/PersistentGameController.h"
#include "persistence/SaveFileClock.h"
#include "persistence/SaveValueRanges.h"
#include "platform/Component.h"
#include "platform/Engine.h"
#include "platform/Files.h"
#include "platform/Log.h"
#include "platform/StoredSettings.h"
#include "platform/Session.h"

namespace fs = std::filesystem;

namespace {
// The object that survives every scene change and so can carry the save step, kept by the
// live Session.
struct Anchor {
  Ref<PersistentGameController> controller;
  // Set by a change, cleared by the write that carries it.
  bool saveWaiting = false;
};
Ref<PersistentGameController>& GameController() { return Session::Get().State<Anchor>().controller; }

// Rides on the persistent anchor: counts the held-back save down every frame and writes it
// when the application quits. Real time, so a paused game still saves.
class SaveFileTicker : public Component {
 public:
  void Update() override { SaveManager::Tick(Time::unscaledDeltaTime()); }
  // Quiet until the frame in which a held-back save is written.
  int64_t QuietFrames(float, float unscaledDt) const override {
    float delay = SaveManager::SaveDelay();
    if (delay < 0 || unscaledDt <= 0) return QUIET_FOREVER;
    int64_t frames = 0;
    for (;;) {
      delay -= unscaledDt;
      if (delay <= 0 && SaveManager::SaveWaiting()) return frames;
      if (delay < 0) return QUIET_FOREVER;
      ++frames;
    }
  }
  void CatchUp(int64_t frames, float, float unscaledDt) override {
    // Quiet frames never write, so ticking is only counting down.
    for (int64_t i = 0; i < frames; ++i) SaveManager::Tick(unscaledDt);
  }
  void OnApplicationQuit() override { SaveManager::OnQuit(); }
};

bool& SaveWaitingFlag() { return Session::Get().State<Anchor>().saveWaiting; }

std::string PairPath(int fileNum, const char* baseName) {
  if (fileNum == -1)
    return SaveManager::GetIncrementalBackupSavesPath() + "/" + SaveFileClock::TodayName() + "_" + baseName;
  return SaveManager::GetSavesPath() + "/" + (fileNum < 1 ? "" : "backup_") + baseName;
}

// --- Start-up reading ---------------------------------------------------------------------------

// Unreadable: whether the file is there at all could not be told (a folder on the way that may
// not be searched); nothing may be written over what it may hold.
enum class FileState { Missing, Whole, Damaged, Unreadable };

struct FileRead {
  std::string path;
  FileState state = FileState::Missing;
  std::string error;
  // The bytes as read; none when the file is missing or could not be read.
  std::optional<SaveFile::Bytes> bytes;
  long long modified = 0;
};

template <class Table>
struct TableRead : FileRead {
  Table table;
};

struct PairRead {
  std::string label;
  TableRead<SaveFile::IntTable> ints;
  TableRead<SaveFile::StringTable> strings;
  bool Absent() const { return ints.state == FileState::Missing && strings.state == FileState::Missing; }
  // The first file of the pair whose presence could not be told, or null.
  const FileRead* Unreadable() const {
    if (ints.state == FileState::Unreadable) return &ints;
    if (strings.state == FileState::Unreadable) return &strings;
    return nullptr;
  }
  bool Whole() const { return ints.state == FileState::Whole && strings.state == FileState::Whole; }
};

// What a recovery took from where, for its message.
struct Recovery {
  struct Kept {
    std::string file;
    std::string error;
    size_t values;
  };
  std::vector<Kept> fromDamaged;
  // The whole sources that filled the tables ("normal" for the main pair itself).
  std::vector<std::string> sources;
  // Whether each table found a whole source at all.
  bool intsWhole = false;
  bool stringsWhole = false;
  std::vector<std::string> copies;
  std::vector<std::string> notCopied;
};

std::string FileName(const std::string& path) { return fs::path(path).filename().string(); }

bool EndsWith(const std::string& s, const std::string& end) {
  return s.size() >= end.size() && s.compare(s.size() - end.size(), end.size(), end) == 0;
}

// Drops the records whose values their keys cannot hold; says why for the first of them.
template <class Table, class Check>
bool DropImpossibleValues(Table& table, Check check, std::string& error) {
  Table kept;
  for (const auto& [key, value] : table.Entries()) {
    std::string why = check(key, value);
    if (why.empty())
      kept.Set(key, value);
    else if (error.empty())
      error = why;
  }
  if (kept.Count() == table.Count()) return true;
  table = std::move(kept);
  return false;
}

std::string CheckRecord(const std::string& key, int32_t value) { return SaveValueRanges::CheckInt(key, value); }
std::string CheckRecord(const std::string& key, const std::string& value) {
  return SaveValueRanges::CheckString(key, value);
}

template <class Table, class Decode>
void ReadTable(TableRead<Table>& f, const std::string& path, Decode decode) {
  f.path = path;
  std::string why;
  std::optional<bool> there = Files::Probe(path, why);
  if (!there) {
    f.state = FileState::Unreadable;
    f.error = why;
    Log::Warning("Could not tell whether save file " + path + " is there: " + why);
    return;
  }
  if (!*there) return;
  f.modified = Files::ModifiedTime(path).value_or(0);
  std::error_code ec;
  if (!fs::is_directory(path, ec)) f.bytes = Files::ReadAll(path);
  if (f.bytes && decode(*f.bytes, f.table, f.error)) {
    // Whole in form; a value its key cannot hold is damage as well.
    f.state = FileState::Whole;
    if (DropImpossibleValues(
            f.table, [](const std::string& key, const auto& value) { return CheckRecord(key, value); }, f.error))
      return;
  }
  f.state = FileState::Damaged;
  if (!f.bytes) f.error = "could not be opened";
  Log::Warning("Could not read save file " + path + ": " + f.error);
}

PairRead ReadPair(const std::string& intsPath, const std::string& stringsPath, const std::string& label) {
  PairRead pair;
  pair.label = label;
  ReadTable(pair.ints, intsPath, SaveFile::DecodeInts);
  ReadTable(pair.strings, stringsPath, SaveFile::DecodeStrings);
  return pair;
}

// Keys are never removed but by DeleteAll, after which the backup follows the main pair: a main
// file without some key of the backup lost records (cut short at a record boundary, emptied,
// zero-filled) even when what is left still reads.
template <class Table>
void DistrustWhatLostRecords(TableRead<Table>& main, const TableRead<Table>& backup) {
  if (main.state != FileState::Whole || backup.state != FileState::Whole) return;
  size_t lost = 0;
  for (const auto& [key, value] : backup.table.Entries()) lost += !main.table.Contains(key);
  if (lost == 0) return;
  main.state = FileState::Damaged;
  main.error = "it lacks " + std::to_string(lost) + " of the " + std::to_string(backup.table.Count()) +
               " records of the backup";
  Log::Warning("Could not trust save file " + main.path + ": " + main.error);
}

using Group = std::vector<std::string>;

bool InGroup(const std::vector<Group>& groups, const std::string& key) {
  for (const Group& g : groups)
    if (std::find(g.begin(), g.end(), key) != g.end()) return true;
  return false;
}

// The records of the damaged files newer than the newest whole file, then that whole file. The
// values of a group come from one file only: the newest that holds the whole group, or the
// newest whole file (which may hold none of it); with no whole file at all, the newest that holds
// most of it.
template <class Table>
bool MergeNewestFirst(std::vector<PairRead>& sources, TableRead<Table> PairRead::*member, Table& into,
                      Recovery& recovery, const std::vector<Group>& groups) {
  // Newest first; among equals the main pair, then the backup, then the weekdays.
  std::vector<PairRead*> order;
  for (PairRead& s : sources)
    if ((s.*member).state != FileState::Missing && (s.*member).state != FileState::Unreadable) order.push_back(&s);
  std::stable_sort(order.begin(), order.end(),
                   [member](const PairRead* a, const PairRead* b) { return (a->*member).modified > (b->*member).modified; });
  // How many values each file gave, for the message.
  std::vector<size_t> gave(order.size(), 0);
  std::vector<bool> groupTaken(groups.size(), false);
  auto takeGroup = [&](size_t g, size_t i) {
    for (const std::string& k : groups[g])
      if (const auto* v = (order[i]->*member).table.Find(k)) gave[i] += into.AddIfAbsent(k, *v);
    groupTaken[g] = true;
  };
  size_t wholeAt = order.size();
  for (size_t i = 0; i < order.size() && wholeAt == order.size(); ++i) {
    const TableRead<Table>& f = order[i]->*member;
    const bool whole = f.state == FileState::Whole;
    for (const auto& [key, value] : f.table.Entries())
      if (!InGroup(groups, key)) gave[i] += into.AddIfAbsent(key, value);
    for (size_t g = 0; g < groups.size(); ++g) {
      if (groupTaken[g]) continue;
      bool all = std::all_of(groups[g].begin(), groups[g].end(), [&](const std::string& k) { return f.table.Contains(k); });
      if (all || whole) takeGroup(g, i);
    }
    if (whole) wholeAt = i;
  }
  if (wholeAt == order.size())
    for (size_t g = 0; g < groups.size(); ++g) {
      if (groupTaken[g]) continue;
      size_t best = order.size(), bestCount = 0;
      for (size_t i = 0; i < order.size(); ++i) {
        const Table& t = (order[i]->*member).table;
        size_t n = std::count_if(groups[g].begin(), groups[g].end(), [&](const std::string& k) { return t.Contains(k); });
        if (n > bestCount) best = i, bestCount = n;
      }
      if (best < order.size()) takeGroup(g, best);
    }
  for (size_t i = 0; i < order.size() && i < wholeAt; ++i) {
    const TableRead<Table>& f = order[i]->*member;
    if (gave[i] > 0) recovery.fromDamaged.push_back({FileName(f.path), f.error, gave[i]});
  }
  if (wholeAt == order.size()) return false;
  const std::string& label = order[wholeAt]->label;
  if (label != "normal" && std::find(recovery.sources.begin(), recovery.sources.end(), label) == recovery.sources.end())
    recovery.sources.push_back(label);
  return true;
}

std::string LocalStamp() {
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char text[32];
  std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
  return text;
}

std::string Join(const std::vector<std::string>& parts, const std::string& separator) {
  std::string out;
  for (const std::string& p : parts) out += (out.empty() ? "" : separator) + p;
  return out;
}

// Short enough for the notice on screen: what happened, where the copy is, what was kept. The
// details of each damage are in the log's warnings.
std::string RecoveryMessage(const Recovery& r, bool restored, bool backupExists) {
  std::string from = r.sources.empty() ? "" : Join(r.sources, " and ");
  std::string named = from == "backup" ? "backup" : "the " + from;
  bool incomplete = !r.intsWhole || !r.stringsWhole || r.sources.empty();
  std::string msg;
  if (incomplete)
    msg = backupExists ? "Normal file and backup save files could not be read." : "Normal file could not be read, and there is no backup yet.";
  else if (!restored)
    msg = "Normal save file could not be read, " + named + " loaded but could not be restored.";
  else
    msg = "Normal file could not be read, restored from " + named + ".";
  if (!r.copies.empty())
    msg += std::string(r.copies.size() == 1 ? " The damaged file was kept as " : " The damaged files were kept as ") +
           Join(r.copies, ", ") + ".";
  size_t kept = 0;
  for (const Recovery::Kept& k : r.fromDamaged) kept += k.values;
  if (kept > 0)
    msg += " " + std::to_string(kept) + (kept == 1 ? " value" : " values") + " read before the damage " +
           (kept == 1 ? "was" : "were") + " kept.";
  if (!r.notCopied.empty())
    msg += " " + Join(r.notCopied, ", ") + " could not be read to keep a copy, so nothing is written over it.";
  if (!restored)
    msg += std::string(" Please make sure your save files are not open.\n\nIf you have done this, restart your system "
                       "and try again, or contact support at ") +
           SaveManager::SUPPORT_ADDRESS + ".";
  else if (incomplete || !r.notCopied.empty())
    msg += std::string("\n\nIf anything is missing, contact support at ") + SaveManager::SUPPORT_ADDRESS + ".";
  return msg;
}

// Removes what interrupted writes of the store left in a folder. A string file written whole
// whose integer partner was already renamed into place is renamed after it: the pair then holds
// the new values in both files. Run only under the lock of the saves folder (or in a folder of
// this run alone), so no other game is writing: what is there is decided by the files alone,
// whatever process the number in a temporary name belongs to now.
void TidyTempFiles(const std::string& folder) {
  const std::vector<std::string> names = Files::List(folder);
  auto listed = [&names](const std::string& name) { return std::find(names.begin(), names.end(), name) != names.end(); };
  bool changed = false;
  for (const std::string& name : names) {
    size_t at = name.rfind(".tmp");
    if (at == std::string::npos || at + 4 >= name.size()) continue;
    std::string digits = name.substr(at + 4);
    if (!std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; })) continue;
    std::string base = name.substr(0, at);
    if (!EndsWith(base, "corvelInts.sav") && !EndsWith(base, "corvelStrings.sav") &&
        base.find(".sav.damaged-") == std::string::npos)
      continue;
    const std::string temp = folder + "/" + name;
    const std::string strings = "corvelStrings.sav";
    if (EndsWith(base, strings)) {
      // Decided on the listing as found: the partner may be removed earlier in this loop.
      std::string intsBase = base.substr(0, base.size() - strings.size()) + "corvelInts.sav";
      std::string error;
      if (!listed(intsBase + ".tmp" + digits) && listed(intsBase) &&
          Files::Rename(temp, folder + "/" + base, error)) {
        Log::Info("Finished an interrupted save of " + base);
        changed = true;
        continue;
      }
    }
    changed |= Files::Remove(temp);
  }
  if (changed) Files::SyncFolder(folder);
}

// A byte-for-byte copy beside the file; an identical copy kept before will do.
std::optional<std::string> KeepDamagedCopy(const std::string& path, const SaveFile::Bytes& bytes) {
  fs::path p(path);
  const std::string folder = p.parent_path().string();
  const std::string prefix = p.filename().string() + ".damaged-";
  for (const std::string& name : Files::List(folder))
    if (name.rfind(prefix, 0) == 0 && name.find(".tmp") == std::string::npos &&
        Files::ReadAll(folder + "/" + name) == bytes)
      return folder + "/" + name;
  std::string copy = path + ".damaged-" + LocalStamp();
  for (int n = 2; Files::Exists(copy); ++n) copy = path + ".damaged-" + LocalStamp() + "-" + std::to_string(n);
  if (!Files::WriteAtomic(copy, bytes)) return std::nullopt;
  return copy;
}
}  // namespace

SaveManager::Store& SaveManager::store() { return Session::Get().State<Store>(); }

bool SaveManager::SaveWaiting() { return SaveWaitingFlag(); }

// --- Accessors ---------------------------------------------------------------------------------

void SaveManager::SetInt(const std::string& key, int value) {
  NoteWrite(key, false);
  if constexpr (IsMobileBuild()) {
    StoredSettings::SetInt(key, value);
  } else {
    EnsureLoaded();
    const int32_t* old = store().intValues.Find(key);
    if (old && *old == value) return;
    store().intValues.Set(key, value);
    Changed();
  }
}

int SaveManager::GetInt(const std::string& key, int defaultValue) {
  NoteRead(key, false);
  if constexpr (IsMobileBuild()) {
    return StoredSettings::GetInt(key, defaultValue);
  } else {
    EnsureLoaded();
    const int32_t* v = store().intValues.Find(key);
    return v ? *v : defaultValue;
  }
}

void SaveManager::SetBool(const std::string& key, bool value) { SetInt(key, value ? 1 : 0); }

bool SaveManager::GetBool(const std::string& key, bool /*defaultValue*/) { return GetInt(key, 0) == 1; }

void SaveManager::SetString(const std::string& key, const std::string& value) {
  NoteWrite(key, true);
  if constexpr (IsMobileBuild()) {
    StoredSettings::SetString(key, value);
  } else {
    EnsureLoaded();
    const std::string* old = store().stringValues.Find(key);
    if (old && *old == value) return;
    store().stringValues.Set(key, value);
    Changed();
  }
}

std::string SaveManager::GetString(const std::string& key, const std::string& defaultValue) {
  NoteRead(key, true);
  if constexpr (IsMobileBuild()) {
    return StoredSettings::GetString(key, defaultValue);
  } else {
    EnsureLoaded();
    const std::string* v = store().stringValues.Find(key);
    return v ? *v : defaultValue;
  }
}

bool SaveManager::HasKey(const std::string& key) {
  NoteRead(key, false);
  NoteRead(key, true);
  if constexpr (IsMobileBuild()) {
    return StoredSettings::HasKey(key);
  } else {
    EnsureLoaded();
    return store().intValues.Contains(key) || store().stringValues.Contains(key);
  }
}

void SaveManager::DeleteAll() {
  // Whatever is read after this was not in the store when the journal began.
  if (store().journalRunning) store().journalWiped = true;
  if constexpr (IsMobileBuild()) {
    StoredSettings::DeleteAll();
  } else {
    // Load first, or a later first access would bring the deleted values back from disk.
    EnsureLoaded();
    store().intValues.Clear();
    store().stringValues.Clear();
    store().backupFollowsMain = true;
  }
  SaveGame(false);
}

// --- Start journal ---------------------------------------------------------------------------

void SaveManager::BeginJournal() {
  store().journal.clear();
  store().journalSeenNumbers.clear();
  store().journalSeenTexts.clear();
  store().journalWiped = false;
  store().journalRunning = true;
}

std::vector<SaveManager::StartValue> SaveManager::EndJournal() {
  store().journalRunning = false;
  store().journalSeenNumbers.clear();
  store().journalSeenTexts.clear();
  return std::move(store().journal);
}

void SaveManager::NoteWrite(const std::string& key, bool isText) {
  if (!store().journalRunning) return;
  (isText ? store().journalSeenTexts : store().journalSeenNumbers).insert(key);
}

void SaveManager::NoteRead(const std::string& key, bool isText) {
  if (!store().journalRunning || store().journalWiped) return;
  if (!(isText ? store().journalSeenTexts : store().journalSeenNumbers).insert(key).second) return;
  StartValue v;
  v.key = key;
  v.isText = isText;
  if constexpr (IsMobileBuild()) {
    // One table of typed values: a text and a number under one key cannot both be present.
    if (StoredSettings::HasKey(key)) {
      if (isText) {
        const std::string marker = std::string("\x01none");
        v.text = StoredSettings::GetString(key, marker);
        v.present = v.text != marker;
        if (!v.present) v.text.clear();
      } else {
        v.number = StoredSettings::GetInt(key, INT32_MIN);
        v.present = v.number != INT32_MIN || StoredSettings::GetInt(key, 0) == INT32_MIN;
      }
    }
  } else {
    EnsureLoaded();
    if (isText) {
      if (const std::string* t = store().stringValues.Find(key)) {
        v.present = true;
        v.text = *t;
      }
    } else if (const int32_t* n = store().intValues.Find(key)) {
      v.present = true;
      v.number = *n;
    }
  }
  store().journal.push_back(std::move(v));
}

void SaveManager::ApplyStartValues(const std::vector<StartValue>& values) {
  for (const StartValue& v : values) {
    if (!v.present) continue;
    if (v.isText) SetString(v.key, v.text);
    else SetInt(v.key, v.number);
  }
}

// --- Write policy ------------------------------------------------------------------------------

void SaveManager::SaveGame(bool overrideSaveDelay) {
  TryInit();
  if constexpr (IsMobileBuild()) return;
  // Never write before the files were read: that would replace the save with empty tables.
  EnsureLoaded();
  if (!overrideSaveDelay && store().saveDelay > 0) {
    SaveWaitingFlag() = true;
    return;
  }
  WriteNow();
}

void SaveManager::Changed() {
  // The first change may come before the engine ran; the anchor is fetched once it does.
  TryInit();
  SaveWaitingFlag() = true;
  // The first change of a burst starts the countdown; later ones ride along with it.
  if (store().saveDelay <= 0) store().saveDelay = SAVE_DELAY;
}

void SaveManager::WriteNow() {
  // A failed write stays waiting, so the next change or the quit tries again.
  bool written = WriteFile(0);
  SaveWaitingFlag() = !written;
  if (!written) {
    ReportWriteFailure();
  } else {
    store().writeFailureShown = false;
    if (store().backupFollowsMain && WriteFile(1)) store().backupFollowsMain = false;
  }
  long long today = SaveFileClock::Today();
  if (store().dailyWrittenDay != today && WriteFile(-1)) store().dailyWrittenDay = today;
}

void SaveManager::ReportWriteFailure() {
  // Held writes were explained once when they were held.
  if (!store().writesHeld.empty()) return;
  // Once until a write succeeds again: every retry of a full disk need not say it anew.
  if (store().writeFailureShown) return;
  store().writeFailureShown = true;
  // The reason first: a long path must not push it out of sight.
  Log::Error("Your progress could not be saved: " + store().lastWriteError + " (" + store().lastWritePath +
             "). The game keeps it and tries again with the next change; please make sure " + GetSavesPath() +
             " can be written.");
}

void SaveManager::HoldWrites(const std::string& message) {
  if (!store().writesHeld.empty()) return;
  store().writesHeld = message;
  Log::Error(message);
}

bool SaveManager::TakeLock() {
  // A second load in the same run keeps the lock it has: letting go would open a gap.
  if (Files::DataFolderIsPrivate() || store().lock.IsHeld()) return true;
  std::string error;
  switch (store().lock.Acquire(GetSavesPath(), error)) {
    case FolderLock::Result::Held: return true;
    case FolderLock::Result::Busy: return false;
    case FolderLock::Result::Failed:
      // A folder that cannot be locked (or made) still saves; a write that fails says why.
      Log::Warning("Could not lock the saves folder " + GetSavesPath() + ": " + error);
      return true;
  }
  return true;
}

void SaveManager::Tick(float deltaTime) {
  if (store().saveDelay < 0) return;
  store().saveDelay -= deltaTime;
  if (store().saveDelay <= 0 && SaveWaitingFlag()) SaveGame(false);
}

void SaveManager::OnQuit() {
  if constexpr (IsMobileBuild()) return;
  if (SaveWaitingFlag()) SaveGame(true);
}

void SaveManager::TryInit() {
  if (GameController()) return;
  // Without a running engine (tools, unit tests) there is no frame to drive the save step;
  // Tick and OnQuit are then called by hand.
  if (!Engine::Current()) return;
  // The store makes its own anchor, the first time it is used in a session.
  PersistentGameController::EnsureExists(nullptr);
  PersistentGameController& anchor = PersistentGameController::Instance();
  GameController() = &anchor;
  if constexpr (!IsMobileBuild()) {
    if (!anchor.object()->GetComponent<SaveFileTicker>()) anchor.object()->AddComponent<SaveFileTicker>();
  }
}

// --- Files -------------------------------------------------------------------------------------

std::string SaveManager::GetSavesPath() { return Files::DataFolder() + "/SavesDir"; }

std::string SaveManager::GetIncrementalBackupSavesPath() { return Files::DataFolder() + "/SavesDir/daily"; }

std::string SaveManager::GetIntsPath(int fileNum) { return PairPath(fileNum, "corvelInts.sav"); }

std::string SaveManager::GetStringsPath(int fileNum) { return PairPath(fileNum, "corvelStrings.sav"); }

bool SaveManager::WriteFile(int fileNum) { return WriteFile(GetIntsPath(fileNum), GetStringsPath(fileNum)); }

bool SaveManager::ReadFile(int fileNum) { return ReadFile(GetIntsPath(fileNum), GetStringsPath(fileNum)); }

bool SaveManager::WriteFile(const std::string& intsPath, const std::string& stringsPath) {
  // Both files go to temporary files first and are renamed integer file first, so a write cut
  // short leaves either the old pair, or the new integer file beside a whole new string file
  // that the next start renames into place.
  auto fail = [](const std::string& path, const std::string& why) {
    store().lastWritePath = path;
    store().lastWriteError = why;
    Log::Info("Could not write save file " + path + ": " + why);
    return false;
  };
  if (!store().writesHeld.empty()) return fail(intsPath, "this run writes no saves");
  if (!KeepPendingCopies(intsPath, stringsPath))
    return fail(intsPath, "a damaged save file of this pair could not be copied aside yet");
  fs::path folder = fs::path(intsPath).parent_path();
  std::string folderError;
  // The true reason: a folder that could not be made, not the missing file that follows.
  if (!Files::MakeDirs(folder.string(), folderError)) return fail(folder.string(), folderError);
  const std::string intsTemp = Files::TempPathFor(intsPath);
  const std::string stringsTemp = Files::TempPathFor(stringsPath);
  std::string error;
  if (!Files::WriteSynced(intsTemp, SaveFile::EncodeInts(store().intValues), error)) return fail(intsPath, error);
  if (!Files::WriteSynced(stringsTemp, SaveFile::EncodeStrings(store().stringValues), error)) {
    Files::Remove(intsTemp);
    return fail(stringsPath, error);
  }
  if (!Files::Rename(intsTemp, intsPath, error)) {
    Files::Remove(intsTemp);
    Files::Remove(stringsTemp);
    return fail(intsPath, error);
  }
  if (!Files::Rename(stringsTemp, stringsPath, error)) {
    Files::SyncFolder(folder.string());
    // The whole new string file stays beside the new integer file for the next start.
    return fail(stringsPath, error);
  }
  Files::SyncFolder(folder.string());
  if (fs::path(stringsPath).parent_path() != folder) Files::SyncFolder(fs::path(stringsPath).parent_path().string());
  return true;
}

bool SaveManager::ReadFile(const std::string& intsPath, const std::string& stringsPath) {
  Files::MakeDirs(GetSavesPath());
  store().intValues.Clear();
  store().stringValues.Clear();
  auto readOne = [](const std::string& path, auto&& decode) {
    std::string why;
    std::optional<bool> there = Files::Probe(path, why);
    if (!there) {
      Log::Warning("Could not tell whether save file " + path + " is there: " + why);
      return false;
    }
    if (!*there) return true;
    auto bytes = Files::ReadAll(path);
    std::string error = "could not be opened";
    if (bytes && decode(*bytes, error)) return true;
    Log::Warning("Could not read save file " + path + ": " + error);
    return false;
  };
  if (!readOne(intsPath, [](const SaveFile::Bytes& b, std::string& e) { return SaveFile::DecodeInts(b, store().intValues, e); }))
    return false;
  return readOne(stringsPath,
                 [](const SaveFile::Bytes& b, std::string& e) { return SaveFile::DecodeStrings(b, store().stringValues, e); });
}

bool SaveManager::KeepPendingCopies(const std::string& intsPath, const std::string& stringsPath) {
  bool ok = true;
  for (auto it = store().pendingCopies.begin(); it != store().pendingCopies.end();) {
    if (*it != intsPath && *it != stringsPath) {
      ++it;
      continue;
    }
    auto bytes = Files::ReadAll(*it);
    if (bytes && KeepDamagedCopy(*it, *bytes)) {
      it = store().pendingCopies.erase(it);
    } else if (!Files::Exists(*it)) {
      it = store().pendingCopies.erase(it);
    } else {
      ok = false;
      ++it;
    }
  }
  return ok;
}

namespace {
std::string CannotReadMessage(const std::string& path, const std::string& why) {
  return "Your saves could not be read: " + why + " (" + path + "). This run saves nothing, so they stay as they are; "
         "please make sure " + SaveManager::GetSavesPath() + " can be read, then start Welko again.";
}

const char* const ANOTHER_WELKO =
    "Another Welko is running with these saves, so this one cannot save: nothing you do here is kept. "
    "Close the other one, then start this one again to save.";

// Whether some file a recovery would read could not even be told to be there.
const FileRead* FirstUnreadable(const std::vector<PairRead>& sources) {
  for (const PairRead& s : sources)
    if (const FileRead* f = s.Unreadable()) return f;
  return nullptr;
}
}  // namespace

void SaveManager::LoadGame() {
  store().loaded = true;
  TryInit();
  store().intValues.Clear();
  store().stringValues.Clear();
  std::string why;
  const std::optional<bool> folderThere = Files::Probe(GetSavesPath(), why);
  if (!folderThere) {
    // Not "no saves": saves that may well be there, which must not be written over.
    HoldWrites(CannotReadMessage(GetSavesPath(), why));
    return;
  }
  bool folderExisted = *folderThere;
  Files::MakeDirs(GetSavesPath());
  // Another Welko writing these files: read them, write nothing, tidy nothing of its.
  if (!TakeLock()) HoldWrites(ANOTHER_WELKO);
  if (store().writesHeld.empty()) {
    TidyTempFiles(GetSavesPath());
    TidyTempFiles(GetIncrementalBackupSavesPath());
  }

  std::vector<PairRead> sources;
  // Main, backup and seven weekdays; the references below stay valid.
  sources.reserve(9);
  sources.push_back(ReadPair(GetIntsPath(0), GetStringsPath(0), "normal"));
  sources.push_back(ReadPair(GetIntsPath(1), GetStringsPath(1), "backup"));
  PairRead& main = sources[0];
  const PairRead& backup = sources[1];
  DistrustWhatLostRecords(main.ints, backup.ints);
  DistrustWhatLostRecords(main.strings, backup.strings);
  if (const FileRead* f = FirstUnreadable(sources)) HoldWrites(CannotReadMessage(f->path, f->error));

  if (main.Whole()) {
    store().intValues = std::move(main.ints.table);
    store().stringValues = std::move(main.strings.table);
    if (!WriteFile(1)) ReportWriteFailure();
    return;
  }

  for (int weekday = 0; weekday < 7; ++weekday) {
    std::string prefix = GetIncrementalBackupSavesPath() + "/" + SaveFileClock::WeekdayName(weekday) + "_";
    sources.push_back(ReadPair(prefix + "corvelInts.sav", prefix + "corvelStrings.sav",
                               std::string(SaveFileClock::WeekdayName(weekday)) + " backup"));
  }
  if (const FileRead* f = FirstUnreadable(sources)) HoldWrites(CannotReadMessage(f->path, f->error));
  bool anything = false;
  for (const PairRead& s : sources) anything |= !s.Absent();
  if (!anything) {
    // A first run: empty main files, nothing to say.
    store().triedRestoringFromFileTwo = true;
    if (!WriteFile(0)) ReportWriteFailure();
    return;
  }

  Recovery recovery;
  recovery.intsWhole =
      MergeNewestFirst(sources, &PairRead::ints, store().intValues, recovery, SaveValueRanges::IntGroups());
  recovery.stringsWhole = MergeNewestFirst(sources, &PairRead::strings, store().stringValues, recovery, {});
  // Nothing is written, so nothing needs to be copied aside, and the message already given says
  // why nothing is restored.
  if (!store().writesHeld.empty()) return;

  // Every damaged file is kept before anything is written.
  for (PairRead& s : sources)
    for (FileRead* f : {static_cast<FileRead*>(&s.ints), static_cast<FileRead*>(&s.strings)}) {
      if (f->state != FileState::Damaged) continue;
      std::optional<std::string> copy = f->bytes ? KeepDamagedCopy(f->path, *f->bytes) : std::nullopt;
      if (copy)
        recovery.copies.push_back(*copy);
      else {
        recovery.notCopied.push_back(f->path);
        if (std::find(store().pendingCopies.begin(), store().pendingCopies.end(), f->path) == store().pendingCopies.end())
          store().pendingCopies.push_back(f->path);
      }
    }

  if (store().triedRestoringFromFileTwo) return;
  store().triedRestoringFromFileTwo = true;
  bool restored = WriteFile(0);
  if (!folderExisted) return;
  Log::Error(RecoveryMessage(recovery, restored, !backup.Absent()));
}

void SaveManager::EnsureLoaded() {
  if (!store().loaded) LoadGame();
}

void SaveManager::Reload() {
  store().loaded = false;
  store().intValues.Clear();
  store().stringValues.Clear();
  store().triedRestoringFromFileTwo = false;
  store().saveDelay = 0;
  SaveWaitingFlag() = false;
  store().dailyWrittenDay.reset();
  store().lastWriteError.clear();
  store().lastWritePath.clear();
  store().writeFailureShown = false;
  store().backupFollowsMain = false;
  store().pendingCopies.clear();
  store().writesHeld.clear();
  store().lock.Release();
  GameController().Reset();
}
