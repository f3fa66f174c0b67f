#include "persistence/WorldManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

#include "../board/StandInDeps.h"
#include "actors/Actor.h"
#include "actors/ActorRegistry.h"
#include "actors/ActorTemplates.h"
#include "board/Board.h"
#include "board/BoardTemplates.h"
#include "board/Cell.h"
#include "board/Effect.h"
#include "content/templates/EffectTemplates.h"
#include "foundation/Helpers.h"
#include "platform/Camera.h"
#include "platform/Engine.h"
#include "platform/Session.h"
#include "platform/Transform.h"
#include "platform/Image.h"
#include "platform/Log.h"
#include "platform/Sprites.h"

namespace {

// ---------------------------------------------------------------- one record

TEST(WorldCell, PiecesOfTheWorkedExample) {
  WorldCell hero, water, pair;
  hero.AddActor(7, ActorType::Welko, true);
  hero.SetTerrainType(TerrainType::Floor);
  water.SetTerrainType(TerrainType::Water);
  pair.AddActor(12, ActorType::Rat, false);
  pair.AddActor(15, ActorType::Slime, true);
  pair.SetTerrainType(TerrainType::Floor);
  EXPECT_EQ(hero.Serialize(), "7:1001:1_1_");
  EXPECT_EQ(water.Serialize(), "_2_");
  EXPECT_EQ(pair.Serialize(), "12:2:0-15:5:1_1_");

  // An id added again is overwritten in its place.
  pair.AddActor(12, ActorType::Brute, true);
  EXPECT_EQ(pair.Serialize(), "12:3:1-15:5:1_1_");
}

TEST(WorldCell, ReaderIsLenientAboutEntries) {
  struct Case {
    const char* piece;
    std::string expected;  // the record written back
  };
  const Case cases[] = {
      {"5:3:1-9:3:0_1_", "5:3:1-9:3:0_1_"},  // two brutes, ready and not
      {"_2_", "_2_"},
      {"_0_", "_0_"},                 // terrain 0 leaves a new record at None
      {"1:2_1_", "_1_"},              // short entry skipped
      {"x:2:1-4:y:1_100_", "0:2:1-4:0:1_100_"},  // non-numbers read as 0
      {"3:2:7_1_", "3:2:0_1_"},       // only 1 is ready
      {"3:2:1", "3:2:1_0_"},          // no terrain part: terrain stays
      {"99999999999:2:1_1_", "0:2:1_1_"},  // out of range reads as 0
      {"", "_0_"},
  };
  for (const Case& c : cases) {
    WorldCell record;
    record.Deserialize(c.piece);
    EXPECT_EQ(record.Serialize(), c.expected) << c.piece;
  }
  WorldCell brutes;
  brutes.Deserialize("5:3:1-9:3:0_1_");
  ASSERT_EQ(brutes.actorTypes.size(), 2u);
  EXPECT_EQ(brutes.actorTypes[0], std::make_pair(5, ActorType::Brute));
  EXPECT_EQ(brutes.actorTypes[1], std::make_pair(9, ActorType::Brute));
  EXPECT_TRUE(brutes.IsReady(5));
  EXPECT_FALSE(brutes.IsReady(9));
  EXPECT_EQ(brutes.terrainType, TerrainType::Floor);
}

// ---------------------------------------------------------------- the world and the board

// The hero a rebuild brings back is not what these tests look at.
struct NoKeeper : HeroKeeper {
  void TakeHero(Actor*) override {}
};

class WorldManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Sprites::Clear();
    Sprites::SetProvider([](const std::string& name) { Sprites::AddImage(name, Image(2, 2)); });
    Log::SetEchoLevel(LogLevel::Error);
    BoardTemplates::Register();
    ActorTemplates::Register();
    EffectTemplates::Register();
    Helpers::rng.seed(11);
    board = Object::Create("Board")->AddComponent<Board>(deps.Deps());
    board->playBoardAnimation = false;
    WorldManager::EnsureExists(nullptr);
    world = &WorldManager::Instance();
    token = Log::Subscribe([this](LogLevel level, const std::string& message, const std::string&) {
      if (level == LogLevel::Error) errors.push_back(message);
    });
  }
  void TearDown() override {
    Log::Unsubscribe(token);
    Sprites::SetProvider(nullptr);
    Log::SetEchoLevel(LogLevel::Warning);
  }

  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine.Step(1.0 / 60);
  }
  Cell* CellAt(size_t index) const { return board->GetCell(board->GetGridPoints()[index]); }

  // Terrain, and every actor as (id, kind, ready), of every cell in grid order.
  using ActorRow = std::tuple<int, ActorType, bool>;
  struct CellRow {
    TerrainType terrain;
    bool active;
    std::vector<ActorRow> actors;
    bool operator==(const CellRow&) const = default;
  };
  std::vector<CellRow> Snapshot() const {
    std::vector<CellRow> rows;
    for (Cell* c : board->AllCells()) {
      CellRow row{c->State().terrain, c->object()->activeSelf(), {}};
      for (Actor* a : c->GetActors()) row.actors.emplace_back(a->actorId, a->type, a->State().isReady);
      rows.push_back(row);
    }
    return rows;
  }

  // A board of a match under way: every terrain, effects, pickups, every actor kind with both
  // ready flags, and the hero standing on a flattened slime.
  Actor* FillBoard() {
    world->BuildNewWorld();
    const TerrainType terrains[] = {TerrainType::Floor, TerrainType::Water, TerrainType::Hole, TerrainType::None};
    for (size_t i = 0; i < board->GetGridPoints().size(); ++i) CellAt(i)->SetTerrainType(terrains[i % 4]);
    size_t at = 0;
    bool ready = false;
    for (int32_t v = 1; v < 3000; ++v) {
      // Every kind a board can hold; the hero comes last, on his slime.
      if (!IsNamedActorType(v) || v == int32_t(ActorType::Welko) || v == int32_t(ActorType::Reference)) continue;
      Actor* a = CellAt(at)->SpawnActor(static_cast<ActorType>(v), false, -1);
      a->State().isReady = ready;
      ready = !ready;
      at += 4;  // always a floor cell
    }
    Cell* heroCell = CellAt(at + 8);
    Actor* slime = heroCell->SpawnActor(ActorType::Slime, false, -1);
    slime->SetSlimeFlat(true);
    Actor* hero = heroCell->SpawnActor(ActorType::Welko, false, -1);
    EXPECT_EQ(heroCell->GetActors().size(), 2u);

    CellAt(at + 12)->AddEffect(EffectType::Fire);
    CellAt(at + 16)->AddEffect(EffectType::Vortex);
    CellAt(at + 21)->AddEffect(EffectType::Ice);  // over water
    CellAt(at + 21)->SpawnActor(ActorType::Rat, false, -1);
    CellAt(at + 24)->AddPowerTile();
    CellAt(at + 28)->AddCandy(PowerType::Jump);
    return hero;
  }

  // Before the session and the engine, so that it outlasts the board and the actors.
  StandInDeps deps;
  Session session;
  Engine engine;
  NoKeeper nobody;
  Board* board = nullptr;
  WorldManager* world = nullptr;
  std::vector<std::string> errors;
  int token = 0;
};

TEST_F(WorldManagerTest, NewWorldLeavesEveryCellActiveOnFloorAndEmpty) {
  FillBoard();
  board->GetCell({3, 3})->object()->SetActive(false);
  world->BuildNewWorld();
  EXPECT_EQ(world->worldCells.Size(), 689u);
  EXPECT_EQ(world->WorldCellCount(), 689);
  EXPECT_TRUE(board->actorsOnBoard.empty());
  for (Cell* c : board->AllCells()) {
    EXPECT_TRUE(c->object()->activeSelf());
    EXPECT_EQ(c->State().terrain, TerrainType::Floor);
    EXPECT_TRUE(c->GetActors().empty());
  }
  std::string s = world->Serialize();
  EXPECT_EQ(s.size(), 689u * 4 - 1);  // "_1_" a cell, joined by ","
  EXPECT_EQ(s.substr(s.size() - 4), ",_1_");
}

TEST_F(WorldManagerTest, FullBoardRoundTripsThroughTheWorldString) {
  FillBoard();
  std::vector<CellRow> before = Snapshot();
  world->SaveCellsToWorldCells();
  const std::string saved = world->Serialize();
  EXPECT_GT(saved.size(), 2755u);
  EXPECT_EQ(std::count(saved.begin(), saved.end(), ','), 688);
  EXPECT_NE(saved.find(":1001:1_"), std::string::npos);

  // Another match is started and played a little before the save is restored.
  world->BuildNewWorld();
  board->GetCell({9, 8})->SpawnActor(ActorType::Welko, false, -1);
  // As after a fresh start of the application, ids count from 1 again.
  Actor::NextActorId() = 1;
  ASSERT_TRUE(world->Deserialize(saved));
  world->LoadWorldCellsToCells(nobody);
  Frames(1);

  EXPECT_EQ(Snapshot(), before);
  EXPECT_TRUE(errors.empty());
  // Effects and pickups are not part of a quick-save: the board comes back without them.
  for (Cell* c : board->AllCells()) {
    EXPECT_TRUE(c->State().effects.empty());
    EXPECT_FALSE(c->State().powerTile);
    EXPECT_EQ(c->State().candy, PowerType::None);
  }
  // The hero still stands on his flattened slime.
  Actor* hero = world->loadedHero.Get();
  ASSERT_NE(hero, nullptr);
  ASSERT_EQ(hero->cell->GetActors().size(), 2u);
  EXPECT_TRUE(hero->cell->GetFirstActor()->State().slimeFlat);
  // And the board writes the very same string again.
  world->SaveCellsToWorldCells();
  EXPECT_EQ(world->Serialize(), saved);
  // A monster arriving after the load takes an id of its own.
  int highest = 0;
  for (const auto& r : board->actorsOnBoard) highest = std::max(highest, r->actorId);
  EXPECT_GT(board->GetCell({0, 0})->SpawnActor(ActorType::Rat, false, -1)->actorId, highest);
}

// A restored world gives its actors their saved ids while the actors of the world it replaces
// still hold them until the end of the frame: the restored ones answer to the ids, then and after.
TEST_F(WorldManagerTest, RestoredActorsAnswerToTheirIdsOverTheActorsTheyReplace) {
  FillBoard();
  world->SaveCellsToWorldCells();
  const std::string saved = world->Serialize();
  std::vector<std::pair<int, const Actor*>> replaced;
  for (const auto& r : board->actorsOnBoard) replaced.emplace_back(r->actorId, r.Get());
  ASSERT_TRUE(world->Deserialize(saved));
  world->LoadWorldCellsToCells(nobody);
  ASSERT_EQ(board->actorsOnBoard.size(), replaced.size());
  for (int frames : {0, 1}) {
    Frames(frames);
    for (size_t i = 0; i < replaced.size(); ++i) {
      Actor* restored = board->actorsOnBoard[i].Get();
      ASSERT_EQ(restored->actorId, replaced[i].first);
      EXPECT_NE(restored, replaced[i].second);
      EXPECT_EQ(ActorRegistry::Find(restored->actorId), restored) << "after " << frames << " frames";
    }
  }
  // A destroyed actor is found until its object goes at the end of the frame, then no more.
  Actor* gone = board->actorsOnBoard.front().Get();
  const int id = gone->actorId;
  gone->cell->DestroyActor(gone, DeathAnimation::None, HexPoint::Zero(), false);
  EXPECT_EQ(ActorRegistry::Find(id), gone);
  Frames(1);
  EXPECT_EQ(ActorRegistry::Find(id), nullptr);
  EXPECT_EQ(ActorRegistry::Find(0), nullptr);
}

TEST_F(WorldManagerTest, WaterAndAnActorOnTheLastGridPointRoundTrip) {
  // The last piece of the string is the one with no "," after it.
  world->BuildNewWorld();
  const size_t last = board->GetGridPoints().size() - 1;
  ASSERT_EQ(board->GetGridPoints()[last], (HexPoint{13, 25}));
  board->GetCell({9, 8})->SpawnActor(ActorType::Welko, false, -1);
  CellAt(last)->SetTerrainType(TerrainType::Water);
  Actor* squid = CellAt(last)->SpawnActor(ActorType::WaterSquid, false, -1);
  squid->State().isReady = true;
  const int squidId = squid->actorId;
  std::vector<CellRow> before = Snapshot();
  world->SaveCellsToWorldCells();
  const std::string saved = world->Serialize();
  EXPECT_EQ(saved.substr(saved.rfind(',')), "," + std::to_string(squidId) + ":20:1_2_");

  // A board of floor only in between, so that nothing of the last cell is left over.
  world->BuildNewWorld();
  ASSERT_TRUE(world->Deserialize(saved));
  world->LoadWorldCellsToCells(nobody);
  Frames(1);
  EXPECT_EQ(CellAt(last)->State().terrain, TerrainType::Water);
  ASSERT_EQ(CellAt(last)->GetActors().size(), 1u);
  EXPECT_EQ(CellAt(last)->GetFirstActor()->type, ActorType::WaterSquid);
  EXPECT_EQ(CellAt(last)->GetFirstActor()->actorId, squidId);
  EXPECT_EQ(Snapshot(), before);
  world->SaveCellsToWorldCells();
  EXPECT_EQ(world->Serialize(), saved);
  EXPECT_TRUE(errors.empty());
}

TEST_F(WorldManagerTest, LoadHandsTheNewHeroToWhoeverHoldsTheHero) {
  Ref<Actor> oldHero = FillBoard();
  const int heroId = oldHero->actorId;
  world->SaveCellsToWorldCells();
  const std::string saved = world->Serialize();

  // The turn controller keeps its hero in a reference of its own.
  Ref<Actor> welkoRef = oldHero;
  struct Keeper : HeroKeeper {
    Ref<Actor>& welkoRef;
    int told = 0;
    explicit Keeper(Ref<Actor>& r) : welkoRef(r) {}
    void TakeHero(Actor* hero) override {
      welkoRef = hero;
      ++told;
    }
  } keeper(welkoRef);
  int& told = keeper.told;
  ASSERT_TRUE(world->Deserialize(saved));
  Actor* returned = world->LoadWorldCellsToCells(keeper);
  Frames(1);

  EXPECT_FALSE(oldHero);  // went with the old board
  ASSERT_TRUE(welkoRef);
  EXPECT_EQ(told, 1);
  EXPECT_EQ(welkoRef.Get(), returned);
  EXPECT_EQ(welkoRef.Get(), world->loadedHero.Get());
  EXPECT_EQ(welkoRef->type, ActorType::Welko);
  EXPECT_EQ(welkoRef->actorId, heroId);
  EXPECT_TRUE(welkoRef->cell->HasActor(welkoRef.Get()));
  EXPECT_EQ(Board::Welko(), welkoRef.Get());

  // A fresh world has no hero, and nobody is told of one.
  world->BuildNewWorld();
  EXPECT_EQ(told, 1);
  EXPECT_FALSE(world->loadedHero);
}

TEST_F(WorldManagerTest, MalformedWorldStringsAreRefusedWhole) {
  FillBoard();
  world->SaveCellsToWorldCells();
  const std::string good = world->Serialize();
  // Swap the second piece for `piece`.
  auto withPiece = [&](const std::string& piece) {
    size_t a = good.find(',');
    size_t b = good.find(',', a + 1);
    return good.substr(0, a + 1) + piece + good.substr(b);
  };
  const std::string cases[] = {
      "",
      "garbage",
      good.substr(0, good.rfind(',')),  // a cell short
      good + ",_1_",                    // a cell too many
      good + ",",                       // trailing separator
      withPiece("_7_"),                 // unknown terrain
      withPiece("_-1_"),
      withPiece("1:99:1_1_"),           // unknown kind
      withPiece("1:0:1_1_"),            // no kind
      withPiece("1:2:2_1_"),            // ready flag neither 0 nor 1
      withPiece("99999999999:2:1_1_"),  // id out of range
      withPiece("1:2:1_1"),             // piece not closed
      withPiece("1:2:1_1_x"),
      withPiece("1:2:1-_1_"),           // empty entry
      withPiece("1:2_1_"),              // short entry
      withPiece("1:2:1:4_1_"),
      withPiece("a:2:1_1_"),
      withPiece("1:2:1__1_"),
      std::string(5000, ','),
  };
  for (const std::string& bad : cases) {
    errors.clear();
    EXPECT_FALSE(world->Deserialize(bad)) << bad.substr(0, 40);
    EXPECT_EQ(world->Serialize(), good) << bad.substr(0, 40);
    EXPECT_EQ(errors.size(), 1u);
  }
  EXPECT_TRUE(world->Deserialize(good));
}

TEST_F(WorldManagerTest, MovingTheWorldShiftsTheBoardAndSlidesTheCamera) {
  Camera* cam = Object::Create("Main Camera")->AddComponent<Camera>();
  cam->isMain = true;
  cam->transform().SetPosition({0, 0, -10});
  WorldManager::Unload(true);
  WorldManager::EnsureExists(nullptr);
  world = &WorldManager::Instance();
  EXPECT_EQ(world->defaultCamPos, (Vec3{0, 0, -10}));
  world->BuildNewWorld();
  board->GetCell({5, 5})->SpawnActor(ActorType::Rat, false, 40);
  board->GetCell({5, 5})->SetTerrainType(TerrainType::Water);

  world->MoveWorld({1, 0}, nobody);
  // Board point p now shows world point p + (1, 0).
  EXPECT_EQ(board->GetCell({4, 5})->GetActorType(), ActorType::Rat);
  EXPECT_EQ(board->GetCell({4, 5})->State().terrain, TerrainType::Water);
  EXPECT_TRUE(board->GetCell({5, 5})->GetActors().empty());
  int inactive = 0;
  for (Cell* c : board->AllCells()) inactive += c->object()->activeSelf() ? 0 : 1;
  EXPECT_GT(inactive, 0);  // the column that left the world
  EXPECT_EQ(cam->transform().position().x, -board->GetCellWidth());
  Frames(30);
  EXPECT_EQ(cam->transform().position(), (Vec3{0, 0, -10}));

  world->MoveWorld({-1, 0}, nobody);
  EXPECT_EQ(board->GetCell({5, 5})->GetActorType(), ActorType::Rat);
  for (Cell* c : board->AllCells()) EXPECT_TRUE(c->object()->activeSelf());
}

}  // namespace

TEST_F(WorldManagerTest, WorldsThatCannotMakeAMatchAreRefused) {
  world->BuildNewWorld();
  const std::string before = world->Serialize();
  // An all-floor world with these pieces at its first cells.
  auto worldWith = [](std::vector<std::string> first) {
    std::string out;
    for (size_t i = 0; i < 689; ++i) out += (i ? "," : "") + (i < first.size() ? first[i] : std::string("_1_"));
    return out;
  };
  struct Case {
    const char* name;
    std::vector<std::string> pieces;
    const char* reason;
  };
  const Case cases[] = {
      {"no hero", {"2:2:1_1_"}, "no hero"},
      {"two heroes", {"1:1001:1_1_", "2:1001:1_1_"}, "more than one hero"},
      {"internal kind", {"1:1001:1_1_", "2:2000:1_1_"}, "Reference"},
      {"one id on two actors", {"1:1001:1_1_", "1:2:1_1_"}, "used twice"},
      {"one id twice in a cell", {"1:1001:1-1:2:1_1_"}, "twice"},
      {"hero on water", {"1:1001:1_2_"}, "cannot stand on"},
      {"hero over a hole", {"_1_", "1:1001:1_100_"}, "cannot stand on"},
      {"id near the top of the range", {"1:1001:1_1_", "2147483646:2:1_1_"}, "outside"},
      {"id 0", {"1:1001:1_1_", "0:2:1_1_"}, "outside"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    errors.clear();
    EXPECT_FALSE(world->Deserialize(worldWith(c.pieces)));
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find(c.reason), std::string::npos) << errors[0];
    EXPECT_EQ(world->Serialize(), before);
  }
  // The sound form of the same: one hero on floor, ids apart and in range.
  ASSERT_TRUE(world->Deserialize(worldWith({"1:1001:1_1_", "1000000:2:1_1_"})));
  world->LoadWorldCellsToCells(nobody);
  EXPECT_EQ(Actor::NextActorId(), 1000001);
  EXPECT_TRUE(world->loadedHero);
}
