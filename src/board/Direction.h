#pragma once
// The game's directions. The numbers have gaps; they are part of the data.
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
