/*
 * Pins down which cells the fog leaves clear and how its overlays are layered. The tests that want
 * fog set useFogOfWar before the first spawn, because spawning an actor is what refreshes it.
 * ClearPoints then reads the result from the cells, and LowestOrder reads the draw order from the
 * renderers.
 */
#include <algorithm>
#include <set>

#include "BoardFixture.h"
#include "board/CellVisual.h"
#include "platform/Renderer.h"
#include "platform/SpriteRenderer.h"

namespace {

using FogTest = BoardFixture;

// With no renderer under the object this returns 1 << 30, so a missing sprite fails the order
// checks.
int LowestOrder(const Component* c) {
  int lowest = 1 << 30;
  for (Renderer* r : c->object()->GetComponentsInChildren<Renderer>(true)) lowest = std::min(lowest, r->sortingOrder);
  return lowest;
}

std::set<HexPoint> ClearPoints(const Board* board) {
  std::set<HexPoint> out;
  for (Cell* c : board->AllCells())
    if (!c->fogged) out.insert(c->point);
  return out;
}

TEST_F(FogTest, OffByDefaultNothingIsEverFogged) {
  EXPECT_FALSE(board->useFogOfWar);
  Spawn(7, 12, ActorType::Welko);
  Spawn(0, 0, ActorType::Rat);
  board->UpdateFogOfWar();
  EXPECT_TRUE(board->fogSprites.empty());
  EXPECT_EQ(ClearPoints(board).size(), 689u);
  EXPECT_TRUE(engine.FindObjectsOfType<CellVisual>().empty());
}

TEST_F(FogTest, TheHeroSeesTwoStepsAround) {
  board->useFogOfWar = true;
  Actor* hero = Spawn(7, 12, ActorType::Welko);
  std::set<HexPoint> expected;
  for (HexPoint p : board->PointsWithinDistance({7, 12}, 2)) expected.insert(p);
  ASSERT_EQ(expected.size(), 19u);
  EXPECT_EQ(ClearPoints(board), expected);
  // Radius 2 covers 1 + 6 + 12 = 19 cells, which leaves 670 overlays.
  EXPECT_EQ(board->fogSprites.size(), 689u - 19u);
  for (const auto& r : board->fogSprites) {
    CellVisual* fog = r.Get();
    ASSERT_NE(fog, nullptr);
    EXPECT_EQ(fog->sprite->SpriteName(), "512hex");
    EXPECT_EQ(fog->sprite->color, Color(0, 0, 0, 0.3f));
    EXPECT_EQ(LowestOrder(fog), 41);
  }
  EXPECT_TRUE(At(0, 0)->fogged);
  EXPECT_EQ(LowestOrder(hero), 30);
  // A monster out of sight is drawn under the overlay.
  Actor* rat = Spawn(0, 0, ActorType::Rat);
  EXPECT_EQ(LowestOrder(rat), 0);
  EXPECT_EQ(LowestOrder(hero), 30);
  // Overlays are replaced, not piled up.
  Step(1.0 / 60);
  // Counts live objects, not fogSprites, so overlays left over from before the rat's spawn would
  // show up here.
  EXPECT_EQ(engine.FindObjectsOfType<CellVisual>().size(), 689u - 19u);
}

TEST_F(FogTest, AtTheEdgeOnlyTheCellsOnTheBoardAreClear) {
  board->useFogOfWar = true;
  Spawn(0, 0, ActorType::Welko);
  // From the corner, rows 0, 1 and 2 offer 3, 3 and 2 cells on the board, so 8 are clear.
  EXPECT_EQ(ClearPoints(board).size(), board->PointsWithinDistance({0, 0}, 2).size());
  EXPECT_LT(ClearPoints(board).size(), 19u);
}

TEST_F(FogTest, TheFogFollowsTheHeroOnTheNextRefreshOnly) {
  board->useFogOfWar = true;
  Actor* hero = Spawn(7, 12, ActorType::Welko);
  At(7, 12)->RemoveActor(hero);
  At(15, 12)->AddActor(hero, true, 0);
  // RemoveActor and AddActor leave the fog as it was, so the old surroundings stay clear until the
  // spawn below.
  EXPECT_FALSE(At(7, 12)->fogged);
  EXPECT_TRUE(At(15, 12)->fogged);
  Spawn(3, 3, ActorType::Rat);  // a spawn refreshes the fog
  EXPECT_TRUE(At(7, 12)->fogged);
  EXPECT_FALSE(At(15, 12)->fogged);
  EXPECT_FALSE(At(16, 11)->fogged);
  // A reset clears the board: with no hero every cell is under the fog.
  board->ClearBoard();
  EXPECT_TRUE(ClearPoints(board).empty());
}

}  // namespace
