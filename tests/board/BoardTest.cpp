/*
 * Checks the board as a whole: its grid and neighbour queries, the walking distances from the
 * hero, the picking of spaced cells, the build animation, clearing, and the lists of units and
 * cell visuals. Each test gets a new board from BoardFixture and changes its cells directly before
 * asking the board again. BoardPointerTest adds a main camera and records the board's hover and
 * click callbacks. Animations, hover delays and the removal of objects need engine time, so those
 * tests call Step before they look at the result.
 */
#include <algorithm>
#include <cmath>
#include <set>

#include "BoardFixture.h"
#include "board/CellVisual.h"
#include "board/GridHelpers.h"
#include "effects/SimpleAnimator.h"
#include "platform/Camera.h"
#include "platform/Input.h"
#include "platform/SpriteRenderer.h"

namespace {

using BoardTest = BoardFixture;

// Keeps the order of the cells, so a comparison with a list of points checks the order as well as
// the content. The cells must not be null.
std::vector<HexPoint> PointsOf(const std::vector<Cell*>& cells) {
  std::vector<HexPoint> out;
  for (Cell* c : cells) out.push_back(c->point);
  return out;
}

TEST_F(BoardTest, BuildsOneNamedCellPerGridPoint) {
  EXPECT_EQ(board->AllCells().size(), 689u);
  EXPECT_EQ(board->AllCellsDontModify().size(), 689u);
  EXPECT_EQ(board->GetGridPoints(), GridHelpers::BoardShape()->Points());
  Cell* c = At(-6, 12);
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(c->object()->name, "c (-6, 12)");
  EXPECT_EQ(c->object()->parent(), board->object());
  // The axes slant: the left edge is at x = 0 in row 0 but at x = -6 in row 12. One step further
  // left there is no cell, and GetCell answers with null.
  EXPECT_EQ(board->GetCell({-7, 12}), nullptr);
  EXPECT_EQ(board->GetCenterCell()->point, HexPoint(7, 12));
  EXPECT_EQ(board->GetStartCell()->point, HexPoint(9, 8));
  EXPECT_FLOAT_EQ(board->GetCellWidth(), 4);
  EXPECT_EQ(board->GetNumCellsAcross(), 38);
  EXPECT_FLOAT_EQ(board->GetBoardWidth(), 228);
  EXPECT_EQ(Board::GetPrivateInstance(), board);
}

TEST_F(BoardTest, AdjacencyFollowsNeighbourOrderAndSkipsMissingCells) {
  // Bottom-left corner of the grid: only right, up-right and up-left exist.
  EXPECT_EQ(PointsOf(board->GetAdjacent(At(0, 0))), (std::vector<HexPoint>{{1, 0}, {0, 1}, {-1, 1}}));
  // Top row, right end: left, down-left and down-right only.
  EXPECT_EQ(PointsOf(At(13, 25)->GetAdjacent()), (std::vector<HexPoint>{{12, 25}, {13, 24}}));
  // The order is right (1, 0), up-right (0, 1), up-left (-1, 1), left (-1, 0), down-left (0, -1),
  // down-right (1, -1). Other tests pick neighbours by index and depend on it.
  EXPECT_EQ(PointsOf(board->GetAdjacent(At(5, 5))),
            (std::vector<HexPoint>{{6, 5}, {5, 6}, {4, 6}, {4, 5}, {5, 4}, {6, 4}}));
  // A switched-off cell is not available.
  At(5, 6)->object()->SetActive(false);
  EXPECT_FALSE(board->CellIsAvailalable({5, 6}));
  EXPECT_EQ(board->GetCellIfAvailable({5, 6}), nullptr);
  // The switched-off cell drops out of the list and the other five keep their order, so an index
  // no longer stands for a fixed direction once a neighbour is missing.
  EXPECT_EQ(PointsOf(board->GetAdjacent(At(5, 5))), (std::vector<HexPoint>{{6, 5}, {4, 6}, {4, 5}, {5, 4}, {6, 4}}));
}

TEST_F(BoardTest, TwoStepPatternsFollowTheMainDirections) {
  // These are the main directions doubled, such as (2, 0) and (2, -2). They run clockwise from the
  // right, while GetAdjacent runs the other way round.
  EXPECT_EQ(PointsOf(board->GetTwoDistanceStraightCells(At(5, 5))),
            (std::vector<HexPoint>{{7, 5}, {7, 3}, {5, 3}, {3, 5}, {3, 7}, {5, 7}}));
  // Each of these is the sum of two neighbouring directions: right (1, 0) and down-right (1, -1)
  // give (2, -1), which is (7, 4) seen from (5, 5).
  EXPECT_EQ(PointsOf(board->GetTwoDistanceDiagonalCells(At(5, 5))),
            (std::vector<HexPoint>{{7, 4}, {6, 3}, {4, 4}, {3, 6}, {4, 7}, {6, 6}}));
  // At the corner most of them are off the grid.
  EXPECT_EQ(PointsOf(board->GetTwoDistanceStraightCells(At(0, 0))), (std::vector<HexPoint>{{2, 0}, {0, 2}}));
}

TEST_F(BoardTest, PointQueries) {
  auto within = board->PointsWithinDistance({7, 12}, 2);
  // One centre, six cells at distance 1 and twelve at distance 2 make 19. The centre counts as
  // within the distance.
  EXPECT_EQ(within.size(), 19u);
  // The points come in the order of their grid index, not ring by ring from the centre.
  EXPECT_TRUE(std::is_sorted(within.begin(), within.end(), [this](HexPoint a, HexPoint b) {
    return board->grid.IndexOf(a) < board->grid.IndexOf(b);
  }));
  EXPECT_EQ(board->PointsWithinDistance({0, 0}, 1).size(), 4u);  // origin + 3 neighbours
  // A centre far off the grid is allowed and gives an empty list.
  EXPECT_TRUE(board->PointsWithinDistance({-50, 0}, 3).empty());

  EXPECT_EQ(board->PointsAtDistance({7, 12}, 0, nullptr), (std::vector<HexPoint>{{7, 12}}));
  auto ring = board->PointsAtDistance({7, 12}, 3, nullptr);
  // A full ring at distance 3 has 6 * 3 = 18 points. Distance 0, checked above, is the centre
  // alone.
  EXPECT_EQ(ring.size(), 18u);
  for (HexPoint p : ring) EXPECT_EQ(HexPoint::Distance(p, {7, 12}), 3);
  std::vector<Cell*> some{At(7, 15), At(0, 0), At(10, 12), At(7, 14)};
  // With a list, only its cells are candidates: (7, 15) and (10, 12) are three steps away, (0, 0)
  // is too far and (7, 14) is only two away. The result is sorted before the comparison, so its
  // order is not part of the check.
  auto fromCells = board->PointsAtDistance({7, 12}, 3, &some);
  std::sort(fromCells.begin(), fromCells.end());
  EXPECT_EQ(fromCells, (std::vector<HexPoint>{{7, 15}, {10, 12}}));
}

TEST_F(BoardTest, GroundDistancesWithTheHeroBoxedIn) {
  Cell* start = board->GetStartCell();
  Spawn(9, 8, ActorType::Welko);
  // Monsters on three sides, water on the other three.
  auto around = start->GetAdjacent();
  ASSERT_EQ(around.size(), 6u);
  // Even indices, which are right, up-left and down-left, get a rat. Odd ones become water. The
  // index stands for a direction only because all six neighbours exist, as asserted above.
  for (size_t i = 0; i < around.size(); ++i) {
    if (i % 2 == 0)
      around[i]->SpawnActor(ActorType::Rat, false, -1);
    else
      around[i]->SetTerrainType(TerrainType::Water);
  }
  board->CalculateGroundDistances();
  EXPECT_EQ(start->State().groundDistance, 0);
  for (Cell* c : board->AllCells())
    if (c != start) {
      // 100 is the value of a cell the walk did not reach. The rats' own cells have it too, since
      // an occupied cell is not entered.
      ASSERT_EQ(c->State().groundDistance, 100) << c->point.ToString();
    }
}

TEST_F(BoardTest, GroundDistancesStopAfterSixSteps) {
  // A causeway of eight floor cells running right from the hero, plus a side cell taken by a rat
  // and ice over water that counts as ground.
  std::vector<HexPoint> land;
  for (int x = 2; x <= 10; ++x) land.push_back({x, 10});
  land.push_back({3, 11});
  FloodAllBut(land);
  // The ice comes after the flooding, so this cell is water underneath and counts as ground only
  // through the floe.
  At(4, 11)->AddEffect(EffectType::Ice);
  Spawn(2, 10, ActorType::Welko);
  Spawn(3, 11, ActorType::Rat);
  board->CalculateGroundDistances();
  for (int x = 2; x <= 10; ++x) {
    // The walk reaches six steps. (8, 10) is the last cell with a distance, 6, and (9, 10) would
    // be the seventh step, so it stays at 100 although it is free floor.
    int expected = x - 2 <= 6 ? x - 2 : 100;
    EXPECT_EQ(At(x, 10)->State().groundDistance, expected) << x;
  }
  EXPECT_EQ(At(3, 11)->State().groundDistance, 100);  // occupied
  EXPECT_EQ(At(4, 11)->State().groundDistance, 3);    // ice, reached from (4, 10)
  EXPECT_EQ(At(5, 11)->State().groundDistance, 100);  // water
  // A flattened slime leaves room: walkers may pass over it.
  Actor* slime = Spawn(9, 10, ActorType::Slime);
  slime->State().slimeFlat = true;
  board->CalculateGroundDistances();
  EXPECT_EQ(At(8, 10)->State().groundDistance, 6);
  EXPECT_EQ(At(9, 10)->State().groundDistance, 100);  // 7 steps
}

// The board keeps its last walk and searches again only when something it reads has changed:
// each of these changes between two calls must show.
TEST_F(BoardTest, GroundDistancesFollowTheBoardBetweenCalls) {
  // A single row of seven cells has no way round, so one blocked cell cuts off all those behind
  // it. The far end is six steps from the hero, just within the walk's reach, so a 100 here comes
  // from a blocked way and not from the limit.
  std::vector<HexPoint> land;
  for (int x = 2; x <= 8; ++x) land.push_back({x, 10});
  FloodAllBut(land);
  Spawn(2, 10, ActorType::Welko);
  Actor* rat = Spawn(4, 10, ActorType::Rat);
  // Reads the row from left to right, so entry i belongs to x = i + 2.
  auto row = [this] {
    std::vector<int> out;
    for (int x = 2; x <= 8; ++x) out.push_back(At(x, 10)->State().groundDistance);
    return out;
  };
  board->CalculateGroundDistances();
  EXPECT_EQ(row(), (std::vector<int>{0, 1, 100, 100, 100, 100, 100}));
  // The rat is taken off the board: the way is open.
  At(4, 10)->DestroyActor(rat, DeathAnimation::None, HexPoint::Zero(), false);
  board->CalculateGroundDistances();
  EXPECT_EQ(row(), (std::vector<int>{0, 1, 2, 3, 4, 5, 6}));
  // A tile drowns, and ice then covers it.
  At(5, 10)->SetTerrainType(TerrainType::Water);
  board->CalculateGroundDistances();
  EXPECT_EQ(row(), (std::vector<int>{0, 1, 2, 100, 100, 100, 100}));
  At(5, 10)->AddEffect(EffectType::Ice);
  board->CalculateGroundDistances();
  EXPECT_EQ(row(), (std::vector<int>{0, 1, 2, 3, 4, 5, 6}));
  // A cell out of play (switched off) is no ground.
  At(3, 10)->State().inPlay = false;
  At(3, 10)->object()->SetActive(false);
  board->CalculateGroundDistances();
  EXPECT_EQ(row(), (std::vector<int>{0, 100, 100, 100, 100, 100, 100}));
  At(3, 10)->State().inPlay = true;
  At(3, 10)->object()->SetActive(true);
  // The hero steps along: the walk starts from his new cell.
  Actor* hero = Board::Welko();
  ASSERT_NE(hero, nullptr);
  // The hero leaves his old cell before he joins the new one, so he is not listed on two cells at
  // once. The distances then run from 6 at the old end down to 0 under him.
  At(2, 10)->RemoveActor(hero);
  At(8, 10)->AddActor(hero, true, 0);
  board->CalculateGroundDistances();
  EXPECT_EQ(row(), (std::vector<int>{6, 5, 4, 3, 2, 1, 0}));
}

// The walk starts at the hero's cell. With no hero there is no start, and the call still has to
// leave every cell at 100 without failing.
TEST_F(BoardTest, GroundDistancesWithoutAHeroAreAllUnreached) {
  board->CalculateGroundDistances();
  for (Cell* c : board->AllCells()) ASSERT_EQ(c->State().groundDistance, 100);
}

TEST_F(BoardTest, SpacedCellsKeepTheirDistanceWhenThereIsRoom) {
  // A radius of six round (7, 12) leaves ample room for five cells three apart, so the distance
  // asked for need not be lowered.
  std::vector<Cell*> pool;
  for (Cell* c : board->AllCells())
    if (HexPoint::Distance(c->point, {7, 12}) <= 6) pool.push_back(c);
  auto spaced = board->GetSpacedCells(3, 5, pool);
  ASSERT_EQ(spaced.size(), 5u);
  for (size_t i = 0; i < spaced.size(); ++i)
    for (size_t j = i + 1; j < spaced.size(); ++j)
      EXPECT_GE(HexPoint::Distance(spaced[i]->point, spaced[j]->point), 3);
}

TEST_F(BoardTest, SpacedCellsLowerTheirDistanceUntilCellsRepeat) {
  std::vector<std::string> warnings;
  // The lambda holds references to locals of this test, so it is unsubscribed right after the
  // call, before they go out of scope.
  int token = Log::Subscribe([&](LogLevel level, const std::string& m, const std::string&) {
    if (level == LogLevel::Warning) warnings.push_back(m);
  });
  // These three cells lie at most two steps apart, so five picks at distance 4 are impossible. The
  // distance falls step by step, and only at 0 may a cell be picked again.
  std::vector<Cell*> three{At(5, 5), At(6, 5), At(7, 5)};
  auto spaced = board->GetSpacedCells(4, 5, three);
  Log::Unsubscribe(token);
  EXPECT_GE(spaced.size(), 5u);
  for (Cell* c : spaced) EXPECT_TRUE(std::find(three.begin(), three.end(), c) != three.end());
  std::set<Cell*> unique(spaced.begin(), spaced.end());
  // At least five picks from three cells must contain repeats, so the set is smaller than the
  // list.
  EXPECT_LT(unique.size(), spaced.size());
  // Each distance that fits no further cell is lowered by one, down to 0, where picks repeat.
  std::vector<std::string> reductions;
  // Finding the text at position 0 is a test for a prefix, which keeps other warnings out of the
  // list.
  for (const auto& w : warnings)
    if (w.rfind("Reduced walking distance to ", 0) == 0) reductions.push_back(w);
  ASSERT_FALSE(reductions.empty());
  EXPECT_EQ(reductions.front(), "Reduced walking distance to 3");
  EXPECT_EQ(reductions.back(), "Reduced walking distance to 0");
  // Entry i must name 3 - i. Together with the first and last entries this fixes the run as 3, 2,
  // 1, 0 with no step left out or logged twice.
  for (size_t i = 1; i < reductions.size(); ++i)
    EXPECT_EQ(reductions[i], "Reduced walking distance to " + std::to_string(3 - int(i)));
}

TEST_F(BoardTest, FindSpacedCellUsesStraightDistance) {
  std::vector<Cell*> pool{At(5, 5), At(8, 5), At(9, 5)};
  // Within 3 - 1 = 2 of (5, 5) goes; 3 steps away stays.
  for (int i = 0; i < 20; ++i) {
    Cell* c = board->FindSpacedCell({At(5, 5)}, 3, pool);
    ASSERT_NE(c, nullptr);
    EXPECT_NE(c, At(5, 5));
  }
  // (5, 5) and (8, 5) are taken themselves and (9, 5) is only four steps from (5, 5), so at
  // distance 6 nothing is left and the answer is null.
  EXPECT_EQ(board->FindSpacedCell({At(5, 5), At(8, 5)}, 6, pool), nullptr);
  EXPECT_TRUE(board->GetSpacedCells(3, 4, {}).empty());
}

TEST_F(BoardTest, BuildAnimationFliesEveryCellHome) {
  // The fixture switches the animation off, so it has to be turned on before Init, which puts the
  // cells at their starting places.
  board->playBoardAnimation = true;
  board->Init();
  Cell* first = At(0, 0);
  Cell* last = At(13, 25);
  EXPECT_NEAR((first->transform().localPosition - first->finalPos).Length(), 456, 0.01);
  EXPECT_EQ(first->finalPos, board->map.GridToWorld({0, 0}));
  // The cells do not fly together: after 1.5 seconds the first corner is home while the opposite
  // one is still over 100 units away. After 8.5 seconds in all, each cell has landed.
  Step(1.5);
  EXPECT_LT((first->transform().localPosition - first->finalPos).Length(), 1e-3);
  EXPECT_GT((last->transform().localPosition - last->finalPos).Length(), 100);
  Step(7);
  for (Cell* c : board->AllCells())
    ASSERT_LT((c->transform().localPosition - c->finalPos).Length(), 1e-3) << c->point.ToString();
}

TEST_F(BoardTest, WithoutTheAnimationCellsLandAtOnce) {
  board->Init();
  // Three frames are enough when nothing flies.
  Step(3.0 / 60);
  for (Cell* c : board->AllCells())
    ASSERT_LT((c->transform().localPosition - c->finalPos).Length(), 1e-3) << c->point.ToString();
}

TEST_F(BoardTest, ResetClearsCellsActorsAndHighlights) {
  Spawn(9, 8, ActorType::Welko);
  Spawn(3, 3, ActorType::Rat);
  At(4, 4)->AddEffect(EffectType::Vortex);
  At(4, 4)->SetTerrainType(TerrainType::Water);
  At(5, 5)->AddPowerTile();
  // A highlight is a pair of a cell and its visual. It is put in by hand, so that clearing has one
  // of these to remove as well.
  board->cellHighlights.emplace_back(At(6, 6), board->CreateCellVisual(At(6, 6), Color::Clear(), "", false, 1));
  ASSERT_EQ(board->actorsOnBoard.size(), 2u);
  board->ClearBoard();
  // The final check looks for actor objects in the engine, and destroyed objects are gone only
  // after a frame has run.
  Step(1.0 / 60);
  EXPECT_TRUE(board->actorsOnBoard.empty());
  EXPECT_FALSE(At(9, 8)->isOccupied());
  EXPECT_FALSE(At(4, 4)->HasEffectType(EffectType::Vortex));
  EXPECT_EQ(At(4, 4)->State().terrain, TerrainType::Floor);
  EXPECT_FALSE(At(5, 5)->State().powerTile);
  EXPECT_EQ(board->NumPowerTiles(), 0);
  EXPECT_TRUE(board->cellHighlights.empty());
  EXPECT_TRUE(engine.FindObjectsOfType<Actor>().empty());
}

TEST_F(BoardTest, UnitListsLeaveOutHeroAndPillars) {
  Actor* rat = Spawn(3, 3, ActorType::Rat);
  Actor* hero = Spawn(9, 8, ActorType::Welko);
  Spawn(4, 4, ActorType::Pillar);
  Actor* bat = Spawn(5, 5, ActorType::Bat);
  // The pillar is on the board but belongs to neither list, and the hero appears only among the
  // player's units.
  EXPECT_EQ(board->GetEnemyUnits(), (std::vector<Actor*>{rat, bat}));
  EXPECT_EQ(board->GetPlayerUnits(), (std::vector<Actor*>{hero}));
  EXPECT_EQ(Board::Welko(), hero);
}

TEST_F(BoardTest, CellVisualsTakeANameOnlyWhenItIsLongerThanOneLetter) {
  struct Case {
    std::string name;
    bool animatorOn;
  };
  // An empty or one-letter name leaves the animator running with the default picture. A longer
  // name becomes the sprite's name and the animator is switched off.
  for (const Case& k : {Case{"", true}, Case{"x", true}, Case{"marker_move", false}}) {
    CellVisual* v = board->CreateCellVisual(At(5, 5), Color::Clear(), k.name, false, 2);
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->object()->GetComponent<SimpleAnimator>()->enabled(), k.animatorOn) << k.name;
    EXPECT_EQ(v->sprite->SpriteName(), k.animatorOn ? std::string("512hex") : k.name);
    EXPECT_EQ(v->sprite->color, Color::White());  // a clear colour means "keep your own"
    EXPECT_EQ(v->transform().localScale, Vec3(2, 2, 2));
    EXPECT_EQ(v->object()->parent(), At(5, 5)->object());
  }
  Color red{1, 0, 0, 1};
  CellVisual* marked = board->CreateCellVisual(At(6, 6), red, "", true, 1);
  EXPECT_EQ(marked->sprite->color, red);
  EXPECT_EQ(board->GetCellVisual(At(6, 6)), marked);
  // The Ref turns false once the visual is destroyed, where the plain pointer would be left
  // dangling.
  Ref<CellVisual> markedRef(marked);
  bool tempCleared = false;
  deps.removeAbilityTempVisuals = [&] { tempCleared = true; };
  // Removing the visuals must also call the hook for an ability's temporary visuals. The list is
  // emptied and the marked visual's object is gone after the next frame.
  board->RemoveCellVisuals();
  Step(1.0 / 60);
  EXPECT_TRUE(tempCleared);
  EXPECT_TRUE(board->cellVisuals.empty());
  EXPECT_FALSE(markedRef);
}

// Gives the board a main camera and a pointer to follow. The callbacks write into one list, so a
// test can check their order as well as their number.
class BoardPointerTest : public BoardFixture {
 protected:
  void SetUp() override {
    BoardFixture::SetUp();
    Object* camObject = Object::Create("Main Camera");
    camObject->transform.localPosition = {0, 0, -10};
    camera = camObject->AddComponent<Camera>();
    camera->isMain = true;
    camera->orthographicSize = 30;
    deps.hoverCell = [this](Cell* c) { hovers.push_back("hover " + c->point.ToString()); };
    deps.cellHoverOut = [this](Cell* c) { hovers.push_back("out " + c->point.ToString()); };
    deps.delayHoverCell = [this](Cell* c) { hovers.push_back("delayed " + c->point.ToString()); };
    deps.rightClickCell = [this](Cell* c) { hovers.push_back("right " + c->point.ToString()); };
    // Off the screen: nothing is tracked until the pointer comes in.
    engine.input().FeedPointerMove({-10, -10});
    Step(3.0 / 60);
  }
  // Goes from grid to world to screen through the camera, so tests can name cells and not pixels.
  // The camera must already stand where the test wants it.
  void PointAt(HexPoint p) {
    Vec3 s = camera->WorldToScreenPoint(board->GridToWorld(p));
    engine.input().FeedPointerMove({s.x, s.y});
  }
  Camera* camera = nullptr;
  std::vector<std::string> hovers;
};

TEST_F(BoardPointerTest, HoverIsReportedOnceThenDelayedThenOut) {
  PointAt({7, 12});
  // Thirty frames pass over the same cell and give one hover. The delayed report is still missing
  // at 0.5 seconds and has come, once, by 1.1 seconds.
  Step(0.5);
  EXPECT_EQ(board->cell.Get(), At(7, 12));
  EXPECT_EQ(board->HoveredCell(), At(7, 12));
  EXPECT_EQ(hovers, (std::vector<std::string>{"hover (7, 12)"}));
  Step(0.6);
  EXPECT_EQ(hovers, (std::vector<std::string>{"hover (7, 12)", "delayed (7, 12)"}));
  PointAt({8, 12});
  Step(2.0 / 60);
  // The old cell is reported out before the new one is hovered, so a listener can tidy up the old
  // cell first.
  EXPECT_EQ(hovers, (std::vector<std::string>{"hover (7, 12)", "delayed (7, 12)", "out (7, 12)", "hover (8, 12)"}));
  EXPECT_TRUE(board->TryRightClick());
  EXPECT_EQ(hovers.back(), "right (8, 12)");
}

TEST_F(BoardPointerTest, PopupsBlockHoverAndRightClick) {
  deps.gameActionsBlocked = true;
  PointAt({7, 12});
  Step(2.0 / 60);
  EXPECT_EQ(board->cell.Get(), At(7, 12));  // tracked, but not reported
  EXPECT_TRUE(hovers.empty());
  EXPECT_FALSE(board->TryRightClick());
  deps.gameActionsBlocked = false;
  // The pointer has not moved since the block. The hover is still reported on the next frame,
  // because tracking and reporting are kept apart.
  Step(1.0 / 60);
  EXPECT_EQ(hovers, (std::vector<std::string>{"hover (7, 12)"}));
}

TEST_F(BoardPointerTest, OffTheGridNothingIsHovered) {
  EXPECT_EQ(board->cell.Get(), nullptr);
  // Moving the camera far to the side leaves the pointer on the screen but over no cell. A right
  // click then finds no target and returns false.
  camera->transform().localPosition = {1000, 0, -10};
  engine.input().FeedPointerMove({640, 360});  // on screen, far from the island
  Step(2.0 / 60);
  EXPECT_EQ(board->cell.Get(), nullptr);
  EXPECT_FALSE(board->TryRightClick());
  EXPECT_TRUE(hovers.empty());
}

TEST_F(BoardPointerTest, CameraFramesTheWholeIslandInTheFreeAreaKeepingItsDepth) {
  // A small island round the start in open water, and a free area off the screen's centre.
  for (Cell* c : board->AllCells())
    if (HexPoint::Distance(c->point, {9, 8}) > 2) c->SetTerrainType(TerrainType::Water);
  // The free area is 0.7 wide and 0.7 high in viewport units, with its middle at (0.45, 0.55). It
  // is set before the camera call that has to fit the island into it.
  board->freeViewportMin = {0.1f, 0.2f};
  board->freeViewportMax = {0.8f, 0.9f};
  board->CenterCameraOnPoint({9, 8}, 0.5f);
  // The camera move takes half a second, so 0.6 seconds lets it finish before anything is
  // measured.
  Step(0.6);
  Board::WorldRect island = board->IslandWorldBounds();
  ASSERT_FALSE(island.empty);
  Vec3 lo = camera->WorldToViewportPoint({island.min.x, island.min.y, 0});
  Vec3 hi = camera->WorldToViewportPoint({island.max.x, island.max.y, 0});
  EXPECT_GE(lo.x, 0.1f - 1e-3f);
  EXPECT_GE(lo.y, 0.2f - 1e-3f);
  EXPECT_LE(hi.x, 0.8f + 1e-3f);
  EXPECT_LE(hi.y, 0.9f + 1e-3f);
  // As large as the room allows (unless the closest framing stops it).
  float fill = std::max((hi.x - lo.x) / 0.7f, (hi.y - lo.y) / 0.7f);
  // The fill is the larger of the two ratios, so 1 means that the island touches the free area's
  // limits in one direction. At the closest view the camera may go no nearer, and a small island
  // may then fill less.
  if (camera->orthographicSize > Board::MIN_VIEW_HALF_HEIGHT + 1e-3f) {
    EXPECT_NEAR(fill, 1.f, 0.01f);
  }
  // The island's middle sits in the free area's middle.
  EXPECT_NEAR((lo.x + hi.x) / 2, 0.45f, 0.01f);
  EXPECT_NEAR((lo.y + hi.y) / 2, 0.55f, 0.01f);
  EXPECT_FLOAT_EQ(camera->transform().position().z, -10);
}

}  // namespace
