/*
 * Copies the board into a grid of plain records, turns those records into text and back, and
 * rebuilds the board from them. A board point finds its record at the point plus worldOffset, so
 * saving and rebuilding must use the same offset for a cell to get its own contents back. Saving
 * to text takes SaveCellsToWorldCells and then Serialize; loading takes Deserialize and then
 * LoadWorldCellsToCells, since Deserialize fills only the records. MoveWorld runs the copy and the
 * rebuild around a change of offset, without any text.
 */
#include "persistence/WorldManager.h"

#include <algorithm>
#include <climits>
#include <unordered_set>

#include "actors/Actor.h"
#include "board/Board.h"
#include "board/Cell.h"
#include "board/GridHelpers.h"
#include "effects/SimpleAnimator.h"
#include "platform/Camera.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Transform.h"
#include "rules/TerrainDef.h"

void WorldManager::Awake() {
  Singleton<WorldManager>::Awake();
  // The resting place that every later camera slide ends at.
  if (Camera* cam = Camera::Main()) defaultCamPos = cam->transform().position();
  NewWorldGrid();
}

void WorldManager::NewWorldGrid() {
  worldCells = GridHelpers::GetNewHexPointWorldGrid<WorldCell>();
  const auto& points = worldCells.Points();
  for (size_t i = 0; i < points.size(); ++i)
    worldCells.Elements()[i] = WorldCell(points[i], TerrainDef::GetDefaultTerrainType());
  // The count belongs to the grid just replaced.
  cellCountCache = 0;
}

void WorldManager::BuildNewWorld() {
  // At offset zero a board point and its world point are the same.
  worldOffset = HexPoint::Zero();
  NewWorldGrid();
  // A world of floor only: no hero to hand over.
  RebuildBoard();
}

void WorldManager::SaveCellsToWorldCells() {
  Board& board = Board::Instance();
  for (HexPoint p : board.GetGridPoints()) {
    // A board point that the offset puts outside the world has no record, and its cell is passed
    // over.
    WorldCell* record = worldCells.Find(p + worldOffset);
    Cell* cell = board.GetCell(p);
    if (record && cell) SaveBoardCellToWorldCell(*cell, *record);
  }
}

void WorldManager::SaveBoardCellToWorldCell(const Cell& boardCell, WorldCell& worldCell) {
  // AddActor only overwrites an id already held, so without this an actor that has left the cell
  // would stay in its record.
  worldCell.ClearActors();
  for (Actor* a : boardCell.GetActors()) worldCell.AddActor(a->actorId, a->type, a->State().isReady);
  worldCell.SetTerrainType(boardCell.State().terrain);
}

Actor* WorldManager::LoadWorldCellsToCells(HeroKeeper& keeper) {
  Actor* hero = RebuildBoard();
  // The keeper is not called when the world holds no hero.
  if (hero) keeper.TakeHero(hero);
  return hero;
}

Actor* WorldManager::RebuildBoard() {
  Board& board = Board::Instance();
  board.ClearBoard();
  Actor* hero = nullptr;
  for (HexPoint p : board.GetGridPoints()) {
    Cell* cell = board.GetCell(p);
    if (!cell) continue;
    cell->DestroyAllActors(DeathAnimation::None, false);
    const WorldCell* record = worldCells.Find(p + worldOffset);
    // A cell without a record leaves play and is switched off, but only after its actors are
    // destroyed. A later rebuild that finds a record switches it on again.
    cell->State().inPlay = record != nullptr;
    if (!record) {
      cell->object()->SetActive(false);
      continue;
    }
    cell->object()->SetActive(true);
    // The first hero in grid order is kept; later ones do not replace it.
    if (Actor* h = LoadWorldCellToBoardCell(*cell, *record); h && !hero) hero = h;
  }
  board.UpdateFogOfWar();

  // Restored actors keep their saved ids; new ones must not take the same ids again.
  for (const auto& r : board.actorsOnBoard)
    if (Actor* a = r.Get(); a && a->actorId >= Actor::NextActorId() && a->actorId < INT_MAX)
      Actor::NextActorId() = a->actorId + 1;

  loadedHero = hero;
  return hero;
}

Actor* WorldManager::LoadWorldCellToBoardCell(Cell& boardCell, const WorldCell& worldCell) {
  Actor* hero = nullptr;
  // Actors come back in saved order, so the slime that was saved first is already on the cell when
  // its companion is about to spawn.
  for (auto& [id, type] : worldCell.actorTypes) {
    // Two actors only ever share a cell above a flattened slime, and flatness is not saved: a
    // slime with company must lie flat again, or the next spawn would push it off the board.
    if (Actor* first = boardCell.GetFirstActor(); first && first->type == ActorType::Slime && !first->State().slimeFlat) {
      first->State().slimeFlat = true;
      if (SimpleAnimator* anim = first->simpleAnimator.Get()) anim->LoadNewAnim("Slime_flat", false);
    }
    Actor* a = boardCell.SpawnActor(type, false, id);
    if (!a) continue;
    a->State().isReady = worldCell.IsReady(id);
    if (type == ActorType::Welko && !hero) hero = a;
  }
  boardCell.SetTerrainType(worldCell.terrainType);
  return hero;
}

std::string WorldManager::Serialize() const {
  std::string out;
  for (const WorldCell& record : worldCells.Elements()) {
    // A record's text holds at least its two underscores, so the text is empty only before the
    // first piece and no comma is lost.
    if (!out.empty()) out += ',';
    out += record.Serialize();
  }
  return out;
}

std::string WorldManager::CheckWorldString(const std::string& worldString) const {
  return CheckWorldString(worldString, worldCells.Size());
}

// Walks the pieces once and stops at the first problem. It works on temporary records and needs
// only the cell count, so no grid is touched.
std::string WorldManager::CheckWorldString(const std::string& worldString, size_t cellCount) {
  size_t pieces = 0;
  size_t start = 0;
  size_t heroes = 0;
  std::unordered_set<int32_t> ids;
  while (true) {
    size_t at = worldString.find(',', start);
    std::string_view piece(worldString.data() + start, (at == std::string::npos ? worldString.size() : at) - start);
    const std::string cell = "cell " + std::to_string(pieces);
    if (!WorldCell::IsWellFormed(piece)) return cell + " is malformed";
    if (pieces >= cellCount) return "more cells than the " + std::to_string(cellCount) + " of a world";
    WorldCell record;
    record.Deserialize(piece);
    // Counts the entries in the text itself: none if the piece starts with "_", otherwise one more
    // than the dashes before the first "_". AddActor folds a repeated id into one, so two entries
    // with the same id leave one record, and 1 differs from 2.
    size_t entries = piece.front() == '_' ? 0 : std::count(piece.begin(), piece.begin() + piece.find('_'), '-') + 1;
    if (record.actorTypes.size() != entries) return cell + " holds one actor id twice";
    for (auto& [id, type] : record.actorTypes) {
      if (type == ActorType::Reference) return cell + " holds an actor of the internal kind Reference";
      if (id < 1 || id > MAX_SAVED_ACTOR_ID)
        return cell + " holds the actor id " + std::to_string(id) + ", outside 1.." + std::to_string(MAX_SAVED_ACTOR_ID);
      // This set spans all cells, while the comparison above sees repeats within one cell only.
      if (!ids.insert(id).second) return "the actor id " + std::to_string(id) + " is used twice";
      if (type == ActorType::Welko) {
        if (++heroes > 1) return "there is more than one hero";
        if (!TerrainDef::TerrainGroundWalkable(record.terrainType)) return "the hero stands in " + cell + ", on ground he cannot stand on";
      }
    }
    ++pieces;
    if (at == std::string::npos) break;
    // After a trailing comma this points at the end of the text, and the empty piece found there
    // is refused as malformed.
    start = at + 1;
  }
  // Only a shortage gets this far, because the loop has already refused a surplus.
  if (pieces != cellCount) return std::to_string(pieces) + " cells for a world of " + std::to_string(cellCount);
  if (heroes == 0) return "there is no hero";
  return "";
}

bool WorldManager::Deserialize(const std::string& worldString) {
  // The whole string is checked before the first record changes, which is what leaves the grid as
  // it was on a refusal.
  if (std::string problem = CheckWorldString(worldString); !problem.empty()) {
    Log::Error("Saved world not loaded: " + problem);
    return false;
  }
  size_t i = 0;
  size_t start = 0;
  auto& records = worldCells.Elements();
  while (i < records.size()) {
    size_t at = worldString.find(',', start);
    // Starts from a blank record, because reading a terrain of 0 keeps whatever terrain is already
    // there.
    records[i] = WorldCell();
    records[i].Deserialize(
        std::string_view(worldString.data() + start, (at == std::string::npos ? worldString.size() : at) - start));
    ++i;
    if (at == std::string::npos) break;
    start = at + 1;
  }
  return true;
}

void WorldManager::MoveWorld(HexPoint offset, HeroKeeper& keeper) {
  // Must come before the offset changes, or the board would be written into the wrong records.
  // Going from offset (0,0) to (1,0), board point (2,3) is saved to record (2,3) and then shows
  // record (3,3).
  SaveCellsToWorldCells();
  worldOffset += offset;
  LoadWorldCellsToCells(keeper);
  TweenCam(offset);
}

void WorldManager::TweenCam(HexPoint offset) {
  Camera* cam = Camera::Main();
  if (!cam) return;
  // Two slides must not drive the same transform.
  if (camTweeen) camTweeen->Kill();
  Transform& t = cam->transform();
  const float width = Board::GetPrivateInstance() ? Board::GetPrivateInstance()->GetCellWidth()
                                                  : static_cast<float>(GridHelpers::CELL_WIDTH);
  // Jumps against the shift, then slides back to rest: with a cell width of 2, an offset of (1,-1)
  // moves the camera by (-2,2). The jump starts from the current position, so a slide cut short
  // adds the distance it still had to go.
  t.SetPosition(t.position() + Vec3{-width * static_cast<float>(offset.x), -width * static_cast<float>(offset.y), 0});
  camTweeen = Tweens::Move(t, defaultCamPos, CAM_TWEEN_TIME);
}

int WorldManager::WorldCellCount() {
  // Zero doubles as "not counted yet", so an empty grid is counted again at each call.
  if (cellCountCache == 0) cellCountCache = static_cast<int>(worldCells.Size());
  return cellCountCache;
}

int WorldManager::GridWidth() const { return GridHelpers::hexGridWidth; }
int WorldManager::GridHeight() const { return GridHelpers::hexGridHeight; }

namespace {
template <class Key>
int Extreme(const HexGrid<WorldCell>& grid, Key key, bool lowest) {
  const auto& points = grid.Points();
  if (points.empty()) return 0;
  // Starts from a real point rather than 0: rows 2 to 5 must give a lowest row of 2.
  int best = key(points.front());
  for (HexPoint p : points) best = lowest ? std::min(best, key(p)) : std::max(best, key(p));
  return best;
}
}  // namespace

int WorldManager::GetFirstRow() const { return Extreme(worldCells, [](HexPoint p) { return p.y; }, true); }
int WorldManager::GetLastRow() const { return Extreme(worldCells, [](HexPoint p) { return p.y; }, false); }
int WorldManager::GetFirstCol() const { return Extreme(worldCells, [](HexPoint p) { return p.x; }, true); }
int WorldManager::GetLastCol() const { return Extreme(worldCells, [](HexPoint p) { return p.x; }, false); }
