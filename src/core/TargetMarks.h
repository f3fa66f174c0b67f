#pragma once
// The marks on the board that a click may act on, as the live match holds them (its spells'
// marks), and their pictures: the sheen of the neighbour the hero is about to step to, a spell's
// targets, arrows and turn icons. A tile is a legal target while the match holds a clickable
// mark there, whatever is drawn. The pictures are the board's markers.
#include <vector>

#include "rules/SpellState.h"

class Cell;
class CellVisual;

class TargetMarks {
 public:
  static constexpr int MARKER_ORDER = 400;
  // The marks of a target tile and of a final landing.
  static constexpr const char* TARGET_SPRITE = "hex_target";
  static constexpr const char* STRONG_TARGET_SPRITE = "hex_target_strong";

  static rules::SpellState& Spells();
  // Whether the match holds a clickable mark on this tile.
  static bool ClickableAt(const Cell* c);
  static bool Any();
  // The tiles of the clickable marks, in the order they were made.
  static std::vector<Cell*> ClickableCells();
  // The tile of the first clickable mark, or none.
  static Cell* First();
  // Lays a mark on the tile and draws it. Nothing when there is no board or no tile.
  static CellVisual* Add(Cell* c, rules::MarkLook look, Direction arrow = Direction::None, bool clickable = true);
  // Takes the first clickable mark on the tile away, with its picture.
  static void Remove(const Cell* c);
  // Takes every mark away, with the board's markers and the spell's passing pictures.
  static void Clear();
  // A spell's sheen on a tile's picture, drawn over the terrain under whatever stands there.
  static void Sheen(CellVisual* v, const Cell* c, bool strong, float alpha = 1);
};
