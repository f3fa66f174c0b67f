/*
 * Looks the cell up afresh on each read, so the link holds no cell pointer that could go stale.
 */
#include "actors/CellLink.h"

#include "board/Board.h"
#include "board/Cell.h"

Cell* CellLink::Get() const {
  if (!*at_) return nullptr;
  Board* board = Board::GetPrivateInstance();
  return board ? board->GetCell(**at_) : nullptr;
}

CellLink& CellLink::operator=(const Cell* c) {
  if (c) *at_ = c->point;
  else at_->reset();
  return *this;
}
