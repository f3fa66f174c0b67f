#pragma once
// The walking distances from one grid point: the number of steps to every point over points a
// walker can pass (open points), up to MAX_STEPS; UNREACHED beyond that or behind closed ground.
// Plain data in and out, held in flat arrays by the grid's own point index: the caller says which
// point the walk starts from and which of the points within reach are open, and gets back the
// indices whose distance changed. The same origin with the same open points is not searched again.
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/hex/HexShape.h"

class GroundDistances {
 public:
  static constexpr int UNREACHED = 100;
  static constexpr int MAX_STEPS = 6;

  explicit GroundDistances(std::shared_ptr<const HexShape> shape);

  // The indices of the points within MAX_STEPS steps of origin, origin first, in a fixed order:
  // the only points a walk from origin can touch, so the only open flags Update reads.
  const std::vector<int>& Reach(int origin);
  // Distances from origin, where open[k] says whether Reach(origin)[k] can be walked through (the
  // origin's own flag is not read). Returns the indices whose distance differs from the last call
  // (every index on the first call).
  const std::vector<int>& Update(int origin, const std::vector<uint8_t>& open);
  // No origin: every point unreached.
  const std::vector<int>& Clear();

  int Distance(int index) const { return distance_[size_t(index)]; }
  const std::vector<int>& Distances() const { return distance_; }
  size_t Size() const { return distance_.size(); }

 private:
  // Unreaches everything the last walk reached, noting what each index held before.
  void ForgetLastWalk();
  void Note(int index, int before);
  const std::vector<int>& Finish();

  std::shared_ptr<const HexShape> shape_;
  // Six entries per index, the neighbours in neighbour order; -1 off the grid.
  std::vector<int> neighbours_;
  std::vector<int> distance_;
  // The last walk: its origin (-1 for none), its open flags and the indices it reached.
  int lastOrigin_ = -1;
  std::vector<uint8_t> lastOpen_;
  std::vector<int> reached_;
  bool first_ = true;
  // Reach of reachOrigin_, kept while the origin stays.
  int reachOrigin_ = -1;
  std::vector<int> reach_;
  // Scratch of one search: open flags by index (valid inside the reach only), the queue, and the
  // distances before the search of the indices it touched.
  std::vector<uint8_t> openAt_;
  std::vector<int> queue_;
  std::vector<int> before_;
  std::vector<int> touched_;
  std::vector<int> changed_;
};
