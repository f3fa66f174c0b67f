#include "persistence/SaveManager.h"

#include <climits>

#include "foundation/PersistentGameController.h"
#include "persistence/SaveFileClock.h"
#include "platform/Component.h"
#include "platform/Engine.h"
#include "platform/Files.h"
#include "platform/Log.h"
#include "platform/StoredSettings.h"

namespace {
// Set by a change, cleared by the write that carries it.
bool gSaveWaiting = false;
// The object that survives every scene change and so can carry the save step.
Ref<PersistentGameController> gGameController;

// Rides on the persistent anchor: counts the held-back save down every frame and writes it
// when the application quits. Real time, so a paused game still saves.
class SaveFileTicker : public Component {
 public:
  void Update() override { SaveManager::Tick(Time::unscaledDeltaTime()); }
  void OnApplicationQuit() override { SaveManager::OnQuit(); }
};

bool& SaveWaitingFlag() { return gSaveWaiting; }

std::string PairPath(int fileNum, const char* baseName) {
  if (fileNum == -1)
    return SaveManager::GetIncrementalBackupSavesPath() + "/" + SaveFileClock::TodayName() + "_" + baseName;
  return SaveManager::GetSavesPath() + "/" + (fileNum < 1 ? "" : "backup_") + baseName;
}

const char* BOTH_UNREADABLE =
    "Normal file and backup save files could not be read, please make sure your save files are not open.\n\n"
    "If you have done this, restart your system and try again, or contact support at ";
const char* RESTORE_FAILED =
    "Normal save file could not be read, backup loaded but could not be retored. Please make sure your save "
    "files are not open.\n\nIf you have done this, restart your system and try again, or contact support at ";
}  // namespace

bool SaveManager::SaveWaiting() { return SaveWaitingFlag(); }

// --- Accessors ---------------------------------------------------------------------------------

void SaveManager::SetInt(const std::string& key, int value) {
  NoteWrite(key, false);
  if constexpr (IsMobileBuild()) {
    StoredSettings::SetInt(key, value);
  } else {
    EnsureLoaded();
    const int32_t* old = intValues.Find(key);
    if (old && *old == value) return;
    intValues.Set(key, value);
    Changed();
  }
}

int SaveManager::GetInt(const std::string& key, int defaultValue) {
  NoteRead(key, false);
  if constexpr (IsMobileBuild()) {
    return StoredSettings::GetInt(key, defaultValue);
  } else {
    EnsureLoaded();
    const int32_t* v = intValues.Find(key);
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
    const std::string* old = stringValues.Find(key);
    if (old && *old == value) return;
    stringValues.Set(key, value);
    Changed();
  }
}

std::string SaveManager::GetString(const std::string& key, const std::string& defaultValue) {
  NoteRead(key, true);
  if constexpr (IsMobileBuild()) {
    return StoredSettings::GetString(key, defaultValue);
  } else {
    EnsureLoaded();
    const std::string* v = stringValues.Find(key);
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
    return intValues.Contains(key) || stringValues.Contains(key);
  }
}

void SaveManager::DeleteAll() {
  // Whatever is read after this was not in the store when the journal began.
  if (journalRunning) journalWiped = true;
  if constexpr (IsMobileBuild()) {
    StoredSettings::DeleteAll();
  } else {
    // Load first, or a later first access would bring the deleted values back from disk.
    EnsureLoaded();
    intValues.Clear();
    stringValues.Clear();
  }
  SaveGame(false);
}

// --- Start journal ---------------------------------------------------------------------------

void SaveManager::BeginJournal() {
  journal.clear();
  journalSeenNumbers.clear();
  journalSeenTexts.clear();
  journalWiped = false;
  journalRunning = true;
}

std::vector<SaveManager::StartValue> SaveManager::EndJournal() {
  journalRunning = false;
  journalSeenNumbers.clear();
  journalSeenTexts.clear();
  return std::move(journal);
}

void SaveManager::NoteWrite(const std::string& key, bool isText) {
  if (!journalRunning) return;
  (isText ? journalSeenTexts : journalSeenNumbers).insert(key);
}

void SaveManager::NoteRead(const std::string& key, bool isText) {
  if (!journalRunning || journalWiped) return;
  if (!(isText ? journalSeenTexts : journalSeenNumbers).insert(key).second) return;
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
      if (const std::string* t = stringValues.Find(key)) {
        v.present = true;
        v.text = *t;
      }
    } else if (const int32_t* n = intValues.Find(key)) {
      v.present = true;
      v.number = *n;
    }
  }
  journal.push_back(std::move(v));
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
  if (!overrideSaveDelay && saveDelay > 0) {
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
  if (saveDelay <= 0) saveDelay = SAVE_DELAY;
}

void SaveManager::WriteNow() {
  // A failed write stays waiting, so the next change or the quit tries again.
  SaveWaitingFlag() = !WriteFile(0);
  long long today = SaveFileClock::Today();
  if (dailyWrittenDay != today && WriteFile(-1)) dailyWrittenDay = today;
}

void SaveManager::Tick(float deltaTime) {
  if (saveDelay < 0) return;
  saveDelay -= deltaTime;
  if (saveDelay <= 0 && SaveWaitingFlag()) SaveGame(false);
}

void SaveManager::OnQuit() {
  if constexpr (IsMobileBuild()) return;
  if (SaveWaitingFlag()) SaveGame(true);
}

void SaveManager::TryInit() {
  if (gGameController) return;
  // Without a running engine (tools, unit tests) there is no frame to drive the save step;
  // Tick and OnQuit are then called by hand.
  if (!Engine::Current()) return;
  PersistentGameController& anchor = PersistentGameController::Instance();
  gGameController = &anchor;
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
  // Each file is replaced atomically, so a failed or interrupted write leaves the old file whole
  // instead of a deleted or half-written one.
  if (!Files::WriteAtomic(intsPath, SaveFile::EncodeInts(intValues))) {
    Log::Info("Could not write save file " + intsPath);
    return false;
  }
  if (!Files::WriteAtomic(stringsPath, SaveFile::EncodeStrings(stringValues))) {
    Log::Info("Could not write save file " + stringsPath);
    return false;
  }
  return true;
}

bool SaveManager::ReadFile(const std::string& intsPath, const std::string& stringsPath) {
  Files::MakeDirs(GetSavesPath());
  intValues.Clear();
  stringValues.Clear();
  auto readOne = [](const std::string& path, auto&& decode) {
    if (!Files::Exists(path)) return true;
    auto bytes = Files::ReadAll(path);
    std::string error = "could not be opened";
    if (bytes && decode(*bytes, error)) return true;
    Log::Warning("Could not read save file " + path + ": " + error);
    return false;
  };
  if (!readOne(intsPath, [](const SaveFile::Bytes& b, std::string& e) { return SaveFile::DecodeInts(b, intValues, e); }))
    return false;
  return readOne(stringsPath,
                 [](const SaveFile::Bytes& b, std::string& e) { return SaveFile::DecodeStrings(b, stringValues, e); });
}

void SaveManager::LoadGame() {
  loaded = true;
  TryInit();
  bool folderExisted = Files::Exists(GetSavesPath());
  Files::MakeDirs(GetSavesPath());

  if (Files::Exists(GetIntsPath(0)) && Files::Exists(GetStringsPath(0)) && ReadFile(0)) {
    WriteFile(1);
    return;
  }
  if (!ReadFile(1)) {
    Log::Error(std::string(BOTH_UNREADABLE) + SUPPORT_ADDRESS + ".");
    return;
  }
  if (triedRestoringFromFileTwo) return;
  triedRestoringFromFileTwo = true;
  bool restored = WriteFile(0);
  if (!folderExisted) return;
  if (restored)
    Log::Error("Normal file could not be read, restored from backup.");
  else
    Log::Error(std::string(RESTORE_FAILED) + SUPPORT_ADDRESS + ".");
}

void SaveManager::EnsureLoaded() {
  if (!loaded) LoadGame();
}

void SaveManager::Reload() {
  loaded = false;
  intValues.Clear();
  stringValues.Clear();
  triedRestoringFromFileTwo = false;
  saveDelay = 0;
  SaveWaitingFlag() = false;
  dailyWrittenDay.reset();
  gGameController.Reset();
}
