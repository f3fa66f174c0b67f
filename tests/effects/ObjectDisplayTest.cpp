/*
 * Checks where an ObjectDisplay puts the objects it holds, how it stacks them, and what becomes of
 * an object that is taken out. A test makes a display with one layout, adds pieces to it and reads
 * back their positions relative to the display. Adding or removing lays the rest out again, either
 * at once or as moves that need Frames to carry them on. Frames run at 60 a second, so a 0.3 s
 * move takes 18 of them. The pieces implement the sorting and pausing interfaces, which lets a
 * test steer the display through plain fields.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../foundation/EngineFixture.h"
#include "effects/ObjectDisplay.h"
#include "foundation/SortingOrderObject.h"
#include "platform/Collider2D.h"
#include "platform/Object.h"
#include "platform/SpriteRenderer.h"

namespace {

// A displayed thing with two renderers, restacked as a group (like an actor).
struct Piece : Component, SortingOrderObject, Sortable, AnimationPausable {
  // Decides the place in the display when customSort is on: the lower value comes first.
  int sortValue = 0;
  // While this is true a new layout leaves the piece where it stands.
  bool animPaused = false;
  // One entry for each renderer, in the order the search through the children yields them: the
  // piece's own, then its overlay.
  std::vector<int> baseOrders{0, 3};
  // Writes the base orders back, undoing any offset from an earlier stacking. The loop indexes
  // baseOrders by renderer, so a piece with a third renderer would read past the end unless a
  // third entry is added.
  void ResetSortingOrders() override {
    auto rs = object()->GetComponentsInChildren<SpriteRenderer>(true);
    for (size_t i = 0; i < rs.size(); ++i) rs[i]->sortingOrder = baseOrders[i];
  }
  // Nothing to store: the base orders are fixed in baseOrders.
  void CacheSortingOrders() override {}
  int GetSortValue() const override { return sortValue; }
  bool IsAnimationPaused() const override { return animPaused; }
};

class ObjectDisplayTest : public EngineFixture {
 protected:
  // Spacing is not set here, so the coordinates expected below rest on the display's defaults and
  // have to be reworked if those change.
  ObjectDisplay* MakeDisplay(DisplayAllignment type, int cols = 3) {
    ObjectDisplay* d = Object::Create("display")->AddComponent<ObjectDisplay>();
    d->displayType = type;
    d->cols = cols;
    return d;
  }
  // The overlay starts at order 3 to match the second entry of baseOrders; change both together.
  Piece* MakePiece(const std::string& name = "piece") {
    Object* o = Object::Create(name);
    o->AddComponent<SpriteRenderer>();
    Object::Create("overlay", o)->AddComponent<SpriteRenderer>()->sortingOrder = 3;
    return o->AddComponent<Piece>();
  }
  // Returns the pieces in the order they were added. With the default fast placement they are
  // already in their final places, and no frame has to run before reading them.
  std::vector<Piece*> Fill(ObjectDisplay* d, int n, bool fast = true) {
    std::vector<Piece*> out;
    for (int i = 0; i < n; ++i) {
      out.push_back(MakePiece("p" + std::to_string(i)));
      d->AddObject(out.back(), fast, 0.3f);
    }
    return out;
  }
};

using V = std::vector<Vec2>;

// Each row names a layout and the place of every object in it. For example, four objects in the
// fixed width layout stand 5 / 4 = 1.25 apart and start at -1.5 * 1.25 = -1.875; two of three
// stand 5 / 2 / 2 = 1.25 apart, at -0.625 and 0.625.
TEST_F(ObjectDisplayTest, LayoutsPlaceEachIndex) {
  // X = 5, Y = 6 throughout; d = 2.5, h = 3.
  struct Case {
    const char* name;
    DisplayAllignment type;
    int cols;
    // Its length is also the number of pieces that get added.
    V expected;
  } cases[] = {
      {"grid", DisplayAllignment::Grid, 3, {{0, 0}, {5, 0}, {10, 0}, {0, -6}}},
      {"row and below, 5 in 3 cols", DisplayAllignment::CenteredRowAndBelow, 3,
       {{-5, 0}, {0, 0}, {5, 0}, {-2.5f, -6}, {2.5f, -6}}},
      {"row and below, 2 in 3 cols", DisplayAllignment::CenteredRowAndBelow, 3, {{-2.5f, 0}, {2.5f, 0}}},
      {"rows and cols, 5 in 3 cols", DisplayAllignment::CenteredRowsAndCols, 3,
       {{-5, 3}, {0, 3}, {5, 3}, {-2.5f, -3}, {2.5f, -3}}},
      {"rows and cols, 6 in 2 cols", DisplayAllignment::CenteredRowsAndCols, 2,
       {{-2.5f, 6}, {2.5f, 6}, {-2.5f, 0}, {2.5f, 0}, {-2.5f, -6}, {2.5f, -6}}},
      // Spacing X / N, halved below cols.
      {"fixed width, 2 of 3", DisplayAllignment::FixedWidth, 3, {{-0.625f, 0}, {0.625f, 0}}},
      {"fixed width, 4 of 3", DisplayAllignment::FixedWidth, 3,
       {{-1.875f, 0}, {-0.625f, 0}, {0.625f, 0}, {1.875f, 0}}},
      {"special 1", DisplayAllignment::SpecialCenter, 3, {{0, 0}}},
      {"special 2", DisplayAllignment::SpecialCenter, 3, {{-2.5f, 0}, {2.5f, 0}}},
      {"special 3", DisplayAllignment::SpecialCenter, 3, {{0, 3}, {-2.5f, -3}, {2.5f, -3}}},
      {"special 4", DisplayAllignment::SpecialCenter, 3, {{-2.5f, 3}, {2.5f, 3}, {-2.5f, -3}, {2.5f, -3}}},
      {"special 5", DisplayAllignment::SpecialCenter, 3, {{-5, 3}, {0, 3}, {5, 3}, {-2.5f, -3}, {2.5f, -3}}},
      {"special 6", DisplayAllignment::SpecialCenter, 3,
       {{-2.5f, 6}, {2.5f, 6}, {-2.5f, 0}, {2.5f, 0}, {-2.5f, -6}, {2.5f, -6}}},
      {"special 7", DisplayAllignment::SpecialCenter, 3,
       {{-5, 6}, {5, 6}, {-6, 0}, {0, 0}, {6, 0}, {-5, -6}, {5, -6}}},
      {"special 8", DisplayAllignment::SpecialCenter, 3,
       {{-5, 6}, {5, 6}, {-6, 0}, {0, 3}, {6, 0}, {0, -3}, {-5, -6}, {5, -6}}},
      {"special 9", DisplayAllignment::SpecialCenter, 3,
       {{-5, 6}, {0, 6}, {5, 6}, {-6, 0}, {0, 0}, {6, 0}, {-5, -6}, {0, -6}, {5, -6}}},
      // Ten: 4 columns, 3 rows centred vertically, the short last row centred.
      {"special 10", DisplayAllignment::SpecialCenter, 3,
       {{-7.5f, 6}, {-2.5f, 6}, {2.5f, 6}, {7.5f, 6},
        {-7.5f, 0}, {-2.5f, 0}, {2.5f, 0}, {7.5f, 0},
        {-2.5f, -6}, {2.5f, -6}}},
  };
  for (auto& c : cases) {
    ObjectDisplay* d = MakeDisplay(c.type, c.cols);
    // Each add lays out everything again, so only the places after the last add are compared;
    // those are the ones for the full count.
    auto pieces = Fill(d, int(c.expected.size()));
    for (size_t i = 0; i < pieces.size(); ++i) {
      Vec3 p = pieces[i]->transform().localPosition;
      EXPECT_NEAR(p.x, c.expected[i].x, 1e-4) << c.name << " #" << i;
      EXPECT_NEAR(p.y, c.expected[i].y, 1e-4) << c.name << " #" << i;
      // MakePiece leaves the piece without a parent, so this shows that adding it hangs it under
      // the display.
      EXPECT_EQ(pieces[i]->transform().parent(), &d->transform()) << c.name;
    }
  }
}

// The grid's places do not depend on how many objects there are, so they can be stored for an
// empty display: 4 columns by 100 rows make 400. The other layouts tried here store no places
// while nothing is listed.
TEST_F(ObjectDisplayTest, PositionCountsOfTheLayouts) {
  ObjectDisplay* grid = MakeDisplay(DisplayAllignment::Grid, 4);
  grid->CalculatePositions();
  EXPECT_EQ(grid->storePositions.size(), 400u);  // always 100 rows
  for (auto type : {DisplayAllignment::SpecialCenter, DisplayAllignment::FixedWidth, DisplayAllignment::None,
                    DisplayAllignment::CenteredRowsAndCols}) {
    ObjectDisplay* d = MakeDisplay(type);
    d->CalculatePositions();
    EXPECT_TRUE(d->storePositions.empty()) << int(type);
  }
}

// Without a layout the object is still listed and counted; only its position is left alone.
TEST_F(ObjectDisplayTest, NoLayoutLeavesObjectsWhereTheyAre) {
  ObjectDisplay* d = MakeDisplay(DisplayAllignment::None);
  Piece* p = MakePiece();
  p->transform().localPosition = Vec3{3, 4, 0};
  d->AddObject(p, true, 0);
  EXPECT_EQ(p->transform().localPosition, (Vec3{3, 4, 0}));
  EXPECT_EQ(d->Count(), 1);
}

// One object belongs at the centre and two belong at -2.5 and 2.5, so the second arrival has to
// move the first as well.
TEST_F(ObjectDisplayTest, SecondObjectInASpecialCentreMovesTheFirstOver) {
  ObjectDisplay* d = MakeDisplay(DisplayAllignment::SpecialCenter);
  Piece* first = Fill(d, 1).front();
  EXPECT_EQ(first->transform().localPosition, (Vec3{0, 0, 0}));
  Piece* second = MakePiece();
  d->AddObject(second, false, 0.3f);
  EXPECT_NE(d->GetMoveTween(first), nullptr);
  EXPECT_NE(d->GetMoveTween(second), nullptr);
  // Nine of the 18 frames have run, so the first piece must be strictly between 0 and -2.5. Ten
  // more pass the end, after which no move is left for it.
  Frames(9);
  EXPECT_LT(first->transform().localPosition.x, 0.f);
  EXPECT_GT(first->transform().localPosition.x, -2.5f);
  Frames(10);
  EXPECT_NEAR(first->transform().localPosition.x, -2.5f, 1e-4);
  EXPECT_NEAR(second->transform().localPosition.x, 2.5f, 1e-4);
  EXPECT_EQ(d->GetMoveTween(first), nullptr);
}

TEST_F(ObjectDisplayTest, FastOrTinyTimesPlaceAtOnce) {
  for (auto [fast, time] : {std::pair{true, 0.3f}, std::pair{false, 0.00005f}}) {
    ObjectDisplay* d = MakeDisplay(DisplayAllignment::SpecialCenter);
    auto pieces = Fill(d, 2, fast);
    // In the second pair Fill has already started 0.3 s moves. The tiny time must end those too,
    // or a move would still be found below.
    d->UpdateObjectPositions(fast, time);
    EXPECT_EQ(pieces[0]->transform().localPosition, (Vec3{-2.5f, 0, 0}));
    EXPECT_EQ(d->GetMoveTween(pieces[0]), nullptr);
  }
}

// Every place in the display adds 20 to a piece's base orders and 0.5 to the depth of its
// collider. The third piece thus draws at 40 and 43 and its box is 2 deep, while width and height
// stay 2 and 3.
TEST_F(ObjectDisplayTest, LaterObjectsDrawAboveAndPickFirst) {
  ObjectDisplay* d = MakeDisplay(DisplayAllignment::SpecialCenter);
  std::vector<Piece*> pieces;
  for (int i = 0; i < 3; ++i) {
    Piece* p = MakePiece();
    // The collider is put on before AddObject, so that it is there when the display stacks the
    // piece.
    p->object()->AddComponent<BoxCollider2D>()->size = Vec3{2, 3, 1};
    d->AddObject(p, true, 0);
    pieces.push_back(p);
  }
  for (int i = 0; i < 3; ++i) {
    auto rs = pieces[size_t(i)]->object()->GetComponentsInChildren<SpriteRenderer>();
    EXPECT_EQ(rs[0]->sortingOrder, i * 20);
    EXPECT_EQ(rs[1]->sortingOrder, i * 20 + 3);
    auto* box = pieces[size_t(i)]->object()->GetComponent<BoxCollider2D>();
    EXPECT_EQ(box->size, (Vec3{2, 3, float(i) * 0.5f + 1}));
  }
}

// Pieces are added in the order a, b but listed as b, a, because 1 sorts before 5. With c at 9 the
// order is b, a, c, and the layout for three gives b the top place and a the lower left one.
TEST_F(ObjectDisplayTest, CustomSortOrdersBySortValueAndPausedObjectsStay) {
  ObjectDisplay* d = MakeDisplay(DisplayAllignment::SpecialCenter);
  d->customSort = true;
  Piece* a = MakePiece("a");
  Piece* b = MakePiece("b");
  a->sortValue = 5;
  b->sortValue = 1;
  d->AddObject(a, true, 0);
  d->AddObject(b, true, 0);
  EXPECT_EQ(d->Objects(), (std::vector<Component*>{b, a}));
  EXPECT_EQ(b->transform().localPosition, (Vec3{-2.5f, 0, 0}));
  Piece* c = MakePiece("c");
  c->sortValue = 9;
  a->animPaused = true;
  d->AddObject(c, true, 0);
  EXPECT_EQ(a->transform().localPosition, (Vec3{2.5f, 0, 0}));  // left where it was
  EXPECT_EQ(b->transform().localPosition, (Vec3{0, 3, 0}));
  // The flag is cleared before the display is told, as the display asks the piece whether it is
  // paused. Then a moves to the place it missed, (-2.5, -3).
  a->animPaused = false;
  d->AnimationUnpaused();
  Frames(30);
  EXPECT_NEAR(a->transform().localPosition.x, -2.5f, 1e-4);
  EXPECT_NEAR(a->transform().localPosition.y, -3, 1e-4);
}

// Each way of removing is run on a new display of two pieces. All of them must unlist the piece at
// once and close the gap; they differ in how it leaves and whether it is destroyed.
TEST_F(ObjectDisplayTest, RemoveModes) {
  struct Case {
    RemoveAnim anim;
    // The first is checked right after RemoveObject, the second after 32 frames.
    bool destroyedAtOnce, destroyedAfter;
  } cases[] = {
      {RemoveAnim::None, false, false},
      {RemoveAnim::Destroy, true, true},
      {RemoveAnim::UpAnimAndDestroy, false, true},
      {RemoveAnim::GoToCenterScreenAndDestroy, false, true},
      {RemoveAnim::MoveToTransformAndDestroy, false, true},
  };
  for (auto& c : cases) {
    ObjectDisplay* d = MakeDisplay(DisplayAllignment::SpecialCenter);
    auto pieces = Fill(d, 2);
    // A Ref tests as empty once its object is destroyed, so it can still be asked when the raw
    // pointer may no longer be used.
    Ref<Piece> gone = pieces[0];
    Vec3 local0 = gone->transform().localPosition;
    // Both starting points are kept, because the upward exit is measured in local space and the
    // move to a target in world space.
    Vec3 world0 = gone->transform().position();
    d->RemoveObject(gone.Get(), c.anim, 0.5f, Vec3{10, 20, 0});
    EXPECT_FALSE(d->Contains(gone.Get())) << int(c.anim);
    EXPECT_EQ(d->Count(), 1) << int(c.anim);
    EXPECT_EQ(!gone, c.destroyedAtOnce) << int(c.anim);
    // The rest is laid out again (one object: the centre), with a move.
    EXPECT_NE(d->GetMoveTween(pieces[1]), nullptr) << int(c.anim);
    Frames(20);
    EXPECT_EQ(pieces[1]->transform().localPosition, (Vec3{0, 0, 0})) << int(c.anim);
    // Two thirds of the exit animation's 0.5 s have passed.
    float f = EaseValue(kDefaultEase, (20.f / 60) / 0.5f);
    // The rise is 5 units in all, scaled by the eased progress f.
    if (c.anim == RemoveAnim::UpAnimAndDestroy) {
      EXPECT_NEAR(gone->transform().localPosition.y, local0.y + 5 * f, 1e-3);
    }
    if (c.anim == RemoveAnim::MoveToTransformAndDestroy) {
      Vec3 expected = Lerp(world0, Vec3{10, 20, 0}, f);
      EXPECT_NEAR(gone->transform().position().x, expected.x, 1e-3);
      EXPECT_NEAR(gone->transform().position().y, expected.y, 1e-3);
    }
    // With no exit animation the piece is neither moved nor destroyed.
    if (c.anim == RemoveAnim::None) {
      EXPECT_EQ(gone->transform().localPosition, local0);
    }
    // That makes 32 frames, about 0.53 s, just past the 0.5 s exit.
    Frames(12);
    EXPECT_EQ(!gone, c.destroyedAfter) << int(c.anim);
  }
}

// The first flight leaves currIndex at 2 and the piece's own renderer at order 100.
TEST_F(ObjectDisplayTest, FlyingToTheCentreRaisesTheDrawingOrderByACyclingIndex) {
  ObjectDisplay* d = MakeDisplay(DisplayAllignment::SpecialCenter);
  d->updateSortOrders = false;
  auto pieces = Fill(d, 2);
  d->RemoveObject(pieces[0], RemoveAnim::GoToCenterScreenAndDestroy, 1, {});
  EXPECT_EQ(d->currIndex, 2);
  EXPECT_EQ(pieces[0]->object()->GetComponent<SpriteRenderer>()->sortingOrder, 100);
  // Set by hand to reach the wrap without making more flights: from 10 the next index handed out
  // is 0.
  d->currIndex = 10;
  EXPECT_EQ(d->GetNextCenterAnimSortingIndex(), 0);
}

// Even with Destroy, an object the display does not list stays alive, and the listed ones do not
// start to move.
TEST_F(ObjectDisplayTest, RemovingAnUnlistedObjectDoesNothing) {
  ObjectDisplay* d = MakeDisplay(DisplayAllignment::SpecialCenter);
  auto pieces = Fill(d, 2);
  Piece* stranger = MakePiece();
  d->RemoveObject(stranger, RemoveAnim::Destroy, 1, {});
  EXPECT_EQ(d->Count(), 2);
  EXPECT_FALSE(stranger->IsDestroyed());
  EXPECT_EQ(d->GetMoveTween(pieces[0]), nullptr);
  // Adding a listed object again only lays out again.
  d->AddObject(pieces[0], true, 0);
  EXPECT_EQ(d->Count(), 2);
}

// The count must be right as soon as the middle piece is gone, whereas displayObjects is looked at
// only after a new layout. The last piece then goes from (2.5, -3) to (2.5, 0), the right-hand
// place of two.
TEST_F(ObjectDisplayTest, DestroyedObjectsLeaveTheLayout) {
  ObjectDisplay* d = MakeDisplay(DisplayAllignment::SpecialCenter);
  auto pieces = Fill(d, 3);
  Object::DestroyImmediate(pieces[1]->object());
  EXPECT_EQ(d->Count(), 2);
  d->UpdateObjectPositions(true, 0);
  EXPECT_EQ(pieces[2]->transform().localPosition, (Vec3{2.5f, 0, 0}));
  EXPECT_EQ(d->displayObjects.size(), 2u);
}

TEST_F(ObjectDisplayTest, ClearAndDestroyAllEmptiesWithoutALayout) {
  ObjectDisplay* d = MakeDisplay(DisplayAllignment::SpecialCenter);
  auto pieces = Fill(d, 3);
  Ref<Piece> p = pieces[0];
  d->ClearAndDestroyAll();
  EXPECT_EQ(d->Count(), 0);
  // The count is zero at once; the pieces themselves are given one frame to go.
  Frames(1);
  EXPECT_FALSE(p);
  // Removing the oldest of an empty display is harmless.
  d->RemoveOldestObject();
}

// The oldest is the first in the list. It is only unlisted, not destroyed, and the others keep
// their order.
TEST_F(ObjectDisplayTest, RemoveOldestTakesTheFirst) {
  ObjectDisplay* d = MakeDisplay(DisplayAllignment::SpecialCenter);
  auto pieces = Fill(d, 3);
  d->RemoveOldestObject();
  EXPECT_EQ(d->Objects(), (std::vector<Component*>{pieces[1], pieces[2]}));
  EXPECT_FALSE(pieces[0]->IsDestroyed());
}

}  // namespace
