/*
 * Checks the conversion between grid cells and world positions in both directions. Each test
 * builds a map from a rectangle of points, takes cell centres from GridToWorld, and, apart from
 * the bounding-box test, feeds positions near them or far away to WorldToGrid. Together they pin
 * down where the island sits, where one cell ends and the next begins, and what happens beyond the
 * integer range.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/hex/HexMap.h"
#include "platform/hex/HexShape.h"

namespace {

// Corners and edge midpoints of a pointy-top cell of size w x h, relative to its centre.
std::vector<Vec3> Outline(double w, double h) {
  return {{0, float(h / 2)},          {float(w / 2), float(h / 4)},  {float(w / 2), float(-h / 4)},
          {0, float(-h / 2)},         {float(-w / 2), float(-h / 4)}, {float(-w / 2), float(h / 4)},
          {float(w / 4), float(3 * h / 8)},  {float(w / 2), 0},  {float(w / 4), float(-3 * h / 8)},
          {float(-w / 4), float(-3 * h / 8)}, {float(-w / 2), 0}, {float(-w / 4), float(3 * h / 8)}};
}

TEST(HexMap, CentresTheBoundingBoxThenShifts) {
  std::vector<HexPoint> points = HexShape::RectanglePoints(5, 4);
  // The last argument is the shift: the box round all cell centres must have its middle at (1,
  // -1), not at the origin.
  HexMap map(2, 3, points, {1, -1});
  float minX = 1e9f, maxX = -1e9f, minY = 1e9f, maxY = -1e9f;
  for (HexPoint p : points) {
    Vec3 w = map.GridToWorld(p);
    minX = std::min(minX, w.x), maxX = std::max(maxX, w.x);
    minY = std::min(minY, w.y), maxY = std::max(maxY, w.y);
    EXPECT_EQ(w.z, 0);
  }
  EXPECT_FLOAT_EQ((minX + maxX) / 2, 1);
  EXPECT_FLOAT_EQ((minY + maxY) / 2, -1);
}

TEST(HexMap, PositionsInsideACellMapToItForAnyCellSize) {
  const double sizes[][2] = {{1, 1}, {4, 4.55}, {3, 1.2}};
  const std::vector<HexPoint> points = HexShape::RectanglePoints(6, 6);
  for (auto& size : sizes) {
    HexMap map(size[0], size[1], points);
    for (HexPoint p : points) {
      Vec3 centre = map.GridToWorld(p);
      EXPECT_EQ(map.WorldToGrid(centre), p);
      for (Vec3 edge : Outline(size[0], size[1])) {
        // At 0.97 of the way to the outline the point is still inside. Exactly on it, two cells
        // share an edge midpoint and three share a corner, so the answer would hang on rounding.
        EXPECT_EQ(map.WorldToGrid(centre + edge * 0.97f), p)
            << p.ToString() << " size " << size[0] << "x" << size[1] << " at " << edge.x << "," << edge.y;
      }
    }
  }
}

TEST(HexMap, JustPastAnEdgeLiesTheNeighbourBehindIt) {
  HexMap map(4, 4.55, HexShape::RectanglePoints(6, 6));
  const HexPoint centre(2, 2);
  const Vec3 c = map.GridToWorld(centre);
  // Edge midpoints in neighbour order: right, up-right, up-left, left, down-left, down-right.
  const Vec3 midpoints[] = {{2, 0}, {1, 1.70625f}, {-1, 1.70625f}, {-2, 0}, {-1, -1.70625f}, {1, -1.70625f}};
  auto neighbours = centre.Neighbours();
  for (size_t i = 0; i < 6; ++i) EXPECT_EQ(map.WorldToGrid(c + midpoints[i] * 1.03f), neighbours[i]) << i;
}

TEST(HexMap, FarAwayPositionsStayFinite) {
  HexMap map(4, 4.55, HexShape::RectanglePoints(3, 3));
  // Divided by the cell size, 1e30 is far beyond int32_t, and converting such a float directly is
  // undefined in C++. The result must stop at the limits instead.
  HexPoint p = map.WorldToGrid({1e30f, -1e30f});
  EXPECT_EQ(p.x, INT32_MAX);
  EXPECT_EQ(p.y, INT32_MIN);
}

}  // namespace
