#pragma once
// The fixed set of points of a hex grid, in one fixed enumeration order, with a dense index so
// that looking a point up is two subtractions and one array read.
#include <algorithm>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/hex/HexPoint.h"

class HexShape {
 public:
  HexShape() = default;

  // The points in the given order; a repeated point keeps its first place.
  explicit HexShape(const std::vector<HexPoint>& points) {
    if (points.empty()) return;
    int64_t minX = points[0].x, maxX = points[0].x, minY = points[0].y, maxY = points[0].y;
    for (HexPoint p : points) {
      minX = std::min<int64_t>(minX, p.x);
      maxX = std::max<int64_t>(maxX, p.x);
      minY = std::min<int64_t>(minY, p.y);
      maxY = std::max<int64_t>(maxY, p.y);
    }
    mPoints.reserve(points.size());
    // A sparse scatter of points would make the dense box huge: hash those instead.
    int64_t area = (maxX - minX + 1) * (maxY - minY + 1);
    if (area > int64_t(points.size()) * 16 + 4096) {
      for (HexPoint p : points)
        if (mSparse.emplace(p, int(mPoints.size())).second) mPoints.push_back(p);
      mDense = false;
      return;
    }
    mMin = {int32_t(minX), int32_t(minY)};
    mWidth = maxX - minX + 1;
    mHeight = maxY - minY + 1;
    mIndex.assign(size_t(area), -1);
    for (HexPoint p : points) {
      int& slot = mIndex[Slot(p)];
      if (slot >= 0) continue;
      slot = int(mPoints.size());
      mPoints.push_back(p);
    }
  }

  // The rectangular shape of pointy-top rows: 0 <= y < height and -(d + m) <= x < width - d with
  // d = floor(y / 2) and m = y mod 2, so odd rows hold one point more, on the left. Row by row
  // from y = 0, each row from left to right.
  static std::vector<HexPoint> RectanglePoints(int width, int height) {
    std::vector<HexPoint> out;
    for (int y = 0; y < height; ++y) {
      int d = FloorDiv2(y);
      int m = y - 2 * d;
      for (int x = -(d + m); x < width - d; ++x) out.push_back({x, y});
    }
    return out;
  }

  static bool RectangleContains(HexPoint p, int width, int height) {
    if (p.y < 0 || p.y >= height) return false;
    int d = FloorDiv2(p.y);
    int m = p.y - 2 * d;
    return p.x >= -(d + m) && p.x < width - d;
  }

  static std::shared_ptr<const HexShape> Rectangle(int width, int height) {
    return std::make_shared<const HexShape>(RectanglePoints(width, height));
  }

  bool Contains(HexPoint p) const { return IndexOf(p) >= 0; }

  // Position of p in the enumeration order, or -1 when the shape does not hold it.
  int IndexOf(HexPoint p) const {
    if (!mDense) {
      auto it = mSparse.find(p);
      return it == mSparse.end() ? -1 : it->second;
    }
    int64_t cx = int64_t(p.x) - mMin.x;
    int64_t cy = int64_t(p.y) - mMin.y;
    if (cx < 0 || cy < 0 || cx >= mWidth || cy >= mHeight) return -1;
    return mIndex[size_t(cy * mWidth + cx)];
  }

  const std::vector<HexPoint>& Points() const { return mPoints; }
  size_t Size() const { return mPoints.size(); }

 private:
  static int FloorDiv2(int v) { return v >= 0 ? v / 2 : -((-v + 1) / 2); }
  size_t Slot(HexPoint p) const {
    return size_t((int64_t(p.y) - mMin.y) * mWidth + (int64_t(p.x) - mMin.x));
  }

  std::vector<HexPoint> mPoints;
  std::vector<int> mIndex;  // bounding box, row-major; -1 where the shape has no point
  HexPoint mMin;
  int64_t mWidth = 0;
  int64_t mHeight = 0;
  bool mDense = true;
  std::unordered_map<HexPoint, int> mSparse;
};
