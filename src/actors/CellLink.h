#pragma once
// An actor's link to a cell of the board (where it stands, where it last left), kept as the
// cell's point in the actor's rule state. It reads as the board's cell at that point, and takes a
// cell by recording its point; none off the board, or without a board.
#include <cstddef>
#include <optional>

#include "platform/hex/HexPoint.h"

class Cell;

class CellLink {
 public:
  // `at` is a field of the actor's rule state, which lives as long as the actor.
  explicit CellLink(std::optional<HexPoint>& at) : at_(&at) {}
  CellLink(const CellLink&) = delete;
  CellLink& operator=(const CellLink&) = delete;

  Cell* Get() const;
  Cell* operator->() const { return Get(); }
  explicit operator bool() const { return Get() != nullptr; }
  bool operator==(const Cell* c) const { return Get() == c; }
  CellLink& operator=(const Cell* c);
  CellLink& operator=(std::nullptr_t) {
    Reset();
    return *this;
  }
  void Reset() { at_->reset(); }

 private:
  std::optional<HexPoint>* at_;
};
