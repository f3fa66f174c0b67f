#pragma once
// Axial coordinate of a pointy-top hex tile. The implicit third cube coordinate is -x-y.
#include <array>
#include <compare>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

struct HexPoint {
  int32_t x = 0;
  int32_t y = 0;

  constexpr HexPoint() = default;
  constexpr HexPoint(int32_t x_, int32_t y_) : x(x_), y(y_) {}

  // Arithmetic wraps instead of overflowing: points read from stored data may be anything, and
  // wrapping keeps a bad point a harmless off-grid point rather than undefined behaviour.
  constexpr HexPoint operator+(HexPoint o) const { return {Wrap(U(x) + U(o.x)), Wrap(U(y) + U(o.y))}; }
  constexpr HexPoint operator-(HexPoint o) const { return {Wrap(U(x) - U(o.x)), Wrap(U(y) - U(o.y))}; }
  // Negation is the rotation by 180 degrees about the origin.
  constexpr HexPoint operator-() const { return {Wrap(0u - U(x)), Wrap(0u - U(y))}; }
  constexpr HexPoint operator*(int32_t k) const { return {Wrap(U(x) * U(k)), Wrap(U(y) * U(k))}; }
  HexPoint& operator+=(HexPoint o) { return *this = *this + o; }
  HexPoint& operator-=(HexPoint o) { return *this = *this - o; }

  constexpr bool operator==(const HexPoint&) const = default;
  // Lexicographic (x, then y): only so that points can key ordered containers.
  constexpr auto operator<=>(const HexPoint&) const = default;

  // Number of unit steps between two points.
  static constexpr int Distance(HexPoint a, HexPoint b) {
    int64_t dx = int64_t(a.x) - b.x;
    int64_t dy = int64_t(a.y) - b.y;
    int64_t d = (Abs(dx) + Abs(dy) + Abs(dx + dy)) / 2;
    return d > INT32_MAX ? INT32_MAX : int(d);
  }
  constexpr int DistanceTo(HexPoint o) const { return Distance(*this, o); }

  // The six unit steps in neighbour order: right, then counter-clockwise (right, up-right,
  // up-left, left, down-left, down-right). Every adjacency list follows this order.
  static constexpr std::array<HexPoint, 6> NeighbourSteps();
  // This point's six neighbours, in neighbour order.
  constexpr std::array<HexPoint, 6> Neighbours() const;

  static constexpr HexPoint Zero() { return {0, 0}; }

  std::string ToString() const { return "(" + std::to_string(x) + ", " + std::to_string(y) + ")"; }

 private:
  static constexpr uint32_t U(int32_t v) { return static_cast<uint32_t>(v); }
  static constexpr int32_t Wrap(uint32_t v) { return static_cast<int32_t>(v); }
  static constexpr int64_t Abs(int64_t v) { return v < 0 ? -v : v; }
};

constexpr std::array<HexPoint, 6> HexPoint::NeighbourSteps() {
  return {{{1, 0}, {0, 1}, {-1, 1}, {-1, 0}, {0, -1}, {1, -1}}};
}

constexpr std::array<HexPoint, 6> HexPoint::Neighbours() const {
  std::array<HexPoint, 6> out = NeighbourSteps();
  for (HexPoint& p : out) p = *this + p;
  return out;
}

template <>
struct std::hash<HexPoint> {
  size_t operator()(const HexPoint& p) const noexcept {
    uint64_t k = (uint64_t(uint32_t(p.x)) << 32) | uint32_t(p.y);
    // splitmix64 finaliser: neighbouring points must not land in neighbouring buckets.
    k ^= k >> 30;
    k *= 0xbf58476d1ce4e5b9ull;
    k ^= k >> 27;
    k *= 0x94d049bb133111ebull;
    k ^= k >> 31;
    return size_t(k);
  }
};
