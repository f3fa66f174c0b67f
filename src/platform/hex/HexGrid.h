#pragma once
// A fixed-shape grid of T addressed by HexPoint. Elements live in one flat vector in the shape's
// enumeration order; grids of one shape share the shape.
#include <memory>
#include <stdexcept>
#include <utility>
#include <vector>

#include "platform/hex/HexShape.h"

template <class T>
class HexGrid {
 public:
  HexGrid() : mShape(std::make_shared<const HexShape>()) {}
  // Every point of the shape holds a default-constructed T.
  explicit HexGrid(std::shared_ptr<const HexShape> shape)
      : mShape(shape ? std::move(shape) : std::make_shared<const HexShape>()),
        mElements(mShape->Size()) {}
  explicit HexGrid(const std::vector<HexPoint>& points)
      : HexGrid(std::make_shared<const HexShape>(points)) {}

  bool Contains(HexPoint p) const { return mShape->Contains(p); }

  // The element at p; p must be on the grid (std::out_of_range otherwise).
  T& At(HexPoint p) { return mElements[CheckedIndex(p)]; }
  const T& At(HexPoint p) const { return mElements[CheckedIndex(p)]; }
  T& operator[](HexPoint p) { return At(p); }
  const T& operator[](HexPoint p) const { return At(p); }

  // The element at p, or nullptr off the grid.
  T* Find(HexPoint p) {
    int i = mShape->IndexOf(p);
    return i < 0 ? nullptr : &mElements[size_t(i)];
  }
  const T* Find(HexPoint p) const {
    int i = mShape->IndexOf(p);
    return i < 0 ? nullptr : &mElements[size_t(i)];
  }

  // Every point, always in the same order; element i of Elements() belongs to Points()[i].
  const std::vector<HexPoint>& Points() const { return mShape->Points(); }
  std::vector<T>& Elements() { return mElements; }
  const std::vector<T>& Elements() const { return mElements; }
  size_t Size() const { return mElements.size(); }
  int IndexOf(HexPoint p) const { return mShape->IndexOf(p); }

  // The neighbours of p that are on the grid, in neighbour order.
  std::vector<HexPoint> NeighboursInGrid(HexPoint p) const {
    std::vector<HexPoint> out;
    for (HexPoint n : p.Neighbours())
      if (Contains(n)) out.push_back(n);
    return out;
  }

  const std::shared_ptr<const HexShape>& Shape() const { return mShape; }

 private:
  size_t CheckedIndex(HexPoint p) const {
    int i = mShape->IndexOf(p);
    if (i < 0) throw std::out_of_range("HexGrid: no point " + p.ToString());
    return size_t(i);
  }

  std::shared_ptr<const HexShape> mShape;
  std::vector<T> mElements;
};
