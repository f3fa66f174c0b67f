#pragma once
// Axial coordinate of a pointy-top hex tile. The implicit third cube coordinate is -x-y.
#include <array>
#include <compare>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/hex/Direction.h"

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

  // The unit step of a hex direction; None, Up, Down and any other number give (0, 0).
  static constexpr HexPoint Step(Direction dir);
  // The hex direction of a unit step; None for anything that is not one.
  static constexpr Direction DirectionOf(HexPoint step);
  // The six unit steps in neighbour order: right, then counter-clockwise (right, up-right,
  // up-left, left, down-left, down-right). Every adjacency list follows this order.
  static constexpr std::array<HexPoint, 6> NeighbourSteps();
  // The six unit steps in the main directions' order (clockwise from right), as a fresh list.
  static std::vector<HexPoint> MainSteps();
  // This point's six neighbours, in neighbour order.
  constexpr std::array<HexPoint, 6> Neighbours() const;

  static constexpr HexPoint Zero() { return {0, 0}; }

  std::string ToString() const { return "(" + std::to_string(x) + ", " + std::to_string(y) + ")"; }

 private:
  static constexpr uint32_t U(int32_t v) { return static_cast<uint32_t>(v); }
  static constexpr int32_t Wrap(uint32_t v) { return static_cast<int32_t>(v); }
  static constexpr int64_t Abs(int64_t v) { return v < 0 ? -v : v; }
};

constexpr HexPoint HexPoint::Step(Direction dir) {
  switch (dir) {
    case Direction::Right: return {1, 0};
    case Direction::UpRight: return {0, 1};
    case Direction::UpLeft: return {-1, 1};
    case Direction::Left: return {-1, 0};
    case Direction::DownLeft: return {0, -1};
    case Direction::DownRight: return {1, -1};
    default: return {0, 0};
  }
}

constexpr Direction HexPoint::DirectionOf(HexPoint step) {
  for (Direction d : kMainDirections)
    if (Step(d) == step) return d;
  return Direction::None;
}

constexpr std::array<HexPoint, 6> HexPoint::NeighbourSteps() {
  std::array<HexPoint, 6> out{};
  for (size_t i = 0; i < out.size(); ++i) out[i] = Step(kNeighbourDirections[i]);
  return out;
}

inline std::vector<HexPoint> HexPoint::MainSteps() {
  std::vector<HexPoint> out;
  for (Direction d : kMainDirections) out.push_back(Step(d));
  return out;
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
