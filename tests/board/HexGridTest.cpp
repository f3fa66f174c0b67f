/*
 * Covers HexGrid, which stores one element per point of a HexShape, and the shape's mapping from
 * points to indices. A point's place in Points() is also its index into Elements(), so the shape's
 * order decides the storage order. Shapes can be shared between grids, while elements belong to
 * one grid.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <vector>

#include "platform/hex/HexGrid.h"

namespace {

TEST(HexGrid, StartsDefaultAndKeepsWrittenValues) {
  HexGrid<int> grid(HexShape::Rectangle(4, 3));
  ASSERT_EQ(grid.Size(), grid.Points().size());
  for (HexPoint p : grid.Points()) EXPECT_EQ(grid.At(p), 0);
  // Numbering starts at 1 so that an element still at its default 0 would be noticed.
  int n = 1;
  for (HexPoint p : grid.Points()) grid[p] = n++;
  n = 1;
  for (HexPoint p : grid.Points()) EXPECT_EQ(grid.At(p), n++);
  EXPECT_EQ(grid.Elements()[size_t(grid.IndexOf({0, 1}))], grid.At({0, 1}));
}

TEST(HexGrid, PointsOffTheGridGiveNothing) {
  HexGrid<int> grid(HexShape::Rectangle(4, 3));
  // The last point has extreme coordinates, where careless offset arithmetic would overflow
  // instead of reporting a miss.
  for (HexPoint p : {HexPoint(4, 0), HexPoint(-1, 0), HexPoint(0, 3), HexPoint(0, -1), HexPoint(INT32_MIN, INT32_MAX)}) {
    EXPECT_FALSE(grid.Contains(p)) << p.ToString();
    EXPECT_EQ(grid.Find(p), nullptr);
    EXPECT_EQ(grid.IndexOf(p), -1);
    EXPECT_THROW(grid.At(p), std::out_of_range);
  }
}

TEST(HexGrid, HoldsMoveOnlyElements) {
  HexGrid<std::unique_ptr<int>> grid(HexShape::Rectangle(2, 2));
  grid[{1, 0}] = std::make_unique<int>(5);
  HexGrid<std::unique_ptr<int>> moved = std::move(grid);
  ASSERT_NE(moved.At({1, 0}), nullptr);
  EXPECT_EQ(*moved.At({1, 0}), 5);
  EXPECT_EQ(moved.At({0, 0}), nullptr);
}

TEST(HexGrid, GridsOfOneShapeShareItButNotTheirElements) {
  auto shape = HexShape::Rectangle(3, 3);
  HexGrid<int> a(shape), b(shape);
  a[{0, 0}] = 9;
  EXPECT_EQ(b.At({0, 0}), 0);
  EXPECT_EQ(a.Shape(), b.Shape());
}

TEST(HexGrid, NeighboursOnTheEdgeAreFewerAndKeepTheirOrder) {
  HexGrid<int> grid(HexShape::Rectangle(4, 3));
  // (-1, 1) is on the grid although (-1, 0) is not, because row 1 starts further left.
  std::vector<HexPoint> expected{{1, 0}, {0, 1}, {-1, 1}};
  EXPECT_EQ(grid.NeighboursInGrid({0, 0}), expected);
}

TEST(HexShape, RepeatedPointsKeepTheirFirstPlace) {
  HexShape shape({{2, 2}, {0, 0}, {2, 2}, {1, 0}});
  std::vector<HexPoint> expected{{2, 2}, {0, 0}, {1, 0}};
  EXPECT_EQ(shape.Points(), expected);
  // The repeat of (2, 2) takes no slot, so (1, 0) gets index 2 rather than 3.
  EXPECT_EQ(shape.IndexOf({1, 0}), 2);
  EXPECT_FALSE(shape.Contains({1, 1}));
}

TEST(HexShape, ScatteredPointsStillResolve) {
  HexShape shape({{0, 0}, {1000000, -1000000}, {-5, 7}});
  EXPECT_EQ(shape.IndexOf({1000000, -1000000}), 1);
  EXPECT_EQ(shape.IndexOf({-5, 7}), 2);
  // (1, 0) lies within the points' bounding box, yet only listed points count as contained.
  EXPECT_FALSE(shape.Contains({1, 0}));
}

TEST(HexShape, EmptyShapeHoldsNothing) {
  HexGrid<int> grid;
  EXPECT_EQ(grid.Size(), 0u);
  EXPECT_FALSE(grid.Contains({0, 0}));
}

}  // namespace
