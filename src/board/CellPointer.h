#pragma once
// Where the board reports the pointer: the hover of a cell, its end, the hover that lasts, and a
// right click on the hovered cell; and whether the pointer may act on the cells at all.
class Cell;

class CellPointer {
 public:
  virtual void HoverCell(Cell* cell) = 0;
  virtual void CellHoverOut(Cell* cell) = 0;
  virtual void DelayHoverCell(Cell* cell) = 0;
  virtual void RightClickCell(Cell* cell) = 0;
  // True while an open popup (or a decided match) keeps the pointer off the cells.
  virtual bool GameActionsBlocked() = 0;

 protected:
  ~CellPointer() = default;
};
