#pragma once
// Something drawn with several renderers whose drawing orders are restacked as a group (the
// actors). It remembers its own base orders so that a display can renumber it from scratch.
class SortingOrderObject {
 public:
  virtual ~SortingOrderObject() = default;
  // Puts every renderer back to the orders last cached.
  virtual void ResetSortingOrders() = 0;
  // Remembers the renderers' current orders as the ones to reset to.
  virtual void CacheSortingOrders() = 0;
};
