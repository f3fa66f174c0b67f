/*
 * Runs a breadth-first search over the hex grid and reports which indices ended up with a
 * different distance. Update undoes the last walk, spreads the caller's flags from reach order to
 * grid indices, searches, and has Finish compare each touched index with the value noted for it.
 * After the first call the work thus follows the size of the reach, not of the grid. The lists
 * handed back are members that later calls rewrite, so a caller that needs one longer must copy
 * it.
 */
#include "rules/GroundDistances.h"

#include <cstdlib>
#include <utility>

namespace {
// The mark of an index whose distance before the search has not been noted.
constexpr int UNTOUCHED = -1;
}  // namespace

GroundDistances::GroundDistances(std::shared_ptr<const HexShape> shape)
    : shape_(shape ? std::move(shape) : std::make_shared<const HexShape>()) {
  const std::vector<HexPoint>& points = shape_->Points();
  const size_t n = points.size();
  neighbours_.reserve(n * 6);
  for (HexPoint p : points)
    for (HexPoint q : p.Neighbours()) neighbours_.push_back(shape_->IndexOf(q));
  distance_.assign(n, UNREACHED);
  openAt_.assign(n, 0);
  before_.assign(n, UNTOUCHED);
}

const std::vector<int>& GroundDistances::Reach(int origin) {
  // At the start reachOrigin_ is -1 and reach_ is empty, so asking for -1 rightly gives an empty
  // list.
  if (origin == reachOrigin_) return reach_;
  reachOrigin_ = origin;
  reach_.clear();
  if (origin < 0 || size_t(origin) >= shape_->Size()) return reach_;
  const HexPoint o = shape_->Points()[size_t(origin)];
  reach_.push_back(origin);
  for (int dy = -MAX_STEPS; dy <= MAX_STEPS; ++dy)
    for (int dx = -MAX_STEPS; dx <= MAX_STEPS; ++dx) {
      if (dx == 0 && dy == 0) continue;
      // Half this sum is the hex distance. An offset of (6, -6) sums to 12 and is kept; (6, 6)
      // sums to 24 and lies 12 steps away, so it is skipped.
      if (std::abs(dx) + std::abs(dy) + std::abs(dx + dy) > 2 * MAX_STEPS) continue;
      if (int i = shape_->IndexOf({o.x + dx, o.y + dy}); i >= 0) reach_.push_back(i);
    }
  return reach_;
}

// Only the first note of a search counts. A point that held 3, was reset and is reached again at 3
// keeps 3 as its earlier value, so Finish does not report it.
void GroundDistances::Note(int index, int before) {
  int& noted = before_[size_t(index)];
  if (noted != UNTOUCHED) return;
  noted = before;
  touched_.push_back(index);
}

void GroundDistances::ForgetLastWalk() {
  changed_.clear();
  touched_.clear();
  for (int i : reached_) {
    Note(i, distance_[size_t(i)]);
    distance_[size_t(i)] = UNREACHED;
  }
  reached_.clear();
}

const std::vector<int>& GroundDistances::Finish() {
  for (int i : touched_) {
    int& before = before_[size_t(i)];
    if (distance_[size_t(i)] != before) changed_.push_back(i);
    before = UNTOUCHED;
  }
  touched_.clear();
  if (first_) {
    // Nothing was written anywhere before: every index is news.
    first_ = false;
    changed_.clear();
    for (size_t i = 0; i < distance_.size(); ++i) changed_.push_back(int(i));
  }
  return changed_;
}

const std::vector<int>& GroundDistances::Update(int origin, const std::vector<uint8_t>& open) {
  if (origin < 0 || size_t(origin) >= distance_.size()) return Clear();
  if (!first_ && origin == lastOrigin_ && open == lastOpen_) {
    changed_.clear();
    return changed_;
  }
  ForgetLastWalk();

  const std::vector<int>& reach = Reach(origin);
  // Slot 0 is the origin, whose flag is not needed. Flags missing from a short list count as
  // closed. Flags left over outside this reach do no harm, since a walk of MAX_STEPS steps cannot
  // get there.
  for (size_t k = 1; k < reach.size(); ++k) openAt_[size_t(reach[k])] = k < open.size() ? open[k] : 0;

  // Breadth first: every point reached is one step beyond a point reached before it. Whatever is
  // not reached reads UNREACHED, so a distance other than that marks a point already reached.
  Note(origin, distance_[size_t(origin)]);
  distance_[size_t(origin)] = 0;
  reached_.push_back(origin);
  queue_.assign(1, origin);
  for (size_t head = 0; head < queue_.size(); ++head) {
    const int from = queue_[head];
    const int next = distance_[size_t(from)] + 1;
    if (next > MAX_STEPS) continue;
    for (int k = 0; k < 6; ++k) {
      const int to = neighbours_[size_t(from) * 6 + size_t(k)];
      if (to < 0 || !openAt_[size_t(to)] || distance_[size_t(to)] != UNREACHED) continue;
      Note(to, UNREACHED);
      distance_[size_t(to)] = next;
      reached_.push_back(to);
      queue_.push_back(to);
    }
  }

  lastOrigin_ = origin;
  lastOpen_ = open;
  return Finish();
}

const std::vector<int>& GroundDistances::Clear() {
  // Already cleared, so nothing changes. A very first call must go on, because Finish then reports
  // every index.
  if (!first_ && lastOrigin_ < 0) {
    changed_.clear();
    return changed_;
  }
  ForgetLastWalk();
  lastOrigin_ = -1;
  lastOpen_.clear();
  return Finish();
}
