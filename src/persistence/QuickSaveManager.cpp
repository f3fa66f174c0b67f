/*
 * Saves and restores the board of a running match through the save store. A flag says whether a
 * save exists, apart from the world string itself, and a counter tells how often that save was
 * loaded. Saving goes from the board's cells to world cells to a string, and loading goes the same
 * way back, with the keeper passed along to take the rebuilt hero.
 */
#include "persistence/QuickSaveManager.h"

#include <climits>

#include "persistence/SaveManager.h"
#include "persistence/WorldManager.h"
#include "platform/Log.h"

bool QuickSaveManager::SaveExists() { return SaveManager::GetBool(KEY_SAVE_EXISTS, false); }

// Only the flag is cleared; the world string stays in the store until the next save overwrites it.
void QuickSaveManager::DeleteSave() { SaveManager::SetBool(KEY_SAVE_EXISTS, false); }

void QuickSaveManager::Save(const SavedMatch& match) {
  if (match.IsGameOver()) return;
  SaveWorld();
  SaveManager::SetBool(KEY_SAVE_EXISTS, true);
  SaveManager::SetInt(KEY_SAVE_LOADED_COUNT, 0);
  Log::Info("GameSaved");
}

void QuickSaveManager::SaveWorld() {
  WorldManager& world = WorldManager::Instance();
  // Serialize works on the world cells, so the board must be copied into them first.
  world.SaveCellsToWorldCells();
  SaveManager::SetString(KEY_SAVED_WORLD, world.Serialize());
}

void QuickSaveManager::Load(SavedMatch& match, bool deleteSave) {
  if (!SaveExists() || match.IsGameOver()) return;
  // Cleared before the board is read, so a one-time save is used up even when LoadBoard refuses
  // it.
  if (deleteSave) SaveManager::SetBool(KEY_SAVE_EXISTS, false);
  const int loads = SaveManager::GetInt(KEY_SAVE_LOADED_COUNT, -1);
  // An absent count reads as -1 and becomes 0. At INT_MAX it stays put, since adding one would
  // overflow.
  SaveManager::SetInt(KEY_SAVE_LOADED_COUNT, loads < INT_MAX ? loads + 1 : INT_MAX);
  loading = true;
  if (LoadBoard(match)) Log::Info("GameLoaded");
  loading = false;
}

bool QuickSaveManager::LoadBoard(HeroKeeper& keeper) {
  WorldManager& world = WorldManager::Instance();
  // A damaged save must not wipe the board of the match being played.
  if (!world.Deserialize(SaveManager::GetString(KEY_SAVED_WORLD, ""))) return false;
  world.LoadWorldCellsToCells(keeper);
  return true;
}

void QuickSaveManager::SaveStats(const SavedMatch& match) {
  SaveManager::SetInt(KEY_GAME_MODE, static_cast<int>(match.MatchMode()));
}

void QuickSaveManager::LoadStats(SavedMatch& match) {
  int mode = SaveManager::GetInt(KEY_GAME_MODE, -1);
  // Only a mode the game knows; an absent or damaged value leaves the mode alone.
  if (mode == static_cast<int>(GameMode::None) || mode == static_cast<int>(GameMode::Ranked) ||
      mode == static_cast<int>(GameMode::Placement))
    match.SetMatchMode(static_cast<GameMode>(mode));
}
