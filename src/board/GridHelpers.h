#pragma once
// The board's coordinate conventions: grid shape, world placement, and directions as steps.
#include <memory>
#include <vector>

#include "board/BoardType.h"
#include "platform/hex/HexGrid.h"
#include "platform/hex/HexMap.h"
#include "platform/hex/HexPoint.h"
#include "platform/hex/HexShape.h"

class GridHelpers {
 public:
  static constexpr int hexGridWidth = 26;
  static constexpr int hexGridHeight = 26;

  static constexpr BoardType BOARD_TYPE = BoardType::Hex;
  // The plain cell-shape sprite of a hex board (cell backgrounds, fog, colour flashes).
  static constexpr const char* CELL_SHAPE_SPRITE = "512hex";

  static constexpr double CELL_WIDTH = 4;
  static constexpr double CELL_HEIGHT = 4.55;
  // Applied after centring, so that the island sits a little below the middle of the view.
  static constexpr Vec2 BOARD_SHIFT{0, -4.5f};

  // The board's grid shape, shared by every board grid.
  static const std::shared_ptr<const HexShape>& BoardShape();
  static bool BoardContains(HexPoint p);

  // A new grid of the board shape, every element default-constructed.
  template <class T>
  static HexGrid<T> NewBoardGrid() {
    return HexGrid<T>(BoardShape());
  }
  // The board of cells.
  template <class T>
  static HexGrid<T> GetNewHexPointWindowGrid() {
    return NewBoardGrid<T>();
  }
  // The quick-save world, same shape as the board of cells.
  template <class T>
  static HexGrid<T> GetNewHexPointWorldGrid() {
    return NewBoardGrid<T>();
  }

  // Grid point <-> world position of the board, centred on the board shape.
  static HexMap NewBoardMap();

  // The directions and their steps are Direction.h's and HexPoint's.
  // Each coordinate replaced by its sign: a straight offset of any length becomes its unit step.
  static HexPoint NormalizeDir(HexPoint p);
};
