#pragma once
// The quick-save of a match in progress: the board (terrain and actors) written to the save
// store as the world string under "savedWorld", and rebuilt from it. Score, combo, barrier,
// spell cooldowns and the turn state are not part of it.
#include <functional>
#include <string>

#include "core/GameMode.h"
#include "foundation/Singleton.h"
#include "platform/Handle.h"
#include "platform/Object.h"

class QuickSaveManager : public Singleton<QuickSaveManager> {
 public:
  static constexpr const char* KEY_SAVE_EXISTS = "saveExists";
  static constexpr const char* KEY_SAVE_LOADED_COUNT = "saveLoadedCount";
  static constexpr const char* KEY_SAVED_WORLD = "savedWorld";
  static constexpr const char* KEY_GAME_MODE = "gameMode";

  // Not used.
  Ref<Object> loadingScreen;
  // True only while a load runs.
  static inline bool loading = false;

  // ---- What the quick-save asks of the match controller ----
  // Whether the match is over. Empty: the actors' game-over service, and if that is empty too,
  // not over.
  static inline std::function<bool()> isMatchOver;
  // The class-wide match mode. Empty: the stats are neither written nor read.
  static inline std::function<GameMode()> getGameMode;
  static inline std::function<void(GameMode)> setGameMode;
  static void ClearHooks();

  static bool SaveExists();
  static void DeleteSave();

  // Nothing once the match is over.
  void Save();
  void SaveWorld();
  // Nothing without a save or once the match is over; deleteSave makes the save a one-time one.
  void Load(bool deleteSave);
  // False when the saved world was refused; the board is then left as it is.
  bool LoadBoard();
  void SaveStats();
  void LoadStats();

 private:
  static bool MatchOver();
};
