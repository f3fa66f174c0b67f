/*
 * Keeps one hexagon's rules record and its pictures in step. The record, reached through State(),
 * holds terrain, effects, pickups and the ids of the occupants; actors are looked up from those
 * ids in ActorRegistry, and an id with no live actor is passed over. An effect lives twice, as a
 * record entry that the rules read and as an optional picture in effectPictures, so the two are
 * added and removed together. Deaths by fire and the curse kid's squid are posted to MatchDriver
 * as small step values and come back later through the RunStep overloads.
 */
#include "board/Cell.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>

#include "actors/Actor.h"
#include "actors/ActorRegistry.h"
#include "board/Board.h"
#include "board/BoardDeps.h"
#include "board/Effect.h"
#include "board/TerrainLook.h"
#include "effects/ObjectDisplay.h"
#include "effects/SimpleAnimator.h"
#include "foundation/Helpers.h"
#include "foundation/MatchDriver.h"
#include "foundation/MonoExtensions.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Object.h"
#include "platform/SpriteRenderer.h"
#include "platform/Templates.h"
#include "platform/TextLabel.h"
#include "rules/ActorDef.h"
#include "rules/TerrainDef.h"

namespace {
constexpr const char* ICE_SPRITE = "icefloe_edgetile_notcracked";
constexpr const char* ICE_CRACKED_SPRITE = "icefloe_edgetile_cracked";
constexpr float EFFECT_ANIM_SCALE = 8;
// Height added to the effect's picture. RemoveEffect falls back on it to place the exit animation
// when there is no picture to read a position from.
constexpr float VORTEX_LIFT = 0.4f;
constexpr float FIRE_LIFT = 1.5f;
constexpr float EXPLOSION_LIFT = 0.4f;
constexpr int EXPLOSION_TICKS = 4;
// A curse kid's squid rises this long after the kid's death; the fire's check runs as long after.
constexpr float CURSE_KID_SPAWN_DELAY = 0.1f;

bool IsFlyerKind(ActorType t) { return ActorDef::IsFlying(t); }

std::string LowerName(PowerType type) {
  std::string s = PowerTypeName(type);
  // The cast matters: std::tolower is undefined for a negative char.
  for (char& ch : s) ch = char(std::tolower(static_cast<unsigned char>(ch)));
  return s;
}
}  // namespace

// Ends the program: a cell without its dependencies cannot play a sound, spawn or destroy
// anything, so the name is logged first to tell which one it was.
void Cell::MissingDeps() const {
  Log::Error("Cell " + object()->name + " was not made by a board and has no dependencies");
  std::abort();
}

void Cell::Play(const std::string& sound) const { Deps().actors.sounds.PlaySound(sound); }

void Cell::Start() {
  if (TextLabel* t = debugText.Get()) t->SetText("");
}

rules::CellState& Cell::Reindex(HexGrid<rules::CellState>& cells) const {
  rules::CellState& record = cells.At(point);
  // The index means something only for this point and this grid shape, so the three are stored
  // together.
  stateIndex_ = size_t(cells.IndexOf(point));
  indexedPoint_ = point;
  indexedShape_ = cells.Shape().get();
  return record;
}

// ---------------------------------------------------------------- occupancy

std::vector<Actor*> Cell::GetActors() const {
  // The result is a fresh vector in the order of the occupants, so a caller can destroy or move
  // actors while looping over it without upsetting the record's own list.
  const std::vector<int>& ids = State().occupants;
  std::vector<Actor*> out;
  out.reserve(ids.size());
  for (int id : ids)
    if (Actor* a = ActorRegistry::Find(id)) out.push_back(a);
  return out;
}

bool Cell::isOccupied() const { return GetFirstActor() != nullptr; }

// The first live occupant in list order, which is the order of arrival. Many of the checks below
// judge the whole cell by this one actor.
Actor* Cell::GetFirstActor(bool onlyPlayerUnits) const {
  for (int id : State().occupants)
    if (Actor* a = ActorRegistry::Find(id); a && (!onlyPlayerUnits || ActorDef::IsPlayerUnit(a->type))) return a;
  return nullptr;
}

std::vector<Actor*> Cell::GetPlayerUnits() const {
  std::vector<Actor*> out;
  for (Actor* a : GetActors())
    if (ActorDef::IsPlayerUnit(a->type)) out.push_back(a);
  return out;
}

std::vector<ActorType> Cell::GetActorTypes() const {
  std::vector<ActorType> out;
  for (Actor* a : GetActors()) out.push_back(a->type);
  return out;
}

ActorType Cell::GetActorType() const {
  Actor* a = GetFirstActor();
  return a ? a->type : ActorType::None;
}

bool Cell::HasActor(const Actor* a) const {
  if (!a) return false;
  // Both the id and the object must match, so another actor object that merely carries the same id
  // is not taken for the occupant.
  for (int id : State().occupants)
    if (id == a->actorId && ActorRegistry::Find(id) == a) return true;
  return false;
}

bool Cell::HasActorType(ActorType type) const {
  for (Actor* a : GetActors())
    if (a->type == type) return true;
  return false;
}

bool Cell::HasEnemy() const {
  for (Actor* a : GetActors())
    if (ActorDef::IsEnemy(a->type)) return true;
  return false;
}

bool Cell::HasPlayerUnit() const { return !GetPlayerUnits().empty(); }

// A flattened slime does not take up the cell: another actor may come to stand with it. Only the
// first occupant is looked at.
bool Cell::HasRoomForActor() const {
  Actor* first = GetFirstActor();
  return !first || first->State().slimeFlat;
}

bool Cell::IsTerrainWalkable() const {
  // Ice makes water walkable and nothing else: over any other terrain the terrain alone decides.
  if (State().terrain == TerrainType::Water && HasEffectType(EffectType::Ice)) return true;
  return TerrainDef::TerrainGroundWalkable(State().terrain);
}

bool Cell::IsGroundWalkable() const { return IsTerrainWalkable() && HasRoomForActor(); }

bool Cell::IsPlayerWalkable() const { return IsTerrainWalkable() && HasRoomForActor(); }

// Stricter than walkability: a flat slime leaves room to step on, yet still counts as an occupant,
// so nothing should be spawned there.
bool Cell::GoodSpawnSpot() const { return IsTerrainWalkable() && HasRoomForActor() && !isOccupied(); }

bool Cell::HasFlatSlime() const {
  Actor* first = GetFirstActor();
  if (!first || first->State().dying) return false;
  return first->type == ActorType::Slime && first->State().slimeFlat;
}

bool Cell::HasFlyingUnit() const {
  Actor* first = GetFirstActor();
  // A frozen flyer does not count as flying, which is why it falls in when the ice under it goes
  // over water.
  return first && !first->HasActiveStatus(StatusType::Frozen) && IsFlyerKind(first->type);
}

bool Cell::HasSquashableActor() const {
  Actor* first = GetFirstActor();
  if (first && (first->type == ActorType::Welko || first->State().slimeFlat || first->type == ActorType::Pillar))
    return false;
  return isOccupied();
}

bool Cell::HasValidBump() const {
  Actor* first = GetFirstActor();
  if (!first) return false;
  // On ice even a heavy actor can be bumped; elsewhere only one that is not heavy.
  return HasEffectType(EffectType::Ice) || !first->IsHeavy();
}

int Cell::NumAdjacentEnemies() const {
  int n = 0;
  for (Cell* c : GetAdjacent())
    if (c->HasEnemy()) ++n;
  return n;
}

bool Cell::HasAdjacentGround() const {
  for (Cell* c : GetAdjacent())
    if (c->IsTerrainWalkable()) return true;
  return false;
}

bool Cell::IsJumpOffCell(bool finalStep) const {
  // A vortex cell can be the end of a jump but not a step on the way. HasAdjacentJumpOffCells asks
  // with finalStep set, so neighbouring vortices count there.
  if (HasEffectType(EffectType::Vortex) && !finalStep) return false;
  Actor* first = GetFirstActor();
  // Needed besides the last test, because HasRoomForActor would accept a flat slime.
  if (first && first->State().slimeFlat) return false;
  if (!IsTerrainWalkable()) return false;
  return HasRoomForActor();
}

bool Cell::HasAdjacentJumpOffCells() const {
  for (Cell* c : GetAdjacent())
    if (c->IsJumpOffCell(true)) return true;
  return false;
}

// True when each neighbour is occupied and none holds a vortex. With no neighbours at all, as when
// there is no board, nothing contradicts it and the answer is true.
bool Cell::SpecialRotisserie() const {
  for (Cell* c : GetAdjacent())
    if (!c->isOccupied() || c->HasEffectType(EffectType::Vortex)) return false;
  return true;
}

int Cell::AirDistanceFromWelko() const {
  Actor* welko = Board::Welko();
  Cell* h = welko ? welko->cell.Get() : nullptr;
  // With no hero on a cell the distance is the board's unreached value rather than 0, so the cell
  // does not pass for the hero's own. Otherwise it is the plain hex distance, with obstacles
  // ignored.
  if (!h) return Board::UNREACHED_DISTANCE;
  return HexPoint::Distance(h->point, point);
}

const CellEffect* Cell::GetEffect(EffectType type) const {
  for (const CellEffect& e : State().effects)
    if (e.type == type) return &e;
  return nullptr;
}

// The pointer leads into the effects vector: adding or removing an effect can leave it dangling,
// so use it at once and do not keep it.
CellEffect* Cell::GetEffect(EffectType type) {
  for (CellEffect& e : State().effects)
    if (e.type == type) return &e;
  return nullptr;
}

bool Cell::HasEffectType(EffectType type) const { return GetEffect(type) != nullptr; }

// Null is a normal answer even while the effect holds, since AddEffect records an effect whose
// picture could not be made.
Effect* Cell::EffectPicture(EffectType type) const {
  for (const auto& [shown, picture] : effectPictures)
    if (shown == type) return picture.Get();
  return nullptr;
}

std::vector<Cell*> Cell::GetAdjacent() const {
  Board* board = Board::GetPrivateInstance();
  if (!board) return {};
  return board->GetAdjacent(const_cast<Cell*>(this));
}

std::string Cell::ShownTileSprite() const {
  if (SpriteRenderer* ice = iceSprite.Get(); ice && ice->visible && HasEffectType(EffectType::Ice))
    return ice->SpriteName();
  SpriteRenderer* t = terrainSprite.Get();
  return t && t->visible ? t->SpriteName() : std::string();
}

// ---------------------------------------------------------------- terrain

void Cell::Init() {
  // Effects and the edge flag are cleared before the terrain is set further down. SetTerrainType
  // leaves the floor's sprite alone while ice is recorded, and UpdateTerrainOffset reads the edge
  // flag, so old values would spoil the fresh floor.
  for (const auto& [type, picture] : effectPictures)
    if (Effect* visual = picture.Get()) Object::Destroy(visual->object());
  effectPictures.clear();
  State().effects.clear();

  State().edge = false;
  if (SpriteRenderer* m = cellMiddleSprite.Get()) m->visible = false;

  startingColorCache = baseTint;
  if (SpriteRenderer* t = terrainSprite.Get()) t->color = startingColorCache;

  if (TextLabel* t = debugText.Get()) t->SetText("");
  MonoExtensions::StopDelayedActions(this);

  if (ObjectDisplay* d = actorDisplay.Get()) d->ClearAndDestroyAll();
  // Without a display, nobody else takes the actors away.
  for (Actor* a : GetActors())
    if (!a->object()->IsDestroyed()) Object::Destroy(a->object());
  // Only now can the ids go: the loop above finds the actors through them.
  State().occupants.clear();
  if (ObjectDisplay* d = diceDisplay.Get()) d->ClearAndDestroyAll();

  SetTerrainType(TerrainType::Floor);
  UpdateTerrainOffset();

  if (SpriteRenderer* ice = iceSprite.Get()) ice->visible = false;
  if (SpriteRenderer* t = terrainSprite.Get()) t->visible = true;
  if (SimpleAnimator* anim = cellAnimator.Get()) {
    anim->SetEnabled(false);
    // A disabled animator would leave its last frame on show: a power tile of the last match.
    if (auto* r = anim->object()->GetComponent<SpriteRenderer>()) r->SetSprite(static_cast<const Sprite*>(nullptr));
  }

  State().powerTile = false;
  State().candy = PowerType::None;
  if (SpriteRenderer* r = reflectionSprite.Get()) r->SetSprite(static_cast<const Sprite*>(nullptr));
}

// Changes the record and the sprites only; actors standing on the cell are left as they are, even
// when the new terrain is water.
void Cell::SetTerrainType(TerrainType type) {
  State().terrain = type;
  int order = TerrainSortingOrder();
  if (SpriteRenderer* t = terrainSprite.Get()) {
    t->sortingOrder = order;
    t->visible = TerrainDef::HasTerrainSprite(type);
  }
  if (SpriteRenderer* ice = iceSprite.Get()) ice->sortingOrder = order;
  // Power tiles and candies lie just above their floor.
  if (SimpleAnimator* anim = cellAnimator.Get())
    if (auto* r = anim->object()->GetComponent<SpriteRenderer>()) r->sortingOrder = order + 1;
  if (SpriteRenderer* bg = backgroundSprite.Get()) {
    bg->SetSprite(TerrainLook::GetBackgroundSpriteString(type));
    bg->color = TerrainLook::GetBackgroundSpriteColor(type);
  }
  // Under ice the terrain sprite stays see-through until the ice goes.
  if (!HasEffectType(EffectType::Ice))
    if (SpriteRenderer* t = terrainSprite.Get()) {
      t->SetSprite(TerrainDef::GetTerrainSpriteString(type));
      t->color = TerrainLook::GetTerrainSpriteColor(type);
    }
  UpdateIceVisualEffects();
  UpdatePickupLook();
}

// Call this after the terrain is set, because SetTerrainType puts the plain floor sprite back. On
// terrain other than floor the sprite stays, and only the edge flag and the offset change.
void Cell::SetToEdgeCell() {
  State().edge = true;
  if (State().terrain == TerrainType::Floor) {
    if (SpriteRenderer* t = terrainSprite.Get()) t->SetSprite(TerrainDef::EDGE_SPRITE);
    if (SpriteRenderer* r = reflectionSprite.Get()) {
      r->SetSprite(TerrainDef::EDGE_REFLECTION_SPRITE);
      r->sortingOrder = EDGE_REFLECTION_ORDER;
    }
  }
  UpdateTerrainOffset();
}

void Cell::UpdateTerrainOffset() {
  if (SpriteRenderer* t = terrainSprite.Get()) t->transform().localPosition = TerrainLook::GetTerrainOffset(State().edge);
  // The floe takes the edge offset on any cell, inland ones included.
  if (SpriteRenderer* ice = iceSprite.Get()) ice->transform().localPosition = TerrainLook::GetTerrainOffset(true);
}

TweenPtr Cell::TweenToPosition(Vec3 localPos, float time) {
  TweenPtr t = Tweens::MoveLocal(transform(), localPos, time);
  t->SetEase(Ease::OutQuad);
  return t;
}

// ---------------------------------------------------------------- effects

void Cell::AddEffect(EffectType type) {
  if (type == EffectType::Fire) {
    // Fire and ice shut each other out. The ice goes before the ground is tested, so a flame set
    // on a floe over water melts the floe, then finds open water and is not recorded. An actor on
    // that floe may fall in on the way, through RemoveEffect.
    RemoveEffect(EffectType::Ice);
    Play("Set Flame");
    // Water and holes put a flame out at once.
    if (!IsTerrainWalkable()) return;
  }
  if (type == EffectType::Ice) {
    // The fire goes out even where a squid then keeps the ice from forming.
    RemoveEffect(EffectType::Fire);
    // A water squid keeps its water open.
    if (GetActorType() == ActorType::WaterSquid) return;
  }

  // An effect is held at most once. New ice on old ice starts its turns afresh and loses its
  // cracks; a second fire or vortex changes nothing.
  if (CellEffect* existing = GetEffect(type)) {
    if (type == EffectType::Ice) {
      existing->turns = CellEffect::ICE_DURATION;
      UpdateIceVisualEffects();
    }
    return;
  }

  // The effect holds whether or not its picture can be made.
  CellEffect added = CellEffect::Of(type);
  Object* o = Templates::Instantiate("Effect", object());
  Effect* effect = o ? o->GetComponent<Effect>() : nullptr;
  // An object made without an Effect component is of no use and would be left hanging on the cell.
  if (!effect && o) Object::DestroyImmediate(o);
  if (effect) {
    effect->Init(type);
    effectPictures.emplace_back(type, effect);
    int order = TerrainSortingOrder() + (type == EffectType::Fire ? fireSortOrder : windSortOrder);
    if (SpriteRenderer* s = effect->Sprite()) s->sortingOrder = order;
  }
  State().effects.push_back(added);

  if (type == EffectType::Ice) {
    // Alpha 0 hides the ground under the floe while keeping the sprite itself switched on;
    // RemoveEffect restores it by setting the colour to white.
    if (SpriteRenderer* t = terrainSprite.Get()) t->color = t->color.WithAlpha(0);
    if (SpriteRenderer* ice = iceSprite.Get()) {
      ice->visible = true;
      ice->SetSprite(ICE_SPRITE);
    }
  } else if (type == EffectType::Vortex) {
    if (effect) effect->transform().localPosition.y += VORTEX_LIFT;
    Play("current");
  } else if (type == EffectType::Fire) {
    if (effect) effect->transform().localPosition.y += FIRE_LIFT;
  }
  UpdateIceVisualEffects();
}

void Cell::RemoveEffect(EffectType type) {
  if (!GetEffect(type)) return;
  // Fetched before the lists are cleared, since it can no longer be found afterwards. The exit
  // animation also needs its position and speed while it still exists.
  Effect* effect = EffectPicture(type);

  if (type == EffectType::Fire || type == EffectType::Vortex) {
    int ticks = 7;
    Vec3 at{0, type == EffectType::Fire ? FIRE_LIFT : VORTEX_LIFT, 0};
    if (effect) {
      if (SimpleAnimator* anim = effect->simpleAnimator.Get()) ticks = anim->TicksPerFrame();
      at = effect->transform().localPosition;
    }
    Helpers::MakeAnimSpriteEffect(type == EffectType::Fire ? "Fireexit" : "CurrentExit", object(), ticks,
                                  EFFECT_ANIM_SCALE, false, EXIT_ANIM_ORDER, at);
  }

  // The record must lose the effect before the steps below: both pickups refuse while ice is
  // recorded, and water under recorded ice still counts as walkable.
  std::erase_if(State().effects, [type](const CellEffect& e) { return e.type == type; });
  std::erase_if(effectPictures, [type](const auto& e) { return e.first == type; });
  if (effect) Object::Destroy(effect->object());

  if (type != EffectType::Ice) return;
  if (SpriteRenderer* ice = iceSprite.Get()) ice->visible = false;
  if (SpriteRenderer* t = terrainSprite.Get()) {
    t->color = Color::White();
    // Ground laid under the floe was never given its picture: give it now.
    if (!t->sprite && TerrainDef::HasTerrainSprite(State().terrain))
      t->SetSprite(State().edge && State().terrain == TerrainType::Floor ? TerrainDef::EDGE_SPRITE
                                                               : TerrainDef::GetTerrainSpriteString(State().terrain));
  }
  // A player unit standing on the ice could not reach what lay beneath, so it collects it now. If
  // both are there, the candy goes first and queues the power tile's picture; taking the tile then
  // cancels that queued picture.
  if (HasPlayerUnit()) {
    TryPickupCandy();
    TryPickupPowerTile();
  }
  // The floe is gone: whatever stood on it over water falls in, unless it can keep itself up.
  if (State().terrain == TerrainType::Water && isOccupied()) {
    Actor* first = GetFirstActor();
    bool hovers = first->type == ActorType::WaterSquid || HasFlyingUnit();
    if (!hovers)
      Deps().actors.push.MoveAndSplash(*first, point, 0);
  }
}

void Cell::ProcessEffects() {
  // Melted ice is counted first and removed after the loop, because RemoveEffect erases from the
  // vector being walked. TurnPassed stands first in the test so that it is called for fire and
  // vortex too; put second, it would run for ice alone.
  int melted = 0;
  for (CellEffect& e : State().effects)
    if (e.TurnPassed() == 0 && e.type == EffectType::Ice) ++melted;
  for (int i = 0; i < melted; ++i) RemoveEffect(EffectType::Ice);
  UpdateIceVisualEffects();
}

void Cell::UpdateIceVisualEffects() {
  SpriteRenderer* ice = iceSprite.Get();
  if (!ice) return;
  // The floe is partly see-through over water and solid on ground. With one turn left it shows
  // cracks, as a warning that it is about to melt.
  ice->color = Color::White().WithAlpha(State().terrain == TerrainType::Water ? 0.6f : 1.f);
  for (const CellEffect& e : State().effects)
    if (e.type == EffectType::Ice) ice->SetSprite(e.turns == 1 ? ICE_CRACKED_SPRITE : ICE_SPRITE);
}

// ---------------------------------------------------------------- pickups

void Cell::UpdatePickupLook() {
  SimpleAnimator* anim = cellAnimator.Get();
  SpriteRenderer* r = anim ? anim->object()->GetComponent<SpriteRenderer>() : nullptr;
  // Only the alpha is touched, so whichever pickup picture is showing keeps its colour.
  if (r) r->color.a = State().terrain == TerrainType::Water ? PICKUP_IN_WATER_ALPHA : 1.f;
}

void Cell::AddPowerTile() {
  // A rune lying here keeps the picture (the tile shows once the rune is taken): one animator
  // shows both, and a rune hidden under a power tile would be lost to the player.
  if (SimpleAnimator* anim = cellAnimator.Get(); anim && State().candy == PowerType::None) {
    anim->SetEnabled(true);
    anim->SetLoop(true);
    anim->LoadNewAnim(PowerTileLook(), false);
  }
  State().powerTile = true;
  UpdatePickupLook();
}

std::string Cell::PowerTileLook() const { return State().edge ? "castle_powertile_edge_active" : "castle_powertile_active"; }

void Cell::AddCandy(PowerType type) {
  if (SimpleAnimator* anim = cellAnimator.Get()) {
    anim->SetEnabled(true);
    anim->SetLoop(true);
    // A kind named Foo gives candy_foo_active_ inland and candy_foo_edgetile_active_ on the shore.
    // The animation replaces a power tile's picture, but the tile stays in the record.
    anim->LoadNewAnim("candy_" + LowerName(type) + (State().edge ? "_edgetile_active_" : "_active_"), false);
  }
  State().candy = type;
  UpdatePickupLook();
}

void Cell::PlayPickupFade(const std::string& animName) {
  if (SimpleAnimator* anim = cellAnimator.Get()) {
    anim->SetLoop(false);
    anim->LoadNewAnim(animName, false);
  }
}

void Cell::TryPickupPowerTile() {
  if (HasEffectType(EffectType::Ice) || !State().powerTile) return;
  State().powerTile = false;
  // Under a rune the picture is the rune's: it stays, or, just picked up, fades on its own
  // without the tile's picture after it.
  SimpleAnimator* anim = cellAnimator.Get();
  // A queued animation means a candy taken just before is fading, with this tile due to show after
  // it. Clearing the queue keeps a tile already collected from appearing.
  if (anim && !anim->NextAnim().empty()) anim->SetNextAnim("");
  else if (State().candy == PowerType::None) PlayPickupFade(State().edge ? "castle_powertile_edge_fading" : "castle_powertile_fading");
  Play("OrbCollect");
  Deps().spells.AdvanceCooldowns();
}

void Cell::TryPickupCandy() {
  // Ice covers the candy, and a hero who already carries one leaves it lying for later.
  if (HasEffectType(EffectType::Ice) || State().candy == PowerType::None || Deps().spells.HasCandy()) return;
  Deps().spells.AddCandy(State().candy);
  Play("Pickup");
  // The fade's name is built from the record, so the candy may be cleared only after this.
  PlayPickupFade("candy_" + LowerName(State().candy) + (State().edge ? "_edgetile_fading_" : "_fading_"));
  // A power tile under the rune comes to light once the rune has gone.
  if (SimpleAnimator* anim = cellAnimator.Get(); anim && State().powerTile) anim->SetNextAnim(PowerTileLook());
  State().candy = PowerType::None;
}

// ---------------------------------------------------------------- fire

void Cell::ShowCellAnim(const std::string& animName, int ticksPerFrame, int sortingOrder, Vec3 offset) {
  Helpers::MakeAnimSpriteEffect(animName, object(), ticksPerFrame, EFFECT_ANIM_SCALE, false, sortingOrder, offset);
}

// Returns true when the fire has claimed the actor, so the caller need not deal with its death.
// The hero is never cooked here; WelkoWalkIntoFire handles him.
bool Cell::TryCookUnit(Actor* pushedActor, float delay) {
  if (!pushedActor || pushedActor->type == ActorType::Welko || !HasEffectType(EffectType::Fire)) return false;

  // Marked at once, though the kill waits for the delay, so that checks such as HasFlatSlime
  // already leave the actor out.
  pushedActor->State().dying = true;
  bool wasCurseKid = pushedActor->type == ActorType::CurseKid;
  // The step carries the actor's id, not a pointer, because the actor may be gone when the delay
  // ends. Kill and blast share one delay, with the kill posted first.
  MatchDriver::After(this, delay, rules::Owner::OfCell(point), rules::CookKill{point, pushedActor->actorId}, &Cell::RunStep);

  // The fire is used up now, not when the blast shows, so a second actor arriving during the delay
  // does not burn in it as well.
  RemoveEffect(EffectType::Fire);

  MatchDriver::After(this, delay, rules::Owner::OfCell(point), rules::CookBlast{point, wasCurseKid}, &Cell::RunStep);
  return true;
}

void Cell::RunStep(Component& host, const rules::CookKill& step) {
  Cell& cell = static_cast<Cell&>(host);
  // Nothing happens if the actor has left the registry in the meantime.
  if (Actor* a = ActorRegistry::Find(step.actor)) cell.Deps().actors.push.DestroyAndScore(*a);
}

void Cell::RunStep(Component& host, const rules::CookBlast& step) {
  Cell& cell = static_cast<Cell&>(host);
  // The kid's squid rises in this same moment; the embers it rose from take it.
  if (step.curseKid)
    MatchDriver::After(&cell, CURSE_KID_SPAWN_DELAY, rules::Owner::OfCell(cell.point), rules::CurseKidEmbers{cell.point},
                       &Cell::RunStep);
  cell.Play("Blazing_On");
  cell.ShowCellAnim("effect_explosion", EXPLOSION_TICKS, EXPLOSION_ORDER, {0, EXPLOSION_LIFT, 0});
}

void Cell::RunStep(Component& host, const rules::CurseKidEmbers&) {
  Cell& cell = static_cast<Cell&>(host);
  // Takes one squid at most. If none rose, because the cell was occupied or the squid is already
  // dead, the step passes without effect.
  for (Actor* a : cell.GetActors())
    if (a->type == ActorType::Squid) {
      cell.Deps().actors.push.DestroyAndScore(*a);
      break;
    }
}

void Cell::TryCurseKidSpawn() {
  // Read now and carried in the step, since the fire may be out by the time the squid rises. The
  // enemy turn is held from here until that step releases it.
  bool burning = HasEffectType(EffectType::Fire);
  Deps().actors.enemyTurn.PauseEnemyTurn();
  MatchDriver::After(this, CURSE_KID_SPAWN_DELAY, rules::Owner::OfCell(point), rules::CurseKidSpawn{point, burning},
                     &Cell::RunStep);
}

void Cell::RunStep(Component& host, const rules::CurseKidSpawn& step) {
  Cell& cell = static_cast<Cell&>(host);
  // Something else may have moved in during the delay; then no squid rises, but the enemy turn is
  // still released below.
  if (!cell.isOccupied()) {
    Actor* squid = cell.SpawnActor(ActorType::Squid, false, -1);
    cell.Play("bat_summon");
    // If the cell still burns, TryCookUnit takes the squid. If the fire was there at the start but
    // is gone now, the squid is destroyed directly. The order of the tests keeps it from being
    // killed twice.
    if (squid && !cell.TryCookUnit(squid, 0) && step.burning) cell.Deps().actors.push.DestroyAndScore(*squid);
  }
  cell.Deps().actors.enemyTurn.UnpauseEnemyTurn();
}

// Releases a pause of the enemy turn that it does not set itself, so the pause must already be in
// force when this is called. The fire is removed before the damage and the push, which therefore
// run on a cell that no longer burns.
void Cell::WelkoWalkIntoFire() {
  if (Actor* welko = Board::Welko()) welko->AddStatus(StatusType::SmokeyFlavor, 2);
  RemoveEffect(EffectType::Fire);
  ShowCellAnim("effect_explosion", EXPLOSION_TICKS, EXPLOSION_ORDER, {});
  Deps().actors.hero.DamageWelko(1);
  DoFirebombPush();
  Deps().actors.enemyTurn.UnpauseEnemyTurn();
}

// ---------------------------------------------------------------- actors

Actor* Cell::SpawnActor(ActorType type, bool /*wasKilled*/, int useId) {
  if (type == ActorType::None) return nullptr;
  if (!HasRoomForActor()) {
    // Nobody plays the displaced actor's exit, so its object goes with it rather than linger.
    Actor* displaced = GetFirstActor();
    // Any animation kind but None makes DestroyActor leave the object alone, hence the explicit
    // destroy on the next line. A flat slime never gets here: it leaves room, and the newcomer
    // joins it.
    DestroyActor(displaced, DeathAnimation::Fly, HexPoint::Zero(), false);
    Object::Destroy(displaced->object());
  }
  Actor* actor = Actor::CreateActor(type, useId, Deps().actors);
  if (!actor) return nullptr;
  AddActor(actor, true, 0.3f);
  if (Board* board = Board::GetPrivateInstance()) {
    // The actor is put on its cell before the board hears of it, so its cell is already set when
    // PutOnBoard runs.
    board->PutOnBoard(actor);
    board->UpdateFogOfWar();
  }
  return actor;
}

// Only the new cell's side is written: the cell the actor comes from keeps its id until
// RemoveActor is called there.
void Cell::AddActor(Actor* a, bool instant, float time) {
  if (!a) return;
  a->cell = this;
  int terrain = TerrainSortingOrder();
  if (SpriteRenderer* body = a->spriteRenderer.Get()) body->sortingOrder = terrain + actorSortOrder;
  if (SpriteRenderer* shadow = a->shadowSprite.Get()) shadow->sortingOrder = terrain + shadowSortOrder;
  if (SpriteRenderer* smoke = a->smokeyFlavorSprite.Get()) smoke->sortingOrder = terrain + smokeyFlavorSortOrder;
  // The display restacks its actors from their remembered orders, 20 apart in arrival order.
  a->CacheSortingOrders();
  std::vector<int>& ids = State().occupants;
  // Ids of dead actors are swept out here, so the list does not grow with leftovers. An actor
  // already listed is not added twice and keeps its place in the order.
  std::erase_if(ids, [](int id) { return !ActorRegistry::Find(id); });
  if (!HasActor(a)) ids.push_back(a->actorId);
  if (ObjectDisplay* d = actorDisplay.Get()) d->AddObject(a, instant, time);
}

// Does nothing for an actor that is not here, so a repeated call does no harm. The actor's own
// cell pointer is left as it was.
void Cell::RemoveActor(Actor* a) {
  if (!a || !HasActor(a)) return;
  std::erase_if(State().occupants, [a](int id) {
    const Actor* held = ActorRegistry::Find(id);
    return !held || held == a;
  });
  if (ObjectDisplay* d = actorDisplay.Get()) d->RemoveObject(a, RemoveAnim::None, 1, Vec3::Zero());
}

// The actor leaves the enemy turn's list, the board and the cell in that order, and its object
// goes last because RemoveActor still has to find it in the registry. With any other animation the
// object is left alive so that an exit can be played on it.
void Cell::DestroyActor(Actor* toDestroy, DeathAnimation deathAnimType, HexPoint /*direction*/, bool /*wasKilled*/) {
  if (!toDestroy) return;
  Deps().actors.enemyTurn.TryRemoveEnemy(toDestroy);
  if (Board* board = Board::GetPrivateInstance())
    board->TakeOffBoard(toDestroy);
  RemoveActor(toDestroy);
  if (deathAnimType == DeathAnimation::None) Object::Destroy(toDestroy->object());
}

void Cell::DestroyAllActors(DeathAnimation deathAnimType, bool /*wasKilled*/) {
  // The count is taken beforehand because each removal shortens the list. With three actors the
  // loop runs three times and takes whoever is first each time; a null from GetFirstActor is
  // ignored by DestroyActor.
  size_t n = GetActors().size();
  for (size_t i = 0; i < n; ++i) DestroyActor(GetFirstActor(false), deathAnimType, HexPoint::Zero(), false);
}

// ---------------------------------------------------------------- fog

void Cell::UpdateFoggedSprites() {
  // Fog changes the actors' draw order and leaves the occupants and their state alone.
  for (Actor* a : GetActors()) Helpers::SetSortingOrders(a, fogged ? FOGGED_ACTOR_ORDER : CLEAR_ACTOR_ORDER);
}
