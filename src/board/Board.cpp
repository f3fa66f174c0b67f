/*
 * Builds the match's hex grid of cells, keeps the list of actors standing on it, and turns pointer
 * positions into cells and cells into camera framings. Awake makes the map and the empty grid,
 * then the rules' cell records, then the Cell objects, and ends in Init, which clears the board
 * and starts the fly-in. The view's methods end in FrameIsland, which reckons the view afresh from
 * the island's bounds, the free viewport and the player's zoom and pan. Update runs TrackHover,
 * which reports hovers through deps_; QuietFrames and CatchUp stand in for it over skipped frames,
 * so the three must keep the same conditions.
 */
#include "board/Board.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <unordered_set>

#include "actors/Actor.h"
#include "board/Cell.h"
#include "board/CellVisual.h"
#include "board/GridHelpers.h"
#include "effects/SimpleAnimator.h"
#include "foundation/Helpers.h"
#include "foundation/LiveMatch.h"
#include "foundation/MonoExtensions.h"
#include "foundation/ReducedMotion.h"
#include "platform/Camera.h"
#include "platform/Engine.h"
#include "platform/Input.h"
#include "platform/Log.h"
#include "platform/Object.h"
#include "platform/Random.h"
#include "platform/SpriteRenderer.h"
#include "platform/Templates.h"
#include "platform/Tween.h"
#include "platform/UiSystem.h"
#include "rules/Distances.h"
#include "rules/EffectType.h"
#include "rules/Generation.h"
#include "rules/TerrainType.h"

// With gameHasBoard off the map and an empty grid are still made, so lookups work and find no
// cell; the cells, the reset and the animation are left out.
void Board::Awake() {
  Singleton<Board>::Awake();
  BoardBuildMap();
  if (!gameHasBoard) return;
  SetInstance(this);
  BoardBuildGrid();
  Init();
}

void Board::OnDestroy() {
  if (buildGrid) buildGrid->Kill();
}

// Goes through the turn controller's hero, not through actorsOnBoard, so it can differ from
// FirstHero, which scans the list.
Actor* Board::Welko() {
  Board* board = GetPrivateInstance();
  return board ? board->deps_.actors.hero.Welko() : nullptr;
}

Actor* Board::FirstHero() const {
  for (const auto& r : actorsOnBoard)
    if (Actor* a = r.Get(); a && a->type == ActorType::Welko) return a;
  return nullptr;
}

void Board::CenterOnWelko(float duration) {
  Actor* welko = Welko();
  if (Cell* c = welko ? welko->cell.Get() : nullptr) CenterCameraOnPoint(c->point, duration);
}

// ---------------------------------------------------------------- building and reset

void Board::BoardBuildMap() {
  grid = GridHelpers::GetNewHexPointWindowGrid<Ref<Cell>>();
  map = GridHelpers::NewBoardMap();
}

void Board::BoardBuildGrid() {
  // The rules' record of every tile first: a cell reads and writes its own from the start.
  LiveMatch::State().cells = HexGrid<rules::CellState>(grid.Shape());
  for (HexPoint p : grid.Points()) CreateCell(p);
}

void Board::CreateCell(HexPoint p) {
  Object* o = Templates::Instantiate("Cell", object());
  Cell* c = o ? o->GetComponent<Cell>() : nullptr;
  if (!c) {
    // An instance without a Cell component is of no use here; it goes at once, before the bare
    // replacement is made under the same parent.
    if (o) Object::DestroyImmediate(o);
    // Without its template the cell has no sprites, but the board's rules still hold.
    o = Object::Create("Cell", object());
    c = o->AddComponent<Cell>();
  }
  o->transform.localScale = Vec3::One();
  if (SpriteRenderer* t = c->terrainSprite.Get()) t->color = c->startingColorCache;
  c->point = p;
  c->SetDeps(deps_);
  o->name = "c " + p.ToString();
  grid[p] = c;
  // A new cell has never been given a distance: the next walk writes every cell again.
  groundDistances_.reset();
}

void Board::Init() {
  if (!gameHasBoard) return;
  ClearBoard();
  BuildGridAnimation();
}

void Board::ClearBoard() {
  for (const auto& r : AllCellsDontModify())
    if (Cell* c = r.Get()) c->Init();
  // The marks are cleared while the list still names the actors; once it is empty they could not
  // be reached from here.
  for (const Ref<Actor>& r : actorsOnBoard)
    if (Actor* a = r.Get()) a->State().onBoard = false;
  actorsOnBoard.clear();
  RemoveCellHighlights();
  // Comes after the list is emptied: with no hero left to see anything, every cell is fogged when
  // fog is in use.
  UpdateFogOfWar();
}

// Cells set off one after another in grid order, each from a random point on a circle around its
// place. With the animation on, the gap is 0.01 s and the flight 1 s, so the 101st cell starts at
// about 1 s and lands at about 2 s. With it off both times are 0.
void Board::BuildGridAnimation() {
  // A new build replaces one still running, so that two never fight over the cells.
  if (buildGrid) buildGrid->Kill();
  buildGrid = Tweens::NewSequence();
  const float radius = GetBoardWidth() * 2;
  const float travel = BuildGridTravelTime();
  const float interval = BuildGridInterval();
  for (HexPoint p : grid.Points()) {
    Cell* c = grid[p].Get();
    if (!c) continue;
    // Where a cell flies in from is pure show: the engine's visual generator draws it.
    float f = Random::Range(0.f, std::nextafter(1.f, 2.f));
    Vec3 start = c->finalPos + Vec3{radius * std::sin(2 * kPi * f), radius * std::cos(2 * kPi * f), 0};
    // An earlier flight of this cell would go on writing its position over the new start point.
    Engine::Get().tweens().KillTarget(&c->transform());
    c->finalPos = map.GridToWorld(p);
    c->transform().localPosition = start;
    // The callback runs later, when the cell may be gone, so it holds a Ref and checks it rather
    // than keeping the bare pointer.
    Ref<Cell> ref(c);
    buildGrid->AppendCallback([ref, travel] {
      if (Cell* cell = ref.Get()) cell->TweenToPosition(cell->finalPos, travel);
    });
    buildGrid->AppendInterval(interval);
  }
  buildGrid->Play();
}

// ---------------------------------------------------------------- lists and lookups

void Board::PutOnBoard(Actor* a) {
  if (!a) return;
  actorsOnBoard.emplace_back(a);
  a->State().onBoard = true;
}

void Board::TakeOffBoard(Actor* a) {
  // Removes every entry of the actor and, on the way, the entries whose actor no longer exists. A
  // null argument therefore just tidies the list.
  std::erase_if(actorsOnBoard, [a](const Ref<Actor>& r) { return !r || r.Get() == a; });
  if (a) a->State().onBoard = false;
}

std::vector<Cell*> Board::AllCells() const {
  std::vector<Cell*> out;
  out.reserve(grid.Size());
  for (const auto& r : grid.Elements())
    if (Cell* c = r.Get()) out.push_back(c);
  return out;
}

const std::vector<Ref<Cell>>& Board::AllCellsDontModify() {
  // Filled by the first call that finds it empty and then reused, which spares the walks over the
  // whole board a new vector each time. Entries are Refs, so callers still check them.
  if (allCellsCache.empty())
    for (const auto& r : grid.Elements())
      if (r) allCellsCache.push_back(r);
  return allCellsCache;
}

std::vector<HexPoint> Board::GetGridPoints() const { return grid.Points(); }

Cell* Board::GetCell(HexPoint p) const {
  const Ref<Cell>* r = grid.Find(p);
  return r ? r->Get() : nullptr;
}

// Available means that the cell exists and its own object is switched on; GetCell alone also
// returns cells that are switched off.
bool Board::CellIsAvailalable(HexPoint p) const {
  Cell* c = GetCell(p);
  return c && c->object()->activeSelf();
}

Cell* Board::GetCellIfAvailable(HexPoint p) const { return CellIsAvailalable(p) ? GetCell(p) : nullptr; }

std::vector<Actor*> Board::GetEnemyUnits() const {
  std::vector<Actor*> out;
  // Whatever is neither the hero nor a pillar counts as an enemy, so a new actor type lands in
  // this list unless it is excluded here.
  for (const auto& r : actorsOnBoard)
    if (Actor* a = r.Get(); a && a->type != ActorType::Welko && a->type != ActorType::Pillar) out.push_back(a);
  return out;
}

std::vector<Actor*> Board::GetPlayerUnits() const {
  std::vector<Actor*> out;
  for (const auto& r : actorsOnBoard)
    if (Actor* a = r.Get(); a && a->type == ActorType::Welko) out.push_back(a);
  return out;
}

int Board::NumPowerTiles() const {
  int n = 0;
  for (const auto& r : grid.Elements())
    if (Cell* c = r.Get(); c && c->State().powerTile) ++n;
  return n;
}

// Looks up the pointer's cell at the moment of the call, while the member `cell` holds what
// TrackHover last found.
Cell* Board::HoveredCell() const {
  Vec3 world;
  HexPoint p;
  if (!ScreenToGrid(Engine::Get().input().mousePosition(), world, p)) return nullptr;
  return GetCell(p);
}

float Board::GetCellWidth() const { return map.GridToWorld({1, 0}).x - map.GridToWorld({0, 0}).x; }

int Board::GetNumCellsAcross() const {
  const auto& points = grid.Points();
  if (points.empty()) return 0;
  auto [lo, hi] = std::minmax_element(points.begin(), points.end(),
                                      [](HexPoint a, HexPoint b) { return a.x < b.x; });
  return hi->x - lo->x;
}

float Board::GetBoardWidth() const { return GetCellWidth() * float(GetNumCellsAcross()) * 1.5f; }

Vec3 Board::GridToWorld(HexPoint p) const { return transform().TransformPoint(map.GridToWorld(p)); }

// ---------------------------------------------------------------- neighbours and distances

std::vector<Cell*> Board::GetAdjacent(const Cell* c) const {
  // Leaves out neighbours that are switched off, unlike the two-distance lookups below, which take
  // any cell that exists.
  std::vector<Cell*> out;
  if (!c) return out;
  for (HexPoint n : c->point.Neighbours())
    if (grid.Contains(n) && CellIsAvailalable(n)) out.push_back(GetCell(n));
  return out;
}

std::vector<Cell*> Board::GetTwoDistanceStraightCells(const Cell* origin) const {
  std::vector<Cell*> out;
  if (!origin) return out;
  for (Direction d : kMainDirections)
    if (Cell* c = GetCell(origin->point + HexPoint::Step(d) * 2)) out.push_back(c);
  return out;
}

std::vector<Cell*> Board::GetTwoDistanceDiagonalCells(const Cell* origin) const {
  std::vector<Cell*> out;
  if (!origin) return out;
  const auto& dirs = kMainDirections;
  for (size_t i = 0; i < dirs.size(); ++i) {
    // One step in a direction plus one in the next direction round gives the cell between two
    // straight lines. The remainder pairs the last direction with the first, so the list must stay
    // in order around the hexagon.
    HexPoint step = HexPoint::Step(dirs[i]) +
                    HexPoint::Step(dirs[(i + 1) % dirs.size()]);
    if (Cell* c = GetCell(origin->point + step)) out.push_back(c);
  }
  return out;
}

std::vector<HexPoint> Board::PointsWithinDistance(HexPoint origin, int distance) const {
  std::vector<HexPoint> out;
  // Counts steps on the bare grid, whatever stands in the way, and includes the origin itself when
  // it is on the grid.
  for (HexPoint p : grid.Points())
    if (HexPoint::Distance(origin, p) <= distance) out.push_back(p);
  return out;
}

std::vector<HexPoint> Board::PointsAtDistance(HexPoint origin, int distance, const std::vector<Cell*>* cells) const {
  std::vector<HexPoint> out;
  auto consider = [&](HexPoint p) {
    if (HexPoint::Distance(origin, p) == distance) out.push_back(p);
  };
  if (cells) {
    for (Cell* c : *cells)
      if (c) consider(c->point);
  } else {
    for (HexPoint p : grid.Points()) consider(p);
  }
  Helpers::Shuffle(out);
  return out;
}

// The GroundDistances object is kept between calls and made anew after CreateCell drops it.
// Without a hero, or with a hero on no cell, the reckoning gets no starting point.
void Board::CalculateGroundDistances() {
  if (!groundDistances_) groundDistances_ = std::make_unique<GroundDistances>(grid.Shape());
  Actor* welko = Welko();
  Cell* h = welko ? welko->cell.Get() : nullptr;
  rules::Distances::ReckonGround(LiveMatch::State(), *groundDistances_,
                                 h ? std::optional<HexPoint>(h->point) : std::nullopt);
}

namespace {
std::vector<HexPoint> PointsOf(const std::vector<Cell*>& cells) {
  std::vector<HexPoint> out;
  for (Cell* c : cells)
    if (c) out.push_back(c->point);
  return out;
}
}  // namespace

// The search itself belongs to the rules and works on points; cells are turned into points on the
// way in and the answer back into a cell, or null when no point is found.
Cell* Board::FindSpacedCell(const std::vector<Cell*>& otherCells, int walkingDistance,
                            const std::vector<Cell*>& toChooseFrom) const {
  std::optional<HexPoint> p = rules::Generation::FindSpacedPoint(LiveMatch::State(), PointsOf(otherCells),
                                                                 walkingDistance, PointsOf(toChooseFrom));
  return p ? GetCell(*p) : nullptr;
}

std::vector<Cell*> Board::GetSpacedCells(int walkingDistance, int numTiles, const std::vector<Cell*>& toChooseFrom) const {
  rules::Generation::Spaced spaced =
      rules::Generation::SpacedPoints(LiveMatch::State(), walkingDistance, numTiles, PointsOf(toChooseFrom));
  // The rules return what happened instead of logging it. Neither message stops the method: the
  // points found are still turned into cells.
  for (int d : spaced.reducedTo) Log::Warning("Reduced walking distance to " + std::to_string(d));
  if (spaced.gaveUp) Log::Error("Insanity in while loop");
  std::vector<Cell*> result;
  for (HexPoint p : spaced.points) result.push_back(GetCell(p));
  return result;
}

// ---------------------------------------------------------------- camera, markers, pointer

void Board::CenterCameraOnPoint(HexPoint, float duration) { FrameIsland(duration); }

// Takes the box around the centres of the island's tiles, then pads it. With cells 10 wide it
// grows by 6 on the left and right, 7 below and 9 above. A board of nothing but open water gives
// an empty, unpadded box, which FrameIsland takes as nothing to frame.
Board::WorldRect Board::IslandWorldBounds() const {
  WorldRect r;
  for (const Cell* c : AllCells()) {
    if (!c) continue;
    bool island = c->State().terrain != TerrainType::Water || c->HasEffectType(EffectType::Ice) || c->GetFirstActor();
    if (!island) continue;
    Vec3 w = GridToWorld(c->point);
    // The first tile sets both corners; starting from the default corners would draw the world's
    // origin into the box.
    if (r.empty) {
      r.min = r.max = w.XY();
      r.empty = false;
    }
    r.min.x = std::min(r.min.x, w.x);
    r.min.y = std::min(r.min.y, w.y);
    r.max.x = std::max(r.max.x, w.x);
    r.max.y = std::max(r.max.y, w.y);
  }
  if (r.empty) return r;
  // A tile is a cell wide; its side shows below it and a monster stands up to a cell above it.
  const float cell = std::abs(GetCellWidth());
  r.min.x -= cell * 0.6f;
  r.max.x += cell * 0.6f;
  r.min.y -= cell * 0.7f;
  r.max.y += cell * 0.9f;
  return r;
}

// Example: an island 60 by 40, aspect 2, free area x 0.2 to 1 and y 0 to 1. Height asks for 40 / 2
// = 20 and width for 60 / (2 * 0.8 * 2) = 18.75, so the half height is 20. The free area's middle
// is at x 0.6, so the camera goes 0.1 * 2 * 20 * 2 = 8 left of the island's middle, before the sea
// limits are applied.
void Board::FramingFor(const WorldRect& bounds, float aspect, float& halfHeight, Vec2& centre) const {
  // The floor of 0.1 keeps the divisions below finite and positive when the panels leave no free
  // area.
  const float fw = std::max(freeViewportMax.x - freeViewportMin.x, 0.1f);
  const float fh = std::max(freeViewportMax.y - freeViewportMin.y, 0.1f);
  const Vec2 size = bounds.max - bounds.min;
  // Small enough to hold the island in the free area both ways.
  halfHeight = std::max(size.y / (2 * fh), size.x / (2 * fw * aspect));
  // The upper limit is raised to the lower one if need be, because std::clamp requires its bounds
  // in order.
  halfHeight = std::clamp(halfHeight, MIN_VIEW_HALF_HEIGHT, std::max(maxViewHalfHeight, MIN_VIEW_HALF_HEIGHT));
  // The grid's sea, a cell in from its outermost centres (its rows are ragged).
  const float cell = std::abs(GetCellWidth());
  Vec2 seaMin{1e9f, 1e9f}, seaMax{-1e9f, -1e9f};
  for (HexPoint p : grid.Points()) {
    Vec3 w = GridToWorld(p);
    seaMin = {std::min(seaMin.x, w.x), std::min(seaMin.y, w.y)};
    seaMax = {std::max(seaMax.x, w.x), std::max(seaMax.y, w.y)};
  }
  seaMin = seaMin + Vec2{cell, cell};
  seaMax = seaMax - Vec2{cell, cell};
  // The island's centre at the free area's centre.
  const Vec2 mid = (bounds.min + bounds.max) * 0.5f;
  const Vec2 freeMid = (freeViewportMin + freeViewportMax) * 0.5f;
  centre = {mid.x - (freeMid.x - 0.5f) * 2 * halfHeight * aspect, mid.y - (freeMid.y - 0.5f) * 2 * halfHeight};
  // Keep the view over the grid's sea where it is wide enough; past it the open sea is the
  // camera's own colour, so no end shows.
  const float hw = halfHeight * aspect;
  // The test also keeps the clamp's bounds in order: a sea narrower than the view would put the
  // lower bound above the upper. Each axis is judged by itself.
  if (seaMax.x - seaMin.x > 2 * hw) centre.x = std::clamp(centre.x, seaMin.x + hw, seaMax.x - hw);
  if (seaMax.y - seaMin.y > 2 * halfHeight) centre.y = std::clamp(centre.y, seaMin.y + halfHeight, seaMax.y - halfHeight);
}

// Reads the island, the screen and the free area anew on every call, so whoever changes one of
// them calls this to bring the view up to date. A duration of 0 sets the view at once.
void Board::FrameIsland(float duration) {
  duration = ReducedMotion::Slide(duration);
  Camera* cam = Helpers::mainCamera();
  if (!cam) return;
  WorldRect bounds = IslandWorldBounds();
  if (bounds.empty) return;
  Engine& engine = Engine::Get();
  const float aspect = engine.screenHeight > 0 ? float(engine.screenWidth) / float(engine.screenHeight) : 16.f / 9.f;
  float halfHeight = cam->orthographicSize;
  Vec2 centre;
  FramingFor(bounds, aspect, halfHeight, centre);
  // Must follow FramingFor, whose whole-island framing is the base that zoom and pan are measured
  // from.
  ApplyView(bounds, halfHeight, centre);
  Transform& t = cam->transform();
  // Position and size are two separate tweens with two targets. Both are stopped before either
  // path below, or a slide still running would overwrite the new view.
  engine.tweens().KillTarget(&t);
  engine.tweens().KillTarget(cam);
  if (duration <= 0) {
    t.SetPosition({centre.x, centre.y, t.position().z});
    cam->orthographicSize = halfHeight;
    return;
  }
  Tweens::Move(t, {centre.x, centre.y, t.position().z}, duration);
  Ref<Camera> camRef(cam);
  // A value tween has no target of its own accord; SetTarget(cam) is what lets the KillTarget(cam)
  // above find it next time.
  Tweens::Value(cam->orthographicSize, halfHeight, duration, [camRef](float v) {
    if (Camera* c = camRef.Get()) c->orthographicSize = v;
  })->SetTarget(cam);
}

void Board::ApplyView(const WorldRect& island, float& halfHeight, Vec2& centre) {
  viewZoom = std::clamp(viewZoom, 1.f, MAX_VIEW_ZOOM);
  // At zoom 1 the whole island is framed already, so an old pan is dropped instead of returning
  // with the next zoom.
  if (viewZoom == 1.f) viewPan = {0, 0};
  halfHeight /= viewZoom;
  // The view's centre stays over the island, and the pan keeps what that allows.
  const Vec2 framed = centre;
  // Taking the framed centre into the bounds means a pan of zero is always allowed, even where the
  // HUD pushes that centre off the island. Example: framed x 10, island from -20 to 30, pan 35:
  // the centre stops at 30.
  centre = {std::clamp(framed.x + viewPan.x, std::min(island.min.x, framed.x), std::max(island.max.x, framed.x)),
            std::clamp(framed.y + viewPan.y, std::min(island.min.y, framed.y), std::max(island.max.y, framed.y))};
  // Stores the pan that was really applied, 20 in that example, so that dragging back answers at
  // once instead of first using up the excess.
  viewPan = centre - framed;
}

void Board::ZoomViewAt(float zoom, Vec2 screen) {
  Camera* cam = Helpers::mainCamera();
  Engine& engine = Engine::Get();
  if (!cam || engine.screenHeight <= 0) return;
  // From where the view stands now (a slide still under way ends here).
  FrameIsland(0);
  // Must be read before viewZoom changes, while the camera still shows the old view.
  const Vec3 under = cam->ScreenToWorldPoint({screen.x, screen.y, 0});
  const Vec3 at = cam->transform().position();
  const float oldZoom = viewZoom;
  viewZoom = std::clamp(zoom, 1.f, MAX_VIEW_ZOOM);
  if (viewZoom == oldZoom) return;
  // The same world point under the pointer: the centre moves toward it as the view narrows.
  const float keep = 1.f / viewZoom * oldZoom;
  const Vec2 newCentre{under.x - (under.x - at.x) * keep, under.y - (under.y - at.y) * keep};
  viewPan = viewPan + (newCentre - Vec2{at.x, at.y});
  FrameIsland(0);
}

void Board::PanViewBy(Vec2 screenDelta) {
  Camera* cam = Helpers::mainCamera();
  Engine& engine = Engine::Get();
  if (!cam || engine.screenHeight <= 0 || viewZoom <= 1.f) return;
  // Ends a slide still under way, so that the scale below is taken from the settled view size.
  FrameIsland(0);
  // World units per pixel: a half height of 20 on a screen 800 pixels high gives 0.05, so dragging
  // 100 pixels to the right moves the view's centre 5 units left.
  const float perPixel = 2 * cam->orthographicSize / float(engine.screenHeight);
  // The screen's y runs down, the world's up.
  viewPan = viewPan + Vec2{-screenDelta.x * perPixel, screenDelta.y * perPixel};
  FrameIsland(0);
}

void Board::ResetView() {
  viewZoom = 1;
  viewPan = {0, 0};
  FrameIsland(0);
}

// Makes a marker as a child of the cell, or returns null without a cell or a usable template. With
// addToList the board tracks it in cellVisuals, one per cell; otherwise the caller must keep it
// and remove it. A name shorter than two characters keeps the template's sprite and animation, and
// Color::Clear() keeps its colour.
CellVisual* Board::CreateCellVisual(Cell* c, Color color, const std::string& visualName, bool addToList,
                                    float sizeMultiplier) {
  if (!c) return nullptr;
  Object* o = Templates::Instantiate("CellVisual", c->object());
  CellVisual* visual = o ? o->GetComponent<CellVisual>() : nullptr;
  if (!visual) {
    if (o) Object::DestroyImmediate(o);
    return nullptr;
  }
  o->transform.localPosition = Vec3::Zero();
  if (addToList) {
    auto it = std::find_if(cellVisuals.begin(), cellVisuals.end(), [c](const auto& e) { return e.first.Get() == c; });
    if (it != cellVisuals.end()) {
      // A caller's mistake; keep the newest marker so that no marker is left untracked.
      Log::Error("Cell visual already exists for " + c->object()->name);
      if (CellVisual* old = it->second.Get()) Object::Destroy(old->object());
      it->second = visual;
    } else {
      cellVisuals.emplace_back(c, visual);
    }
  }
  o->transform.localScale = o->transform.localScale * sizeMultiplier;
  if (visualName.size() > 1) {
    if (auto* anim = o->GetComponentInChildren<SimpleAnimator>(true)) anim->SetEnabled(false);
    if (SpriteRenderer* s = visual->sprite.Get()) s->SetSprite(visualName);
  }
  if (!(color == Color::Clear()))
    if (SpriteRenderer* s = visual->sprite.Get()) s->color = color;
  return visual;
}

// Searches the tracked preview markers alone; highlights and fog markers are not found here.
CellVisual* Board::GetCellVisual(const Cell* c) const {
  for (const auto& [k, v] : cellVisuals)
    if (k.Get() == c) return v.Get();
  return nullptr;
}

void Board::RemoveCellVisuals() {
  deps_.spells.RemoveAbilityTempVisuals();
  for (auto& [k, v] : cellVisuals)
    if (CellVisual* visual = v.Get()) Object::Destroy(visual->object());
  cellVisuals.clear();
}

void Board::RemoveCellHighlights() {
  for (auto& [k, v] : cellHighlights)
    if (CellVisual* visual = v.Get()) Object::Destroy(visual->object());
  cellHighlights.clear();
}

// Acts on the cell TrackHover last stored, and returns true only when the click was passed on.
bool Board::TryRightClick() {
  Cell* c = cell.Get();
  // A right drag moved the view.
  if (!c || viewGesture || deps_.pointer.GameActionsBlocked() || Engine::Get().ui().HeldItem()) return false;
  deps_.pointer.RightClickCell(c);
  return true;
}

bool Board::ScreenToGrid(Vec2 screen, Vec3& world, HexPoint& p) const {
  Camera* cam = Helpers::mainCamera();
  if (!cam) return false;
  // The result is in the board's own space, in spite of its name, because that is the space the
  // map works in. GridToWorld makes the opposite trip.
  world = transform().InverseTransformPoint(cam->ScreenToWorldPoint({screen.x, screen.y, 0}));
  p = map.WorldToGrid(world);
  return true;
}

void Board::Update() {
  if (gameHasBoard) TrackHover();
}

// Tells how many coming frames can pass without Update doing anything that matters. 0 means the
// next frame must run, because TrackHover would report a hover or store a new pointer position. It
// works out in advance what TrackHover would do, so a change there needs its match here.
int64_t Board::QuietFrames(float dt, float) const {
  if (!gameHasBoard) return QUIET_FOREVER;
  Engine& engine = Engine::Get();
  // While the board or the camera moves, the tile under a resting pointer may change from one
  // frame to the next: then the hover tracking runs every frame, as long as it stays quiet.
  Camera* cam = Helpers::mainCamera();
  const bool moving = engine.tweens().AnyDrives(&transform()) || (cam && engine.tweens().AnyDrives(&cam->transform()));
  // The tile TrackHover would take, and whether it would rewrite the pointer's position.
  Cell* c = cell.Get();
  bool rewrites = false;
  Vec3 world;
  HexPoint p;
  if (PointerOnGrid(world, p)) {
    rewrites = !(world == worldPosition) || !(p == point);
    c = GetCell(p);
  }
  const int64_t still = moving ? QUIET_BUT_STEP : rewrites ? 0 : QUIET_FOREVER;
  // TrackHover stops at this same point, after storing the position, so only the board's movement
  // or a new position can matter.
  if (!c || deps_.pointer.GameActionsBlocked()) return still;
  if (c != oldCell.Get() || !hoveredOnNewCell) return 0;
  if (!hoveredOnNewCellTwo && dt > 0) {
    float t = mTimeOnCell;
    int64_t frames = FramesFarFrom(DELAYED_HOVER_SECONDS, mTimeOnCell, dt);
    // Close to the limit the frames are counted one by one with the very sums TrackHover makes.
    // Example: 0.75 s on the tile and steps of 0.125 s give 0.875 and 1.0, neither above 1, so two
    // frames are quiet and the third reports. The test for dt > 0 above keeps this loop finite.
    if (frames == 0)
      while ((t += dt) <= DELAYED_HOVER_SECONDS) ++frames;
    if (frames == 0) return 0;
    if (!moving && !rewrites) return frames;
  }
  return still;
}

void Board::CatchUp(int64_t frames, float dt, float) {
  if (!gameHasBoard) return;
  Cell* c = cell.Get();
  if (!c || deps_.pointer.GameActionsBlocked() || c != oldCell.Get()) return;
  // Adds step by step instead of frames * dt, so that the float rounds just as in frames that were
  // played and the delayed hover falls on the same frame.
  for (int64_t i = 0; i < frames; ++i) mTimeOnCell += dt;
}

bool Board::PointerOnGrid(Vec3& world, HexPoint& p) const {
  Engine& engine = Engine::Get();
  Vec2 mouse = engine.input().mousePosition();
  Rect screen{0, 0, float(engine.screenWidth), float(engine.screenHeight)};
  // True needs just a pointer within the screen and a camera; p may still lie off the grid, where
  // GetCell finds nothing.
  return screen.Contains(mouse) && ScreenToGrid(mouse, world, p);
}

void Board::TrackHover() {
  Vec3 world;
  HexPoint p;
  // With the pointer off the screen the last cell stays, and its hover time goes on growing.
  if (PointerOnGrid(world, p)) {
    worldPosition = world;
    point = p;
    cell = GetCell(p);
  }
  Cell* c = cell.Get();
  // Returning here leaves oldCell and the hover flags as they are. The old tile gets its hover-out
  // later, on the first unblocked frame over a different tile.
  if (!c || deps_.pointer.GameActionsBlocked()) return;
  // The old tile is told before the new one is hovered. The arriving frame counts as 0 s, and its
  // length is not added.
  if (c != oldCell.Get()) {
    if (Cell* old = oldCell.Get()) deps_.pointer.CellHoverOut(old);
    hoveredOnNewCell = false;
    hoveredOnNewCellTwo = false;
    mTimeOnCell = 0;
    oldCell = c;
  } else {
    mTimeOnCell += Time::deltaTime();
  }
  if (!hoveredOnNewCell) {
    hoveredOnNewCell = true;
    deps_.pointer.HoverCell(c);
  }
  // Reported once per stay: the flag is cleared only when the pointer reaches another tile.
  if (!hoveredOnNewCellTwo && mTimeOnCell > DELAYED_HOVER_SECONDS) {
    hoveredOnNewCellTwo = true;
    deps_.pointer.DelayHoverCell(c);
  }
}

// ---------------------------------------------------------------- fog of war

void Board::UpdateFogOfWar() {
  if (!useFogOfWar) return;
  std::unordered_set<const Cell*> visible;
  std::vector<Cell*> visibleList;
  // Everything a hero sees, plus the cell it stands on. Repeats in the list do no harm, as they
  // set the same values again; the set serves the quick lookup further down.
  for (Actor* unit : GetPlayerUnits()) {
    for (Cell* c : unit->GetVisibleCells()) visibleList.push_back(c);
    if (Cell* own = unit->cell.Get()) visibleList.push_back(own);
  }
  visible.insert(visibleList.begin(), visibleList.end());

  // Fog markers are made anew on each update, so the old ones must go first or they would pile up
  // and darken the cells.
  Helpers::ClearAndDestroyList(fogSprites);

  for (Cell* c : visibleList) {
    c->fogged = false;
    c->UpdateFoggedSprites();
  }
  for (const auto& r : AllCellsDontModify()) {
    Cell* c = r.Get();
    if (!c || visible.count(c)) continue;
    c->fogged = true;
    c->UpdateFoggedSprites();
    // Not added to cellVisuals, so that RemoveCellVisuals leaves the fog alone and a cell can
    // carry fog and a preview marker at once; fogSprites tracks these instead.
    CellVisual* fog = CreateCellVisual(c, Color::Black().WithAlpha(FOG_ALPHA), GridHelpers::CELL_SHAPE_SPRITE, false, 1);
    if (!fog) continue;
    fogSprites.emplace_back(fog);
    Helpers::SetSortingOrders(fog, FOG_SORTING_ORDER);
  }
}
