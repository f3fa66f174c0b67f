#pragma once
// One hexagon of the board: its terrain, the effects lying on it, its pickups (a power tile, a
// candy) and the actors standing on it, laid out by its actor display. What the rules hold of it
// lives in the live match's state, under the cell's point; the cell keeps the pictures.
#include <string>
#include <utility>
#include <vector>

#include "actors/DeathAnimation.h"
#include "foundation/LiveMatch.h"
#include "board/PushRequest.h"
#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Math.h"
#include "platform/Tween.h"
#include "platform/hex/HexPoint.h"
#include "rules/CellEffect.h"
#include "rules/CellState.h"
#include "rules/ActorType.h"
#include "rules/EffectType.h"
#include "rules/PowerType.h"
#include "rules/TerrainType.h"

class Actor;
struct BoardDeps;
class Effect;
class ObjectDisplay;
class SimpleAnimator;
class SpriteRenderer;
class TextLabel;
namespace rules {
struct CookKill;
struct CookBlast;
struct CurseKidEmbers;
struct CurseKidSpawn;
struct VortexKill;
}  // namespace rules

class Cell : public Component {
 public:
  // Drawing orders, relative to the cell's terrain order where noted.
  static constexpr int TERRAIN_ORDER_TOP = 49;  // the terrain of row y draws at 49 - 2y
  static constexpr int EDGE_REFLECTION_ORDER = 6;
  static constexpr int shadowSortOrder = 97;
  static constexpr int windSortOrder = 98;
  static constexpr int fireSortOrder = 99;
  static constexpr int actorSortOrder = 100;
  static constexpr int smokeyFlavorSortOrder = 101;
  static constexpr int EXIT_ANIM_ORDER = 120;
  static constexpr int EXPLOSION_ORDER = 400;
  // Lowest drawing order of an actor's parts under the fog and in the clear.
  static constexpr int FOGGED_ACTOR_ORDER = 0;
  static constexpr int CLEAR_ACTOR_ORDER = 30;

  HexPoint point;
  // The picture of each effect in the state's list that has one.
  std::vector<std::pair<EffectType, Ref<Effect>>> effectPictures;
  Ref<ObjectDisplay> actorDisplay;
  Ref<ObjectDisplay> diceDisplay;
  Ref<SpriteRenderer> backgroundSprite;
  Ref<SpriteRenderer> terrainSprite;
  Ref<SpriteRenderer> reflectionSprite;
  Ref<SpriteRenderer> cellMiddleSprite;
  Ref<SpriteRenderer> iceSprite;
  Ref<SimpleAnimator> cellAnimator;
  Ref<TextLabel> debugText;
  // The base tint of the cell's sprites (white unless the scene sets another).
  Color baseTint = Color::White();
  Color startingColorCache = Color::White();
  Vec3 finalPos;
  bool fogged = false;
  // The actors that already left their trail during the current push.
  // The fliers pushed in the current push, kept by the live Session.
  static std::vector<Ref<Actor>>& flyersPushed();

  void Start() override;

  // The rules' record of this cell: terrain, shore, pickups, effects and walking distance. The
  // board makes one for every point of its grid before it makes the cells.
  rules::CellState& State() { return StateIn(LiveMatch::State().cells); }
  const rules::CellState& State() const { return StateIn(LiveMatch::State().cells); }

  // ---- Occupancy (none of these changes anything) ----
  bool isOccupied() const;
  bool HasLivingActor() const { return isOccupied(); }
  std::vector<Actor*> GetActors() const;
  Actor* GetFirstActor(bool onlyPlayerUnits = false) const;
  Actor* GetRandomActor(bool onlyPlayerUnits = false) const { return GetFirstActor(onlyPlayerUnits); }
  std::vector<Actor*> GetPlayerUnits() const;
  std::vector<ActorType> GetActorTypes() const;
  ActorType GetActorType() const;
  bool HasActor(const Actor* a) const;
  bool HasActorType(ActorType type) const;
  bool HasEnemy() const;
  bool HasPlayerUnit() const;
  // Empty, or only a flattened slime underfoot.
  bool HasRoomForActor() const;
  bool IsTerrainWalkable() const;
  bool IsGroundWalkable() const;
  bool IsPlayerWalkable() const;
  bool GoodSpawnSpot() const;
  bool HasFlatSlime() const;
  bool HasFlyingUnit() const;
  bool HasSquashableActor() const;
  bool HasValidBump() const;
  int NumAdjacentEnemies() const;
  bool HasAdjacentGround() const;
  bool IsJumpOffCell(bool finalStep) const;
  bool HasAdjacentJumpOffCells() const;
  bool SpecialRotisserie() const;
  int AirDistanceFromWelko() const;
  bool HasEffectType(EffectType type) const;
  const CellEffect* GetEffect(EffectType type) const;
  CellEffect* GetEffect(EffectType type);
  // The picture of the effect of that type here, or none.
  Effect* EffectPicture(EffectType type) const;
  std::vector<Cell*> GetAdjacent() const;
  // The name of the tile picture the cell shows: the ice floe while there is ice, otherwise its
  // floor, edge or score tile (empty for open water).
  std::string ShownTileSprite() const;
  // The drawing order of the terrain of this cell's row.
  int TerrainSortingOrder() const { return TERRAIN_ORDER_TOP - 2 * point.y; }

  // ---- Terrain ----
  void Init();
  void SetTerrainType(TerrainType type);
  void SetToEdgeCell();
  void UpdateTerrainOffset();
  // Moves the cell to a local position (the board's build animation).
  TweenPtr TweenToPosition(Vec3 localPos, float time);

  // ---- Effects ----
  void AddEffect(EffectType type);
  void RemoveEffect(EffectType type);
  void ProcessEffects();
  void UpdateIceVisualEffects();

  // ---- Pickups ----
  // A power tile in the water is out of reach until a kill makes the water floor: it is drawn
  // this faint there, so that the sea is not strewn with them.
  static constexpr float PICKUP_IN_WATER_ALPHA = 0.2f;
  // The pickup's picture at full strength on ground, faint in the water.
  void UpdatePickupLook();
  // The power tile's animation for this cell (its edge look on a shore cell).
  std::string PowerTileLook() const;
  void AddPowerTile();
  void AddCandy(PowerType type);
  void TryPickupPowerTile();
  void TryPickupCandy();

  // ---- Fire ----
  bool TryCookUnit(Actor* pushedActor, float delay);
  void TryCurseKidSpawn();
  void WelkoWalkIntoFire();

  // ---- Actors on the cell ----
  Actor* SpawnActor(ActorType type, bool wasKilled = false, int useId = -1);
  void AddActor(Actor* a, bool instant, float time);
  void RemoveActor(Actor* a);
  void DestroyActor(Actor* toDestroy, DeathAnimation deathAnimType, HexPoint direction, bool wasKilled);
  void DestroyAllActors(DeathAnimation deathAnimType, bool wasKilled);

  // ---- Fog of war ----
  void UpdateFoggedSprites();

  // ---- Push rules ----
  // The push, vortex, trail, splash and firebomb rules of a cell live with the push rules
  // (CellPush.cpp), which declare them here when they arrive.
  // Shoves whatever stands here one step along dir, and on for as long as the rules say.
  void Push(HexPoint dir, PushRequest request);
  // A vortex here flings a ground actor two cells on and swallows a flyer; false without one.
  bool TryVortex(Actor* pushedActor, HexPoint dir, float delay);
  // The first time an actor moves during a push, a flyer leaves a vortex (a cinder squid fire)
  // on the cell it left.
  void TryTrailEffect(bool initialPush, Actor* pushedActor);
  void DoSplashEffect();
  // A burning blast: every neighbour is pushed away from this cell and stunned.
  void DoFirebombPush();
  // A flattened slime here pops up stunned; the hero landing here picks up what lies here.
  void TryUnflattenSlime(ActorType moved);

  // ---- The cell's rule steps, run by the match's timeline when their time comes (the host is
  // the cell that set them) ----
  static void RunStep(Component& host, const rules::CookKill& step);
  static void RunStep(Component& host, const rules::CookBlast& step);
  static void RunStep(Component& host, const rules::CurseKidEmbers& step);
  static void RunStep(Component& host, const rules::CurseKidSpawn& step);
  static void RunStep(Component& host, const rules::VortexKill& step);

  // What the cell calls outside itself: its board's, handed over when the board makes it.
  void SetDeps(const BoardDeps& deps) { deps_ = &deps; }
  const BoardDeps& Deps() const {
    if (!deps_) MissingDeps();
    return *deps_;
  }

 private:
  const BoardDeps* deps_ = nullptr;
  // Where the point's record sits in the grid, found once for the point and the grid's shape.
  mutable HexPoint indexedPoint_;
  mutable const HexShape* indexedShape_ = nullptr;
  mutable size_t stateIndex_ = 0;

  rules::CellState& StateIn(HexGrid<rules::CellState>& cells) const {
    std::vector<rules::CellState>& all = cells.Elements();
    if (indexedShape_ == cells.Shape().get() && indexedPoint_ == point && stateIndex_ < all.size()) [[likely]]
      return all[stateIndex_];
    return Reindex(cells);
  }
  // Finds the point's record again; off the grid this throws, as it must for a cell with none.
  rules::CellState& Reindex(HexGrid<rules::CellState>& cells) const;

  // A cell not made by a board has nobody to call: a programming error, stopped here.
  [[noreturn]] void MissingDeps() const;

  void Play(const std::string& sound) const;
  // Shows an animated one-shot effect on this cell.
  void ShowCellAnim(const std::string& animName, int ticksPerFrame, int sortingOrder, Vec3 offset);
  void PlayPickupFade(const std::string& animName);
};
