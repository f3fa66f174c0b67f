/*
 * Builds the 26 by 26 board shape on first use and takes bounds checks and world placement from
 * that one shape.
 */
#include "board/GridHelpers.h"

const std::shared_ptr<const HexShape>& GridHelpers::BoardShape() {
  static const std::shared_ptr<const HexShape> shape = HexShape::Rectangle(hexGridWidth, hexGridHeight);
  return shape;
}

bool GridHelpers::BoardContains(HexPoint p) { return BoardShape()->Contains(p); }

HexMap GridHelpers::NewBoardMap() {
  return HexMap(CELL_WIDTH, CELL_HEIGHT, BoardShape()->Points(), BOARD_SHIFT);
}

HexPoint GridHelpers::NormalizeDir(HexPoint p) {
  // {-3, 3} gives {-1, 1}; 0 stays 0.
  auto sign = [](int32_t v) { return int32_t((v > 0) - (v < 0)); };
  return {sign(p.x), sign(p.y)};
}
