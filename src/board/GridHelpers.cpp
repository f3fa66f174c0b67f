#include "board/GridHelpers.h"

HexPoint GridHelpers::GetHexPointFromDirection(Direction dir) {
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

Direction GridHelpers::GetDirectionFromHexPoint(HexPoint step) {
  for (Direction d : HexMainDirections())
    if (GetHexPointFromDirection(d) == step) return d;
  return Direction::None;
}

std::vector<Direction> GridHelpers::HexMainDirections() {
  return {Direction::Right, Direction::DownRight, Direction::DownLeft,
          Direction::Left,  Direction::UpLeft,    Direction::UpRight};
}

const std::shared_ptr<const HexShape>& GridHelpers::BoardShape() {
  static const std::shared_ptr<const HexShape> shape = HexShape::Rectangle(hexGridWidth, hexGridHeight);
  return shape;
}

bool GridHelpers::BoardContains(HexPoint p) { return BoardShape()->Contains(p); }

HexMap GridHelpers::NewBoardMap() {
  return HexMap(CELL_WIDTH, CELL_HEIGHT, BoardShape()->Points(), BOARD_SHIFT);
}

std::vector<Direction> GridHelpers::MainDirections() { return HexMainDirections(); }

std::vector<HexPoint> GridHelpers::GetMainDirs() {
  std::vector<HexPoint> out;
  for (Direction d : MainDirections()) out.push_back(GetHexPointFromDirection(d));
  return out;
}

HexPoint GridHelpers::OppositeDir(HexPoint p) { return -p; }

HexPoint GridHelpers::GetOppositeDirection(HexPoint p) { return -p; }

HexPoint GridHelpers::NormalizeDir(HexPoint p) {
  auto sign = [](int32_t v) { return int32_t((v > 0) - (v < 0)); };
  return {sign(p.x), sign(p.y)};
}
