#pragma once
// The quick-save's world grid: a second grid of plain records (WorldCell) of the board's shape,
// kept beside the board, copied from it and rebuilt into it, and its text form, the world string
// (the cell pieces of all grid points in grid order, joined by ","). It also resets the board at
// the start of every match.
#include <functional>
#include <string>

#include "foundation/Singleton.h"
#include "persistence/HeroKeeper.h"
#include "persistence/WorldCell.h"
#include "platform/Handle.h"
#include "platform/Math.h"
#include "platform/Tween.h"
#include "platform/hex/HexGrid.h"
#include "platform/hex/HexPoint.h"

class Actor;
class Cell;

class WorldManager : public Singleton<WorldManager> {
 public:
  static constexpr float CAM_TWEEN_TIME = 0.3f;

  HexGrid<WorldCell> worldCells;
  // Added to a board point to find its world point.
  HexPoint worldOffset;
  TweenPtr camTweeen;
  Vec3 defaultCamPos;
  // The number of world cells, 0 until counted.
  int cellCountCache = 0;
  // The hero that the last rebuild of the board spawned, if the world held one.
  Ref<Actor> loadedHero;

  // The creation step: the base's, then a world of floor records of the board's shape, so that
  // a save or a load before the first match never meets an empty grid.
  void Awake() override;

  // A new world of floor records and a board reset to match it: every cell active, on floor and
  // without actors.
  void BuildNewWorld();
  void SaveCellsToWorldCells();
  // Rebuilds the board from the world grid; returns the hero it spawned, or none, and hands
  // that hero to the keeper.
  Actor* LoadWorldCellsToCells(HeroKeeper& keeper);
  static void SaveBoardCellToWorldCell(const Cell& boardCell, WorldCell& worldCell);
  // Returns the hero spawned on this cell, or none.
  static Actor* LoadWorldCellToBoardCell(Cell& boardCell, const WorldCell& worldCell);

  std::string Serialize() const;
  // Fills the world grid from a world string. A string that is not exactly of the form
  // Serialize writes, for a grid of this size, is refused whole: the grid stays as it was, the
  // reason is logged and the result is false.
  bool Deserialize(const std::string& worldString);
  // Why a world string would be refused; empty when it would be taken. Besides its form, a world
  // must make a match: exactly one hero, on ground he can stand on; board actors of known kinds
  // only; every actor id unique and between 1 and MAX_SAVED_ACTOR_ID, so that the ids handed out
  // after it cannot run over.
  std::string CheckWorldString(const std::string& worldString) const;
  static std::string CheckWorldString(const std::string& worldString, size_t cellCount);
  static constexpr int32_t MAX_SAVED_ACTOR_ID = 1000000;

  // Shifts the board's window on the world by `offset` and slides the camera to match.
  void MoveWorld(HexPoint offset, HeroKeeper& keeper);
  void TweenCam(HexPoint offset);

  // ---- Geometry of the world grid ----
  int WorldCellCount();
  int GridWidth() const;
  int GridHeight() const;
  // The row and column of a world point.
  int GetWorldRow(HexPoint p) const { return p.y; }
  int GetWorldCol(HexPoint p) const { return p.x; }
  int GetFirstRow() const;
  int GetLastRow() const;
  int GetFirstCol() const;
  int GetLastCol() const;
  int GetNumCellsAcross() const { return GetLastCol() - GetFirstCol(); }
  int GetNumCellsHigh() const { return GetLastRow() - GetFirstRow(); }

 private:
  // The board rebuilt from the world grid; the hero it spawned, or none.
  Actor* RebuildBoard();
  void NewWorldGrid();
};
