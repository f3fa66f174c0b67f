/*
 * Keeps the spell marks of the live match in step with their pictures on the board. Add records a
 * mark in the shared spell state and draws it, Remove and Clear take away both, and the queries
 * answer from the recorded marks, not from the pictures. Marks hold coordinates, so a board is
 * needed to turn them back into tiles; without one, the functions that return cells give null or
 * an empty list.
 */
#include "core/TargetMarks.h"

#include <algorithm>
#include <string>

#include "board/Board.h"
#include "board/Cell.h"
#include "board/CellVisual.h"
#include "foundation/Helpers.h"
#include "foundation/LiveMatch.h"
#include "foundation/MarkPalette.h"
#include "platform/Object.h"
#include "platform/SpriteRenderer.h"

namespace {
constexpr Vec3 ROTISSERIE_LEFT_OFFSET{1.5f, 1, 0};
constexpr Vec3 ROTISSERIE_RIGHT_OFFSET{-1.5f, 1, 0};
// The step sheen keeps the board's own picture, drawn light just over the tile.
constexpr Color STEP_SHEEN{1, 1, 1, 0.35f};

Board* TheBoard() { return Board::GetPrivateInstance(); }

// The marker of a look: a sheen (step, target), or a picture above the actors (arrow, turn icon).
CellVisual* Draw(Board& board, Cell* c, const rules::TargetMark& m) {
  using rules::MarkLook;
  switch (m.look) {
    case MarkLook::Step: {
      CellVisual* v = board.CreateCellVisual(c, Color{0, 0, 0, 0}, "", m.clickable, 1);
      if (SpriteRenderer* s = v ? v->sprite.Get() : nullptr) {
        s->color = STEP_SHEEN;
        s->sortingOrder = c->TerrainSortingOrder() + 1;
      }
      return v;
    }
    case MarkLook::Target:
    case MarkLook::StrongTarget: {
      CellVisual* v = board.CreateCellVisual(c, Color::White(), "", m.clickable, 1);
      TargetMarks::Sheen(v, c, m.look == MarkLook::StrongTarget);
      return v;
    }
    case MarkLook::Arrow:
    case MarkLook::TurnLeft:
    case MarkLook::TurnRight: {
      const std::string sprite = m.look == MarkLook::Arrow ? "overlay_arrow_ice_" + Helpers::Lower(DirectionName(m.arrow))
                                 : m.look == MarkLook::TurnLeft ? "hud_overlay_rotisserie_l"
                                                                : "hud_overlay_rotisserie_r";
      CellVisual* v = board.CreateCellVisual(c, Color::White(), sprite, m.clickable, 1);
      // A fixed order, whereas the sheens take theirs from the terrain of their own tile.
      if (SpriteRenderer* s = v ? v->sprite.Get() : nullptr) s->sortingOrder = TargetMarks::MARKER_ORDER;
      if (v && m.look == MarkLook::TurnLeft) v->object()->transform.localPosition = ROTISSERIE_LEFT_OFFSET;
      if (v && m.look == MarkLook::TurnRight) v->object()->transform.localPosition = ROTISSERIE_RIGHT_OFFSET;
      return v;
    }
  }
  return nullptr;
}
}  // namespace

rules::SpellState& TargetMarks::Spells() { return LiveMatch::State().spells; }

// Asks for a board as well as a mark, so without one no tile counts as a target.
bool TargetMarks::ClickableAt(const Cell* c) { return c && TheBoard() && Spells().ClickableAt(c->point); }

bool TargetMarks::Any() { return Spells().AnyClickable(); }

// Points for which the board has no cell are dropped, so the list can be shorter than the recorded
// one.
std::vector<Cell*> TargetMarks::ClickableCells() {
  std::vector<Cell*> out;
  Board* board = TheBoard();
  if (!board) return out;
  for (HexPoint p : Spells().ClickablePoints())
    if (Cell* c = board->GetCell(p)) out.push_back(c);
  return out;
}

// Goes by the order in the list and stops at the first clickable mark, even if the board has no
// cell there. Null therefore does not prove that there are no targets; Any tells that.
Cell* TargetMarks::First() {
  Board* board = TheBoard();
  for (const rules::TargetMark& m : Spells().marks)
    if (m.clickable) return board ? board->GetCell(m.point) : nullptr;
  return nullptr;
}

// The mark is recorded before it is drawn, so on a real tile a null result can still leave a
// clickable target. Without a board or a tile nothing is recorded.
CellVisual* TargetMarks::Add(Cell* c, rules::MarkLook look, Direction arrow, bool clickable) {
  Board* board = TheBoard();
  if (!board || !c) return nullptr;
  const rules::TargetMark mark{c->point, look, arrow, clickable};
  std::vector<rules::TargetMark>& marks = Spells().marks;
  // Only a clickable mark replaces a clickable one. Others are added beside it, so an arrow and
  // its sheen can share a tile.
  auto same = std::find_if(marks.begin(), marks.end(),
                           [&](const rules::TargetMark& m) { return m.clickable && clickable && m.point == c->point; });
  // A second clickable mark on a tile takes the first one's place (the board keeps the newest).
  if (same != marks.end())
    *same = mark;
  else
    marks.push_back(mark);
  return Draw(*board, c, mark);
}

// Takes the tile's clickable mark only; unclickable ones stay recorded.
void TargetMarks::Remove(const Cell* c) {
  if (!c) return;
  std::vector<rules::TargetMark>& marks = Spells().marks;
  auto it = std::find_if(marks.begin(), marks.end(),
                         [c](const rules::TargetMark& m) { return m.clickable && m.point == c->point; });
  if (it != marks.end()) marks.erase(it);
  Board* board = TheBoard();
  if (!board) return;
  auto& list = board->cellVisuals;
  for (auto at = list.begin(); at != list.end(); ++at) {
    if (at->first.Get() != c) continue;
    if (CellVisual* v = at->second.Get()) Object::Destroy(v->object());
    // The loop must stop here, since erasing makes the iterator invalid. So only the first picture
    // listed for the tile goes.
    list.erase(at);
    break;
  }
}

void TargetMarks::Clear() {
  Spells().marks.clear();
  if (Board* board = TheBoard()) board->RemoveCellVisuals();
}

// The given alpha scales the palette's own: 0.5 in the palette and 0.6 passed give 0.3. A null
// visual is ignored, but with a sprite to draw the tile must not be null.
void TargetMarks::Sheen(CellVisual* v, const Cell* c, bool strong, float alpha) {
  if (SpriteRenderer* s = v ? v->sprite.Get() : nullptr) {
    const MarkPalette& marks = MarkPalette::Current();
    const Color color = strong ? marks.strongTarget : marks.target;
    s->SetSprite(strong ? STRONG_TARGET_SPRITE : TARGET_SPRITE);
    s->color = color.WithAlpha(color.a * alpha);
    s->sortingOrder = c->TerrainSortingOrder() + 1;
  }
}
