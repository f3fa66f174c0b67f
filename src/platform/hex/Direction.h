#pragma once
// The hex directions, in one place: their numbers (they have gaps; saved and scene data hold
// them), their names and the two orders they are walked in. Their unit steps are
// HexPoint::Step.
#include <array>
#include <cstdint>
#include <string>

enum class Direction : int32_t {
  None = 0,
  Down = 1,
  Up = 3,
  DownRight = 5,
  DownLeft = 6,
  UpLeft = 7,
  UpRight = 8,
  Left = 10,
  Right = 11,
};

// The enumeration name ("DownLeft"); a value that names no direction gives its number.
inline std::string DirectionName(Direction dir) {
  switch (dir) {
    case Direction::None: return "None";
    case Direction::Down: return "Down";
    case Direction::Up: return "Up";
    case Direction::DownRight: return "DownRight";
    case Direction::DownLeft: return "DownLeft";
    case Direction::UpLeft: return "UpLeft";
    case Direction::UpRight: return "UpRight";
    case Direction::Left: return "Left";
    case Direction::Right: return "Right";
  }
  return std::to_string(static_cast<int32_t>(dir));
}

// The six directions of a pointy-top hex, clockwise from right: the order the rules walk them in
// (targeting cycles, generation, the hero's reach).
inline constexpr std::array<Direction, 6> kMainDirections{Direction::Right,   Direction::DownRight,
                                                          Direction::DownLeft, Direction::Left,
                                                          Direction::UpLeft,   Direction::UpRight};
// The same six counter-clockwise from right: the order of every neighbour list.
inline constexpr std::array<Direction, 6> kNeighbourDirections{Direction::Right,   Direction::UpRight,
                                                               Direction::UpLeft,   Direction::Left,
                                                               Direction::DownLeft, Direction::DownRight};
