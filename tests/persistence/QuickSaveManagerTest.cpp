/*
 * Saves a small real board through the quick save manager, changes it, loads it again and compares
 * the two as world strings. Saving writes the string and a load count to the settings store;
 * loading rebuilds the board from the string and raises the count. Both ask the match whether it
 * is over and do nothing if it is. The remaining tests cover a missing save, a damaged one and the
 * stored match mode.
 */
#include "persistence/QuickSaveManager.h"

#include <gtest/gtest.h>

#include <string>

#include "../board/StandInDeps.h"
#include "SaveStoreFixture.h"
#include "actors/Actor.h"
#include "actors/ActorTemplates.h"
#include "board/Board.h"
#include "board/BoardTemplates.h"
#include "board/Cell.h"
#include "content/templates/EffectTemplates.h"
#include "persistence/SaveManager.h"
#include "persistence/WorldManager.h"
#include "platform/Engine.h"
#include "platform/Session.h"
#include "platform/Image.h"
#include "platform/Sprites.h"

namespace {

// The match being saved: over or not, and its mode.
struct TestMatch : SavedMatch {
  bool over = false;
  GameMode mode = GameMode::Ranked;
  bool IsGameOver() const override { return over; }
  GameMode MatchMode() const override { return mode; }
  void SetMatchMode(GameMode m) override { mode = m; }
  // The board's own hero lookup is what these tests read.
  void TakeHero(Actor*) override {}
};

class QuickSaveTest : public SaveStoreFixture {
 protected:
  void SetUp() override {
    SaveStoreFixture::SetUp();
    Sprites::Clear();
    // Any sprite asked for becomes a 2 by 2 image, so actors and cells can be made without art
    // files.
    Sprites::SetProvider([](const std::string& name) { Sprites::AddImage(name, Image(2, 2)); });
    Log::SetEchoLevel(LogLevel::Error);
    // The templates must be registered before the board and its actors are created from them.
    BoardTemplates::Register();
    ActorTemplates::Register();
    EffectTemplates::Register();
    board = Object::Create("Board")->AddComponent<Board>(deps.Deps());
    board->playBoardAnimation = false;
    WorldManager::EnsureExists(nullptr);
    // Builds the cells that the next lines fill. The hero, the rat and the water give the world
    // string something to lose and regain.
    WorldManager::Instance().BuildNewWorld();
    board->GetCell({9, 8})->SpawnActor(ActorType::Welko, false, -1);
    board->GetCell({10, 8})->SpawnActor(ActorType::Rat, false, -1);
    board->GetCell({11, 8})->SetTerrainType(TerrainType::Water);
    QuickSaveManager::EnsureExists(nullptr);
    qs = &QuickSaveManager::Instance();
  }
  void TearDown() override {
    Sprites::SetProvider(nullptr);
    Log::SetEchoLevel(LogLevel::Warning);
    SaveStoreFixture::TearDown();
  }

  // Counts exact matches of the whole message, whatever its level.
  int Logged(const std::string& message) const {
    int n = 0;
    for (auto& [level, m] : logged) n += m == message ? 1 : 0;
    return n;
  }
  // The board as the world string would describe it.
  std::string BoardNow() {
    WorldManager::Instance().SaveCellsToWorldCells();
    return WorldManager::Instance().Serialize();
  }
  // Play on: the rat dies, the water dries up.
  void ChangeBoard() {
    Cell* c = board->GetCell({10, 8});
    c->DestroyActor(c->GetFirstActor(), DeathAnimation::None, HexPoint::Zero(), false);
    board->GetCell({11, 8})->SetTerrainType(TerrainType::Floor);
  }

  // Before the session and the engine, so that it outlasts the board and the actors.
  StandInDeps deps;
  Engine engine;
  Board* board = nullptr;
  QuickSaveManager* qs = nullptr;
  TestMatch match;
  // A short name for the match's flag. It has to be declared after match, which it refers to.
  bool& over = match.over;
};

TEST_F(QuickSaveTest, SaveWritesTheBoardUnderSavedWorld) {
  const std::string expected = BoardNow();
  // A count other than zero shows that saving resets it.
  SaveManager::SetInt("saveLoadedCount", 3);
  qs->Save(match);
  EXPECT_EQ(SaveManager::GetString("savedWorld", ""), expected);
  EXPECT_TRUE(QuickSaveManager::SaveExists());
  EXPECT_EQ(SaveManager::GetInt("saveLoadedCount", -1), 0);
  EXPECT_EQ(Logged("GameSaved"), 1);

  QuickSaveManager::DeleteSave();
  EXPECT_FALSE(QuickSaveManager::SaveExists());
}

TEST_F(QuickSaveTest, NothingIsSavedOrLoadedOnceTheMatchIsDecided) {
  over = true;
  qs->Save(match);
  EXPECT_FALSE(SaveManager::HasKey("savedWorld"));
  EXPECT_FALSE(QuickSaveManager::SaveExists());

  over = false;
  // A valid save now exists, so only the decided match can stop the load below. The count stays at
  // the 0 this save wrote.
  qs->Save(match);
  ChangeBoard();
  const std::string changed = BoardNow();
  over = true;
  qs->Load(match, false);
  EXPECT_EQ(BoardNow(), changed);
  EXPECT_EQ(SaveManager::GetInt("saveLoadedCount", -1), 0);
}

TEST_F(QuickSaveTest, LoadRestoresTheSavedBoardOnceOrAgain) {
  const std::string saved = BoardNow();
  qs->Save(match);
  ChangeBoard();
  ASSERT_NE(BoardNow(), saved);

  qs->Load(match, false);
  EXPECT_EQ(BoardNow(), saved);
  EXPECT_FALSE(qs->loading);
  EXPECT_EQ(Logged("GameLoaded"), 1);
  ChangeBoard();
  // The save survives an ordinary load, so the same board comes back twice and the count reaches
  // 2.
  qs->Load(match, false);
  EXPECT_EQ(BoardNow(), saved);
  EXPECT_EQ(SaveManager::GetInt("saveLoadedCount", -1), 2);

  // A one-time load uses the save up.
  qs->Load(match, true);
  EXPECT_FALSE(QuickSaveManager::SaveExists());
  EXPECT_EQ(SaveManager::GetInt("saveLoadedCount", -1), 3);
  ChangeBoard();
  const std::string changed = BoardNow();
  // With the save used up, a load changes neither the board nor the count.
  qs->Load(match, false);
  EXPECT_EQ(BoardNow(), changed);
  EXPECT_EQ(SaveManager::GetInt("saveLoadedCount", -1), 3);
}

TEST_F(QuickSaveTest, WithoutASaveNothingChangesNotEvenTheCount) {
  // The world string alone does not make a save: it was written without Save, and the load ignores
  // it.
  SaveManager::SetString("savedWorld", BoardNow());
  ChangeBoard();
  const std::string changed = BoardNow();
  qs->Load(match, true);
  EXPECT_EQ(BoardNow(), changed);
  EXPECT_FALSE(SaveManager::HasKey("saveLoadedCount"));
}

TEST_F(QuickSaveTest, ADamagedSaveLeavesTheMatchBoardAlone) {
  qs->Save(match);
  std::string damaged = SaveManager::GetString("savedWorld", "");
  // Half a world string cannot be read as a whole world. The load must find that out before it
  // touches the board.
  damaged.resize(damaged.size() / 2);
  SaveManager::SetString("savedWorld", damaged);
  const std::string now = BoardNow();
  // An equal string could also come from a rebuilt board; the reference proves that the same hero
  // is still alive.
  Ref<Actor> hero = Board::Welko();

  qs->Load(match, false);
  // Gives any delayed destruction a frame to take effect before the hero is checked.
  engine.Step(1.0 / 60);
  EXPECT_EQ(BoardNow(), now);
  EXPECT_TRUE(hero);
  EXPECT_EQ(Logged("GameLoaded"), 0);
  EXPECT_FALSE(qs->loading);
  EXPECT_EQ(Errors().size(), 1u);
}

TEST_F(QuickSaveTest, StatsKeepTheMatchMode) {
  GameMode& mode = match.mode;
  mode = GameMode::Placement;
  qs->SaveStats(match);
  EXPECT_EQ(SaveManager::GetInt("gameMode", -1), 2);
  // Changed away from the saved mode, so that the load has something to restore. Placement is
  // stored as 2.
  mode = GameMode::Ranked;
  qs->LoadStats(match);
  EXPECT_EQ(mode, GameMode::Placement);
  // A value that names no mode leaves the mode alone.
  SaveManager::SetInt("gameMode", 9);
  qs->LoadStats(match);
  EXPECT_EQ(mode, GameMode::Placement);
}

}  // namespace
