#pragma once
// The quick-save of a match in progress: the board (terrain and actors) written to the save
// store as the world string under "savedWorld", and rebuilt from it. Score, combo, barrier,
// spell cooldowns and the turn state are not part of it.
#include <string>

#include "foundation/Singleton.h"
#include "persistence/SavedMatch.h"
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
  bool loading = false;

  static bool SaveExists();
  static void DeleteSave();

  // Nothing once the match is over.
  void Save(const SavedMatch& match);
  void SaveWorld();
  // Nothing without a save or once the match is over; deleteSave makes the save a one-time one.
  void Load(SavedMatch& match, bool deleteSave);
  // False when the saved world was refused; the board is then left as it is.
  bool LoadBoard(HeroKeeper& keeper);
  // The match's mode under "gameMode", and back (a value that names no mode changes nothing).
  void SaveStats(const SavedMatch& match);
  void LoadStats(SavedMatch& match);
};
