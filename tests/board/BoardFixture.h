#pragma once
// A real engine with the board of the match scene: 689 cells from the game's own templates, the
// actors' template, and recorders in place of the subsystems the board calls (StandInDeps).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "actors/Actor.h"
#include "actors/ActorTemplates.h"
#include "board/Board.h"
#include "board/BoardTemplates.h"
#include "board/Cell.h"
#include "StandInDeps.h"
#include "content/templates/EffectTemplates.h"
#include "foundation/Helpers.h"
#include "platform/Engine.h"
#include "platform/Session.h"
#include "platform/Image.h"
#include "platform/Log.h"
#include "platform/Object.h"
#include "platform/SpriteRenderer.h"
#include "platform/Sprites.h"

class BoardFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    Sprites::Clear();
    // Every named picture exists as a tiny image: the tests look at names, not pixels.
    Sprites::SetProvider([](const std::string& name) { Sprites::AddImage(name, Image(2, 2)); });
    Log::SetEchoLevel(LogLevel::Error);
    BoardTemplates::Register();
    ActorTemplates::Register();
    EffectTemplates::Register();
    Helpers::rng.seed(7);
    auto& s = deps;
    s.playSound = [this](const std::string& n) { events.push_back("sound " + n); };
    s.damageWelko = [this](int d) { events.push_back("damage " + std::to_string(d)); };
    s.pauseEnemyTurn = [this] { events.push_back("pause"); };
    s.unpauseEnemyTurn = [this] { events.push_back("unpause"); };
    board = Object::Create("Board")->AddComponent<Board>(deps.Deps());
    board->playBoardAnimation = false;
  }
  void TearDown() override {
    Sprites::SetProvider(nullptr);
    Log::SetEchoLevel(LogLevel::Warning);
  }

  void Step(double seconds) {
    for (int i = 0, n = int(seconds * 60 + 0.5); i < n; ++i) engine.Step(1.0 / 60);
  }
  Cell* At(int x, int y) const { return board->GetCell({x, y}); }
  Actor* Spawn(int x, int y, ActorType type) { return At(x, y)->SpawnActor(type, false, -1); }
  bool Saw(const std::string& event) const {
    for (const auto& e : events)
      if (e == event) return true;
    return false;
  }
  // Everything water except the listed points.
  void FloodAllBut(const std::vector<HexPoint>& land) {
    for (Cell* c : board->AllCells()) c->SetTerrainType(TerrainType::Water);
    for (HexPoint p : land) board->GetCell(p)->SetTerrainType(TerrainType::Floor);
  }

  // Before the session and the engine, so that it outlasts the board and the actors.
  StandInDeps deps;
  Session session;
  Engine engine;
  Board* board = nullptr;
  std::vector<std::string> events;
};
