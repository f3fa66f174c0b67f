#pragma once
// Placement of a pointy-top hex grid in the world. Cell (x, y) sits at
// (w * (x + y / 2), 0.75 * h * y) for a cell of width w and height h, so rows are 0.75 h apart
// and each row is offset half a cell from the one below; the whole layout is then moved so that
// the middle of the bounding box of the given points is at the origin, plus an extra shift.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "platform/Math.h"
#include "platform/hex/HexPoint.h"

class HexMap {
 public:
  HexMap() = default;
  // The cell size is taken in double precision so that 0.75 * 4.55 stays 3.4125.
  HexMap(double cellWidth, double cellHeight, const std::vector<HexPoint>& points, Vec2 shift = {})
      : mCellWidth(cellWidth), mCellHeight(cellHeight) {
    if (!points.empty()) {
      double minX = RawX(points[0]), maxX = minX, minY = RawY(points[0]), maxY = minY;
      for (HexPoint p : points) {
        minX = std::min(minX, RawX(p));
        maxX = std::max(maxX, RawX(p));
        minY = std::min(minY, RawY(p));
        maxY = std::max(maxY, RawY(p));
      }
      mOffsetX = -(minX + maxX) / 2;
      mOffsetY = -(minY + maxY) / 2;
    }
    mOffsetX += shift.x;
    mOffsetY += shift.y;
  }

  // Centre of the cell at p, on the plane z = 0.
  Vec3 GridToWorld(HexPoint p) const {
    return {float(RawX(p) + mOffsetX), float(RawY(p) + mOffsetY), 0};
  }

  // The point of the hexagon containing the world position (z is ignored). A position exactly
  // on an edge goes to one of the two cells, consistently.
  HexPoint WorldToGrid(Vec3 world) const {
    if (mCellWidth <= 0 || mCellHeight <= 0) return {};
    double fy = (world.y - mOffsetY) / (0.75 * mCellHeight);
    double fx = (world.x - mOffsetX) / mCellWidth - fy / 2;
    return CubeRound(fx, fy);
  }

  Vec2 CellSize() const { return {float(mCellWidth), float(mCellHeight)}; }
  // World position of the point (0, 0).
  Vec3 Origin() const { return {float(mOffsetX), float(mOffsetY), 0}; }

 private:
  double RawX(HexPoint p) const { return mCellWidth * (double(p.x) + double(p.y) / 2); }
  double RawY(HexPoint p) const { return 0.75 * mCellHeight * double(p.y); }

  // Stretching a regular hex layout along the axes keeps cells as cells, so rounding the cube
  // coordinates finds the containing cell for any cell size.
  static HexPoint CubeRound(double fx, double fy) {
    double fz = -fx - fy;
    double rx = std::round(fx), ry = std::round(fy), rz = std::round(fz);
    double ex = std::fabs(rx - fx), ey = std::fabs(ry - fy), ez = std::fabs(rz - fz);
    if (ex > ey && ex > ez)
      rx = -ry - rz;
    else if (ey > ez)
      ry = -rx - rz;
    return {Clamp(rx), Clamp(ry)};
  }
  static int32_t Clamp(double v) {
    if (!(v > double(INT32_MIN))) return INT32_MIN;  // also NaN
    if (v > double(INT32_MAX)) return INT32_MAX;
    return int32_t(v);
  }

  double mCellWidth = 1;
  double mCellHeight = 1;
  double mOffsetX = 0;
  double mOffsetY = 0;
};
