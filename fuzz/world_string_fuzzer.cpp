// Any text as a saved world. A refused world leaves the board alone; an accepted one loads onto a
// real board with its one hero, hands out ids above its own afterwards, and the loaded board
// saves back as a world that is accepted again.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "../tests/board/StandInDeps.h"
#include "actors/Actor.h"
#include "actors/ActorTemplates.h"
#include "board/Board.h"
#include "board/BoardTemplates.h"
#include "board/Cell.h"
#include "content/templates/EffectTemplates.h"
#include "persistence/WorldManager.h"
#include "platform/Engine.h"
#include "platform/Session.h"
#include "platform/Image.h"
#include "platform/Log.h"
#include "platform/Sprites.h"

namespace {
// No turn controller here: the loaded hero is read from the board.
struct NoKeeper : HeroKeeper {
  void TakeHero(Actor*) override {}
};

struct Scene {
  // Before the session and the engine, so that it outlasts the board and the actors.
  StandInDeps deps;
  Session session;
  Engine engine;
  Board* board = nullptr;
  WorldManager* world = nullptr;
  NoKeeper nobody;
  Scene() {
    Sprites::SetProvider([](const std::string& name) { Sprites::AddImage(name, Image(2, 2)); });
    Log::SetEchoLevel(LogLevel::Error);
    BoardTemplates::Register();
    ActorTemplates::Register();
    EffectTemplates::Register();
    board = Object::Create("Board")->AddComponent<Board>(deps.Deps());
    board->playBoardAnimation = false;
    WorldManager::EnsureExists(nullptr);
    world = &WorldManager::Instance();
    world->BuildNewWorld();
    engine.Step(1.0 / 60);
    // Quiet: refusals are what most inputs get; a level above Error echoes nothing.
    Log::SetEchoLevel(static_cast<LogLevel>(static_cast<int>(LogLevel::Error) + 1));
  }
};
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static Scene scene;
  const std::string text(reinterpret_cast<const char*>(data), size);
  const std::string before = scene.world->Serialize();
  bool accepted = WorldManager::CheckWorldString(text, scene.world->worldCells.Size()).empty();
  if (scene.world->Deserialize(text) != accepted) std::abort();
  if (!accepted) {
    if (scene.world->Serialize() != before) std::abort();
    return 0;
  }
  Actor::NextActorId() = 1;
  Actor* hero = scene.world->LoadWorldCellsToCells(scene.nobody);
  scene.engine.Step(1.0 / 60);
  if (!hero || !scene.world->loadedHero) std::abort();
  int highest = 0;
  for (const auto& r : scene.board->actorsOnBoard)
    if (const Actor* a = r.Get()) highest = std::max(highest, a->actorId);
  if (Actor::GetNextActorId() <= highest) std::abort();
  scene.world->SaveCellsToWorldCells();
  if (!WorldManager::CheckWorldString(scene.world->Serialize(), scene.world->worldCells.Size()).empty()) std::abort();
  return 0;
}
