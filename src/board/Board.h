#pragma once
// The match scene's board: the grid of cells and its placement in the world, the actors on the
// board, the markers drawn on cells, the fog of war and the cell under the pointer.
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "board/BoardDeps.h"
#include "rules/GroundDistances.h"
#include "foundation/Singleton.h"
#include "platform/Handle.h"
#include "platform/Math.h"
#include "platform/Tween.h"
#include "platform/hex/HexGrid.h"
#include "platform/hex/HexMap.h"
#include "platform/hex/HexPoint.h"

class Actor;
class Cell;
class CellVisual;

class Board : public Singleton<Board> {
 public:
  // The walking distance of a cell the hero cannot reach within MAX_GROUND_DISTANCE steps.
  static constexpr int UNREACHED_DISTANCE = GroundDistances::UNREACHED;
  static constexpr int MAX_GROUND_DISTANCE = GroundDistances::MAX_STEPS;
  static constexpr HexPoint CENTER_POINT{7, 12};
  static constexpr HexPoint START_POINT{9, 8};
  static constexpr int FOG_SORTING_ORDER = 41;
  static constexpr float FOG_ALPHA = 0.3f;
  // A hover that lasts this long is reported a second time.
  static constexpr float DELAYED_HOVER_SECONDS = 1;

  bool gameHasBoard = true;
  bool playBoardAnimation = true;
  bool useFogOfWar = false;
  HexGrid<Ref<Cell>> grid;
  HexMap map;
  std::vector<Ref<Actor>> actorsOnBoard;
  // Markers of the move and spell previews, and the highlights, one per cell.
  std::vector<std::pair<Ref<Cell>, Ref<CellVisual>>> cellVisuals;
  std::vector<std::pair<Ref<Cell>, Ref<CellVisual>>> cellHighlights;
  std::vector<Ref<Cell>> allCellsCache;
  SequencePtr buildGrid;
  std::vector<Ref<CellVisual>> fogSprites;
  bool spawnTest = false;
  // Off on small test boards: no monsters arrive after the hero's turns.
  bool monsterArrivals = true;
  // Pointer tracking, as of the last frame.
  Vec3 worldPosition;
  HexPoint point;
  Ref<Cell> cell;
  Ref<Cell> oldCell;
  float mTimeOnCell = 0;
  bool hoveredOnNewCell = false;
  bool hoveredOnNewCellTwo = false;

  // The board calls out only through deps, whose parts must outlive it.
  explicit Board(const BoardDeps& deps) : deps_(deps) {}
  const BoardDeps& Deps() const { return deps_; }

  void Awake() override;
  void Update() override;
  // Quiet while the pointer rests on the tile it already hovers (only the hover time grows).
  int64_t QuietFrames(float dt, float) const override;
  void CatchUp(int64_t frames, float dt, float) override;
  void OnDestroy() override;

  // The hero: the turn controller's, or none when there is no board.
  static Actor* Welko();
  // The first hero on the board, or none.
  Actor* FirstHero() const;
  // Brings the camera to the hero's cell (how a board with no turn controller recentres).
  void CenterOnWelko(float duration);

  // ---- Building and reset ----
  void BoardBuildMap();
  void BoardBuildGrid();
  void CreateCell(HexPoint p);
  void Init();
  void ClearBoard();
  void BuildGridAnimation();
  float BuildGridTravelTime() const { return playBoardAnimation ? 1.f : 0.f; }
  float BuildGridInterval() const { return playBoardAnimation ? 0.01f : 0.f; }

  // ---- Cell lists and lookups ----
  std::vector<Cell*> AllCells() const;
  // The board's list of its actors (kept in the order they came), and each one's mark of it.
  void PutOnBoard(Actor* a);
  void TakeOffBoard(Actor* a);
  // The cached list of every cell: do not change it.
  const std::vector<Ref<Cell>>& AllCellsDontModify();
  std::vector<HexPoint> GetGridPoints() const;
  bool CellIsAvailalable(HexPoint p) const;
  Cell* GetCellIfAvailable(HexPoint p) const;
  // The cell at p whatever its state, or none off the grid.
  Cell* GetCell(HexPoint p) const;
  Cell* GetCenterCell() const { return GetCell(CENTER_POINT); }
  Cell* GetStartCell() const { return GetCell(START_POINT); }
  std::vector<Actor*> GetEnemyUnits() const;
  std::vector<Actor*> GetPlayerUnits() const;
  int NumPowerTiles() const;
  Cell* HoveredCell() const;
  float GetCellWidth() const;
  int GetNumCellsAcross() const;
  float GetBoardWidth() const;
  // World position of the centre of the grid point p.
  Vec3 GridToWorld(HexPoint p) const;

  // ---- Neighbours and distances ----
  std::vector<Cell*> GetAdjacent(const Cell* c) const;
  std::vector<Cell*> GetTwoDistanceStraightCells(const Cell* origin) const;
  std::vector<Cell*> GetTwoDistanceDiagonalCells(const Cell* origin) const;
  std::vector<HexPoint> PointsWithinDistance(HexPoint origin, int distance) const;
  // From the given cells' points when cells is not null, else from every grid point; shuffled.
  std::vector<HexPoint> PointsAtDistance(HexPoint origin, int distance, const std::vector<Cell*>* cells) const;
  void CalculateGroundDistances();
  std::vector<Cell*> GetSpacedCells(int walkingDistance, int numTiles, const std::vector<Cell*>& toChooseFrom) const;
  Cell* FindSpacedCell(const std::vector<Cell*>& otherCells, int walkingDistance,
                       const std::vector<Cell*>& toChooseFrom) const;

  // ---- Camera, markers and pointer ----
  // Brings the camera to the island (the point is always on it): the whole island framed in the
  // free area between the HUD's panels, as large as that area allows.
  void CenterCameraOnPoint(HexPoint p, float duration);
  // The free area of the screen as viewport fractions (0..1, y up); the HUD sets it.
  Vec2 freeViewportMin{0, 0};
  Vec2 freeViewportMax{1, 1};
  // The closest and the farthest the camera frames the island (half view heights, world units).
  static constexpr float MIN_VIEW_HALF_HEIGHT = 12.f;
  static constexpr float MAX_VIEW_HALF_HEIGHT = 64.f;
  // The farthest for the HUD of now: a larger interface scale leaves less room for the island,
  // so the HUD lets the camera go that much farther out.
  float maxViewHalfHeight = MAX_VIEW_HALF_HEIGHT;
  struct WorldRect {
    Vec2 min, max;
    bool empty = true;
  };
  // The island's extent in world units: every tile that is not open water (floor, ice, anything
  // standing), padded for the tiles' sides and what stands on them.
  WorldRect IslandWorldBounds() const;
  // The camera's half height and position that frame bounds in the free area on a screen of
  // the given aspect (width / height).
  void FramingFor(const WorldRect& bounds, float aspect, float& halfHeight, Vec2& centre) const;
  // The player's zoom and pan over a framing (halfHeight and centre in, the view out).
  void ApplyView(const WorldRect& island, float& halfHeight, Vec2& centre);
  void FrameIsland(float duration);

  // ---- The player's view: a zoom and a pan over the whole-island framing ----
  // The turns' framing keeps them; only the player changes them (BoardCamera reads his input).
  static constexpr float MAX_VIEW_ZOOM = 2.5f;
  // 1 frames the whole island; up to MAX_VIEW_ZOOM closer.
  float viewZoom = 1;
  // The view's centre, in world units from the framing's own; the view's centre stays over the
  // island.
  Vec2 viewPan{0, 0};
  // While true the pointer is moving the view (a drag or a pinch): its release is no click.
  bool viewGesture = false;
  // Zooms to `zoom` (kept within 1 … MAX_VIEW_ZOOM) keeping the world point under the screen
  // point where it is.
  void ZoomViewAt(float zoom, Vec2 screen);
  // Moves the view by a distance on the screen (pixels): the island follows the pointer.
  void PanViewBy(Vec2 screenDelta);
  // Back to the whole island.
  void ResetView();
  CellVisual* CreateCellVisual(Cell* c, Color color, const std::string& visualName, bool addToList,
                               float sizeMultiplier);
  CellVisual* GetCellVisual(const Cell* c) const;
  void RemoveCellVisuals();
  void RemoveCellHighlights();
  bool TryRightClick();

  // ---- Fog of war ----
  void UpdateFogOfWar();

  // ---- Generation and spawning (BoardGeneration.cpp) ----
  void SetupBoard();
  void TryMonsterSpawn();
  int NumEnemiesOnBoard() const;
  std::vector<Cell*> GetWaterBorder() const;

 private:
  BoardDeps deps_;
  // The walking distances from the hero, kept between calls so that an unchanged board is not
  // searched again; made with the first call, and again after a new cell.
  std::unique_ptr<GroundDistances> groundDistances_;

  void TrackHover();
  // The grid point under a screen position, through the main camera; false without a camera.
  bool ScreenToGrid(Vec2 screen, Vec3& world, HexPoint& p) const;
  // The pointer's world position and tile, when it is on the screen and over the grid.
  bool PointerOnGrid(Vec3& world, HexPoint& p) const;
};
