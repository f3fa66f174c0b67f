/*
 * Fixes the board's outline, its enumeration order and its mapping to world space. The first tests
 * check membership and order through the window grid, the world grid and BoardContains, which have
 * to agree. The later ones build a HexMap with NewBoardMap and check spacing, centring, directions
 * and the way back from world to grid. The coordinates are slanted: a step up in y also moves half
 * a cell to the right, so each row's range of x shifts left to keep the board upright.
 */
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "board/GridHelpers.h"

namespace {

TEST(GridHelpers, BoardShapeBoundaries) {
  struct Case {
    HexPoint p;
    bool inside;
  };
  // Even rows run from -y/2 to 25 - y/2, so row 12 spans -6 to 19. Odd rows reach one cell further
  // left: row 13 spans -7 to 19. The pairs here sit on either side of those ends.
  const Case cases[] = {
      {{-6, 12}, true},  {{19, 12}, true},  {{-7, 12}, false}, {{20, 12}, false},
      {{-7, 13}, true},  {{19, 13}, true},  {{-8, 13}, false}, {{20, 13}, false},
      {{0, 0}, true},    {{25, 0}, true},   {{-1, 0}, false},  {{26, 0}, false},
      {{-1, 1}, true},   {{-13, 25}, true}, {{13, 25}, true},  {{14, 25}, false},
      {{0, -1}, false},  {{0, 26}, false},  {{-13, 26}, false}, {{7, 12}, true},
  };
  auto grid = GridHelpers::GetNewHexPointWindowGrid<int>();
  for (const Case& c : cases) {
    EXPECT_EQ(grid.Contains(c.p), c.inside) << c.p.ToString();
    EXPECT_EQ(GridHelpers::BoardContains(c.p), c.inside) << c.p.ToString();
  }
}

TEST(GridHelpers, BoardHolds689PointsInRowsOf26And27) {
  auto grid = GridHelpers::GetNewHexPointWorldGrid<int>();
  EXPECT_EQ(grid.Size(), 689u);
  std::set<HexPoint> unique(grid.Points().begin(), grid.Points().end());
  EXPECT_EQ(unique.size(), 689u);
  int rows[26] = {};
  for (HexPoint p : grid.Points()) {
    // Has to stop the test on failure, since p.y indexes the 26 counters on the next line.
    ASSERT_TRUE(p.y >= 0 && p.y < 26) << p.ToString();
    ++rows[p.y];
  }
  // Thirteen rows of 26 and thirteen of 27 give 338 + 351 = 689.
  for (int y = 0; y < 26; ++y) EXPECT_EQ(rows[y], y % 2 == 0 ? 26 : 27) << "row " << y;
  // No point outside the grid at distance one from a row's ends.
  for (int y = -1; y <= 26; ++y)
    for (int x = -40; x <= 40; ++x)
      EXPECT_EQ(grid.Contains({x, y}), unique.count({x, y}) == 1) << x << "," << y;
}

// The element type must not affect the order, so an index into one board grid means the same point
// in another.
TEST(GridHelpers, EveryNewGridEnumeratesInTheSameOrder) {
  auto cells = GridHelpers::GetNewHexPointWindowGrid<char>();
  auto world = GridHelpers::GetNewHexPointWorldGrid<double>();
  EXPECT_EQ(cells.Points(), world.Points());
}

TEST(GridHelpers, NormaliseAndOpposite) {
  struct Case {
    HexPoint in, normalised;
  };
  // Each component is reduced to its sign independently, so (2, 1) becomes (1, 1) even though that
  // is not a single hex step. INT32_MIN has no positive counterpart in 32 bits, so the last case
  // rules out getting the sign by way of an absolute value.
  const Case cases[] = {
      {{0, 0}, {0, 0}}, {{0, -3}, {0, -1}}, {{2, -2}, {1, -1}}, {{-5, 0}, {-1, 0}},
      {{-4, 4}, {-1, 1}}, {{2, 1}, {1, 1}},  {{INT32_MIN, INT32_MAX}, {-1, 1}},
  };
  for (const Case& c : cases) EXPECT_EQ(GridHelpers::NormalizeDir(c.in), c.normalised) << c.in.ToString();
  EXPECT_EQ(-HexPoint(0, 0), HexPoint(0, 0));
  EXPECT_EQ(-HexPoint(1, -1), HexPoint(-1, 1));
  EXPECT_EQ(-HexPoint(-2, 3), HexPoint(2, -3));
}

TEST(GridHelpers, WorldPlacementOfTheBoard) {
  HexMap map = GridHelpers::NewBoardMap();
  Vec3 origin = map.GridToWorld({0, 0});
  Vec3 right = map.GridToWorld({1, 0});
  Vec3 up = map.GridToWorld({0, 1});
  // Positions are floats around 50 units from the origin: allow their rounding.
  EXPECT_NEAR(right.x - origin.x, 4, 1e-5);
  EXPECT_NEAR(right.y - origin.y, 0, 1e-5);
  EXPECT_NEAR(up.x - origin.x, 2, 1e-5);
  // Rows are three quarters of a cell height apart: 4.55 * 3 / 4 = 3.4125.
  EXPECT_NEAR(up.y - origin.y, 3.4125, 1e-5);
  EXPECT_EQ(origin.z, 0);

  // The middle of the board's bounding box sits at (0, -4.5).
  float minX = 1e9f, maxX = -1e9f, minY = 1e9f, maxY = -1e9f;
  // The box is taken over cell centres, not outlines. Even rows run from 0 to 100 relative to the
  // origin cell and odd rows from -2 to 102, hence the width of 104 below.
  for (HexPoint p : GridHelpers::BoardShape()->Points()) {
    Vec3 w = map.GridToWorld(p);
    minX = std::min(minX, w.x), maxX = std::max(maxX, w.x);
    minY = std::min(minY, w.y), maxY = std::max(maxY, w.y);
  }
  EXPECT_NEAR((minX + maxX) / 2, 0, 1e-4);
  EXPECT_NEAR((minY + maxY) / 2, -4.5, 1e-4);
  EXPECT_NEAR(maxX - minX, 104, 1e-4);  // odd rows reach half a cell further on each side
  EXPECT_NEAR(maxY - minY, 25 * 3.4125, 1e-4);
}

TEST(GridHelpers, StepsPointWhereTheirNamesSay) {
  HexMap map = GridHelpers::NewBoardMap();
  const HexPoint c(7, 12);
  struct Case {
    Direction dir;
    int sx, sy;  // expected signs of the world displacement
  };
  const Case cases[] = {{Direction::Right, 1, 0},     {Direction::UpRight, 1, 1},   {Direction::UpLeft, -1, 1},
                        {Direction::Left, -1, 0},     {Direction::DownLeft, -1, -1}, {Direction::DownRight, 1, -1}};
  for (const Case& k : cases) {
    Vec3 d = map.GridToWorld(c + HexPoint::Step(k.dir)) - map.GridToWorld(c);
    // Differences under 1e-4 count as zero, so float rounding cannot give a horizontal step a
    // vertical sign. The neighbour at (-1, 1), for example, is displaced by -4 + 2 = -2 and
    // 3.4125, giving signs -1 and 1.
    auto sign = [](float v) { return std::fabs(v) < 1e-4f ? 0 : (v > 0 ? 1 : -1); };
    EXPECT_EQ(sign(d.x), k.sx) << DirectionName(k.dir);
    EXPECT_EQ(sign(d.y), k.sy) << DirectionName(k.dir);
  }
}

TEST(GridHelpers, WorldToGridRoundTripsEveryBoardPointAndItsEdges) {
  HexMap map = GridHelpers::NewBoardMap();
  const float w = 4, h = 4.55f;
  // Just inside each corner and edge midpoint of the cell.
  const Vec3 inside[] = {{0, h / 2},  {w / 2, h / 4},   {w / 2, -h / 4},      {0, -h / 2},
                         {-w / 2, -h / 4}, {-w / 2, h / 4}, {w / 2, 0},       {-w / 2, 0},
                         {w / 4, 3 * h / 8}, {-w / 4, 3 * h / 8}, {w / 4, -3 * h / 8}, {-w / 4, -3 * h / 8}};
  for (HexPoint p : GridHelpers::BoardShape()->Points()) {
    Vec3 centre = map.GridToWorld(p);
    ASSERT_EQ(map.WorldToGrid(centre), p);
    // The 0.98 pulls each sample off the border, where neighbouring cells meet and the answer
    // would be ambiguous. The top corner at 2.275 is tested at about 2.23.
    for (Vec3 e : inside) ASSERT_EQ(map.WorldToGrid(centre + e * 0.98f), p) << p.ToString() << " " << e.x << "," << e.y;
  }
}

}  // namespace
