/*
 * Checks what a single cell does with its terrain, effects, pickups and actors, and which pictures
 * and drawing orders follow from them. CellTest works on the cell at (5, 7) and adds to
 * BoardFixture's recorders simple versions of the deaths, splashes and candy slot that a cell
 * calls for. These write to the shared event list, so several tests compare its order. Effects age
 * by one turn per ProcessEffects call, while delayed deaths and the removal of objects need engine
 * time through Step. The terrain tables and enum names are tested without a board.
 */
#include <string>
#include <vector>

#include "BoardFixture.h"
#include "board/Effect.h"
#include "board/TerrainLook.h"
#include "effects/ObjectDisplay.h"
#include "effects/SimpleAnimator.h"
#include "platform/SpriteRenderer.h"
#include "platform/Templates.h"
#include "rules/TerrainDef.h"

namespace {

// Holds the cell under test and the hero's candy slot, which the hooks and the tests both read and
// write.
class CellTest : public BoardFixture {
 protected:
  // The base SetUp comes first, because it builds the board that At reads. The hooks are filled in
  // afterwards and must still reach the board, which was given its dependencies earlier.
  void SetUp() override {
    BoardFixture::SetUp();
    auto& s = deps;
    // The push rules' deaths, as far as a cell sees them: the actor leaves its cell and is gone.
    s.destroyAndScore = [this](Actor& a) {
      events.push_back("destroy " + ActorTypeName(a.type));
      // The cell and the type are read before the actor is destroyed, since DestroyActor takes it
      // off its cell and its object goes too. The squid is tried last, when the cell has been
      // vacated.
      Cell* c = a.cell.Get();
      ActorType type = a.type;
      c->DestroyActor(&a, DeathAnimation::None, HexPoint::Zero(), true);
      if (type == ActorType::CurseKid) c->TryCurseKidSpawn();
    };
    // Only records the call: the actor stays on its cell. The delay is cut to a whole number, so 0
    // in the event text means any delay under one second.
    s.moveAndSplash = [this](Actor& a, HexPoint p, float delay) {
      events.push_back("splash " + ActorTypeName(a.type) + " " + p.ToString() + " " + std::to_string(int(delay)));
    };
    deps.advanceCooldowns = [this] { events.push_back("cooldowns"); };
    // Both candy hooks use carriedCandy, so a candy that is picked up fills the slot and blocks
    // the next one, as it would for the hero.
    deps.hasCandy = [this] { return carriedCandy != PowerType::None; };
    deps.addCandy = [this](PowerType t) {
      carriedCandy = t;
      events.push_back("candy " + PowerTypeName(t));
    };
    deps.tryRemoveEnemy = [this](Actor* a) { events.push_back("leave turn " + ActorTypeName(a->type)); };
    cell = At(5, 7);
  }
  std::string IceSprite() const { return cell->iceSprite->SpriteName(); }
  int CountEffects(const Cell* c) const { return int(c->State().effects.size()); }
  std::string AnimName(const Cell* c) const { return c->cellAnimator->AnimName(); }

  Cell* cell = nullptr;
  // None means that the hero carries nothing. Tests set this directly to fill or empty his hands.
  PowerType carriedCandy = PowerType::None;
};

TEST(TerrainDef, RulesOfEveryTerrain) {
  struct Case {
    TerrainType type;
    const char* sprite;
    Color tint;
    bool walkable;
  };
  const Case cases[] = {
      {TerrainType::None, "", Color::White(), true},
      {TerrainType::Floor, "castle_floor", Color::White(), true},
      {TerrainType::Water, "", Color::FromBytes(0x30, 0x60, 0x82), false},
      {TerrainType::Hole, "", Color::Black(), false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(TerrainDef::GetTerrainSpriteString(c.type), c.sprite);
    // Floor is the one terrain with a sprite of its own. The others give an empty name, though the
    // background hexagon is the same for all four.
    EXPECT_EQ(TerrainDef::HasTerrainSprite(c.type), std::string(c.sprite) == "castle_floor");
    EXPECT_EQ(TerrainLook::GetTerrainSpriteColor(c.type), c.tint);
    EXPECT_EQ(TerrainDef::TerrainGroundWalkable(c.type), c.walkable);
    EXPECT_EQ(TerrainLook::GetBackgroundSpriteString(c.type), "512hex");
  }
  EXPECT_EQ(TerrainDef::GetDefaultTerrainType(), TerrainType::Floor);
  EXPECT_EQ(TerrainLook::GetTerrainOffset(true), Vec3(0, -0.46f, 0));
  EXPECT_EQ(TerrainLook::GetTerrainOffset(false), Vec3(0, -0.2f, 0));
  // The index is the number of points. 1 and 2 share the red tile, 6 gives the last one, and a
  // negative number gives that same tile.
  const char* tiles[] = {"monstertile_x", "monstertile_red", "monstertile_red", "monstertile_blue",
                         "monstertile_silver", "monstertile_gold", "tenvane"};
  for (int points = 0; points <= 6; ++points) EXPECT_EQ(TerrainDef::GetScoreTile(points), tiles[points]);
  EXPECT_EQ(TerrainDef::GetScoreTile(-1), "tenvane");
}

TEST_F(CellTest, TerrainSetsSpritesAndTheOrderOfItsRow) {
  EXPECT_EQ(cell->State().terrain, TerrainType::Floor);
  EXPECT_EQ(cell->terrainSprite->SpriteName(), "castle_floor");
  // The order is 49 minus twice the row: 35 for row 7 and -1 for row 25. Lower rows therefore draw
  // over the rows behind them.
  EXPECT_EQ(cell->terrainSprite->sortingOrder, 49 - 2 * 7);
  EXPECT_EQ(At(0, 25)->terrainSprite->sortingOrder, -1);
  EXPECT_EQ(cell->terrainSprite->transform().localPosition, Vec3(0, -0.2f, 0));
  EXPECT_EQ(cell->iceSprite->transform().localPosition, Vec3(0, -0.46f, 0));

  cell->SetTerrainType(TerrainType::Water);
  EXPECT_FALSE(cell->terrainSprite->visible);
  EXPECT_FALSE(cell->IsTerrainWalkable());
  cell->SetTerrainType(TerrainType::Floor);
  // Becoming an edge changes three things at once: the tile's sprite, its offset from -0.2 to
  // -0.46, and a reflection below.
  cell->SetToEdgeCell();
  EXPECT_EQ(cell->terrainSprite->SpriteName(), "castle_edge_tile");
  EXPECT_EQ(cell->reflectionSprite->SpriteName(), "reflection-normal");
  EXPECT_EQ(cell->reflectionSprite->sortingOrder, 6);
  EXPECT_EQ(cell->terrainSprite->transform().localPosition, Vec3(0, -0.46f, 0));
  // An edge of water shows no cliff.
  Cell* shore = At(6, 7);
  // The water is set before the edge. The cell still counts as an edge in its state, but gets no
  // reflection.
  shore->SetTerrainType(TerrainType::Water);
  shore->SetToEdgeCell();
  EXPECT_TRUE(shore->State().edge);
  EXPECT_EQ(shore->reflectionSprite->SpriteName(), "");

  // Init takes the edge back, in the state as well as in both sprites.
  cell->Init();
  EXPECT_FALSE(cell->State().edge);
  EXPECT_EQ(cell->terrainSprite->SpriteName(), "castle_floor");
  EXPECT_EQ(cell->reflectionSprite->SpriteName(), "");
}

TEST_F(CellTest, TheShownTileIsTheFloeWhileThereIsIce) {
  EXPECT_EQ(cell->ShownTileSprite(), "castle_floor");
  cell->SetTerrainType(TerrainType::Water);
  EXPECT_EQ(cell->ShownTileSprite(), "");
  cell->AddEffect(EffectType::Ice);
  EXPECT_EQ(cell->ShownTileSprite(), "icefloe_edgetile_notcracked");
  // New terrain under the floe keeps the floe on show.
  cell->SetTerrainType(TerrainType::Floor);
  EXPECT_EQ(cell->ShownTileSprite(), "icefloe_edgetile_notcracked");
  // Melting brings up the terrain set while the floe was there, not the water that the ice was
  // laid on.
  cell->RemoveEffect(EffectType::Ice);
  EXPECT_EQ(cell->ShownTileSprite(), "castle_floor");
}

TEST(CellEnums, NamesRoundTrip) {
  for (TerrainType t : {TerrainType::None, TerrainType::Floor, TerrainType::Water, TerrainType::Hole})
    EXPECT_EQ(TerrainTypeFromName(TerrainTypeName(t)), t);
  for (EffectType t : {EffectType::None, EffectType::Vortex, EffectType::Fire, EffectType::Ice})
    EXPECT_EQ(EffectTypeFromName(EffectTypeName(t)), t);
  EXPECT_EQ(PowerTypeFromName("Abomination"), PowerType::Abomination);
  // The lookup depends on upper and lower case, and an unknown name gives no value rather than a
  // default.
  EXPECT_EQ(TerrainTypeFromName("water"), std::nullopt);
  // A value outside the enum is printed as its number.
  EXPECT_EQ(TerrainTypeName(TerrainType(7)), "7");
}

TEST_F(CellTest, FireOnWaterOrAHoleOnlyHisses) {
  for (TerrainType t : {TerrainType::Water, TerrainType::Hole}) {
    events.clear();
    // Init clears what the first round left, and the events are emptied too, so the hiss must come
    // from this round.
    cell->Init();
    cell->SetTerrainType(t);
    cell->AddEffect(EffectType::Ice);
    cell->AddEffect(EffectType::Fire);
    EXPECT_TRUE(Saw("sound Set Flame"));
    // The fire still melts the ice here, but finds no ground to burn on, so the cell ends with no
    // effect at all.
    EXPECT_FALSE(cell->HasEffectType(EffectType::Ice));
    EXPECT_FALSE(cell->HasEffectType(EffectType::Fire));
    EXPECT_EQ(CountEffects(cell), 0);
  }
}

TEST_F(CellTest, FireMeltsIceAndIsLaid) {
  cell->AddEffect(EffectType::Ice);
  ASSERT_TRUE(cell->HasEffectType(EffectType::Ice));
  EXPECT_TRUE(cell->iceSprite->visible);
  // Under ice the terrain's sprite is made fully transparent, not switched off. The melt has to
  // bring its colour back, as checked below.
  EXPECT_EQ(cell->terrainSprite->color.a, 0);
  cell->AddEffect(EffectType::Fire);
  EXPECT_FALSE(cell->HasEffectType(EffectType::Ice));
  EXPECT_FALSE(cell->iceSprite->visible);
  EXPECT_EQ(cell->terrainSprite->color, Color::White());
  const CellEffect* fireEffect = cell->GetEffect(EffectType::Fire);
  ASSERT_NE(fireEffect, nullptr);
  // A count of -1 marks an effect that does not run out by itself.
  EXPECT_EQ(fireEffect->turns, -1);
  Effect* fire = cell->EffectPicture(EffectType::Fire);
  ASSERT_NE(fire, nullptr);
  // Effects are drawn relative to their row's terrain. Fire sits at +99, just under the +100 of
  // the first actor on the cell.
  EXPECT_EQ(fire->Sprite()->sortingOrder, cell->TerrainSortingOrder() + 99);
  EXPECT_FLOAT_EQ(fire->transform().localPosition.y, 1.5f);
  // The fire plays its opening once and then goes on to the burning animation queued behind it.
  EXPECT_EQ(fire->simpleAnimator->AnimName(), "Firespawn");
  EXPECT_EQ(fire->simpleAnimator->NextAnim(), "Fireactive");
  // A second fire changes nothing.
  cell->AddEffect(EffectType::Fire);
  EXPECT_EQ(CountEffects(cell), 1);
}

TEST_F(CellTest, IceNeverCoversAWaterSquidButStillPutsOutFire) {
  cell->AddEffect(EffectType::Fire);
  // The squid arrives after the fire is laid. The ice then does half its work: it puts out the
  // fire but leaves no floe.
  Spawn(5, 7, ActorType::WaterSquid);
  cell->AddEffect(EffectType::Ice);
  EXPECT_FALSE(cell->HasEffectType(EffectType::Fire));
  EXPECT_FALSE(cell->HasEffectType(EffectType::Ice));
}

TEST_F(CellTest, IceTwiceIsOneFloeWithItsTurnsBackAtTen) {
  cell->AddEffect(EffectType::Ice);
  // Nine turns take the count from 10 to 1, where the floe shows its cracked picture. Laying ice
  // again restores both the count and the whole picture without adding a second effect.
  for (int i = 0; i < 9; ++i) cell->ProcessEffects();
  EXPECT_EQ(cell->GetEffect(EffectType::Ice)->turns, 1);
  EXPECT_EQ(IceSprite(), "icefloe_edgetile_cracked");
  cell->AddEffect(EffectType::Ice);
  EXPECT_EQ(CountEffects(cell), 1);
  EXPECT_EQ(cell->GetEffect(EffectType::Ice)->turns, 10);
  EXPECT_EQ(IceSprite(), "icefloe_edgetile_notcracked");
}

TEST_F(CellTest, IceCountsDownCracksAndMeltsWhileVortexAndFireStay) {
  Cell* vortex = At(6, 7);
  Cell* fire = At(7, 7);
  vortex->AddEffect(EffectType::Vortex);
  fire->AddEffect(EffectType::Fire);
  cell->AddEffect(EffectType::Ice);
  EXPECT_EQ(vortex->EffectPicture(EffectType::Vortex)->Sprite()->sortingOrder, vortex->TerrainSortingOrder() + 98);
  EXPECT_TRUE(Saw("sound current"));
  // After turn n the count is 10 - n. Only the ninth turn, with one left, shows the crack, and the
  // call after the loop melts the floe.
  for (int turn = 1; turn <= 9; ++turn) {
    for (Cell* c : board->AllCells()) c->ProcessEffects();
    ASSERT_TRUE(cell->HasEffectType(EffectType::Ice)) << turn;
    EXPECT_EQ(cell->GetEffect(EffectType::Ice)->turns, 10 - turn);
    EXPECT_EQ(IceSprite(), turn == 9 ? "icefloe_edgetile_cracked" : "icefloe_edgetile_notcracked") << turn;
  }
  cell->ProcessEffects();
  EXPECT_FALSE(cell->HasEffectType(EffectType::Ice));
  EXPECT_FALSE(cell->iceSprite->visible);
  EXPECT_TRUE(vortex->HasEffectType(EffectType::Vortex));
  EXPECT_EQ(vortex->GetEffect(EffectType::Vortex)->turns, -1);
  EXPECT_TRUE(fire->HasEffectType(EffectType::Fire));
  // The effect objects go with the effects.
  Step(2.0 / 60);
  // The vortex and the fire are left. The ice's own object is destroyed with its effect, but that
  // shows only after a frame has run.
  EXPECT_EQ(engine.FindObjectsOfType<Effect>().size(), 2u);
}

TEST_F(CellTest, IceOnWaterHoldsWalkersUntilItMelts) {
  Cell* bat = At(6, 7);
  for (Cell* c : {cell, bat}) {
    c->SetTerrainType(TerrainType::Water);
    c->AddEffect(EffectType::Ice);
    // Water alone is not walkable, so it is the ice that carries here. Over water the floe is
    // drawn at 0.6 opacity.
    EXPECT_TRUE(c->IsTerrainWalkable());
    EXPECT_FLOAT_EQ(c->iceSprite->color.a, 0.6f);
  }
  // Both actors come while the ice still holds. When it melts on the tenth turn, the rat has to
  // fall in and the bat stays in the air.
  Spawn(5, 7, ActorType::Rat);
  Spawn(6, 7, ActorType::Bat);
  for (int i = 0; i < 10; ++i) {
    cell->ProcessEffects();
    bat->ProcessEffects();
  }
  EXPECT_FALSE(cell->IsTerrainWalkable());
  EXPECT_TRUE(Saw("splash Rat (5, 7) 0"));
  EXPECT_FALSE(Saw("splash Bat (6, 7) 0"));
  // A frozen flyer is a ground actor and falls in.
  Cell* frozen = At(7, 7);
  frozen->SetTerrainType(TerrainType::Water);
  frozen->AddEffect(EffectType::Ice);
  // The status is written straight into the actor's state, so only the rule that reads it is
  // tested. Removing the ice by hand must lead to the same fall as letting it melt.
  Spawn(7, 7, ActorType::Bat)->State().activeStatuses.emplace_back(StatusType::Frozen, 5);
  frozen->RemoveEffect(EffectType::Ice);
  EXPECT_TRUE(Saw("splash Bat (7, 7) 0"));
}

TEST_F(CellTest, PickupsUnderIceWaitForTheMelt) {
  cell->AddPowerTile();
  cell->AddCandy(PowerType::Firebomb);
  EXPECT_EQ(AnimName(cell), "candy_firebomb_active_");
  EXPECT_TRUE(cell->cellAnimator->enabled());
  cell->AddEffect(EffectType::Ice);
  Spawn(5, 7, ActorType::Welko);
  // Both attempts are refused while the floe covers the cell, although the hero stands on it.
  cell->TryPickupPowerTile();
  cell->TryPickupCandy();
  EXPECT_TRUE(cell->State().powerTile);
  EXPECT_EQ(cell->State().candy, PowerType::Firebomb);
  // Clearing here leaves only what the melt sets off. On the tenth turn the cell picks up for the
  // hero by itself, the candy first and then the power tile, which also advances the cooldowns.
  events.clear();
  for (int i = 0; i < 10; ++i) cell->ProcessEffects();
  EXPECT_EQ(events, (std::vector<std::string>{"candy Firebomb", "sound Pickup", "sound OrbCollect", "cooldowns"}));
  EXPECT_FALSE(cell->State().powerTile);
  EXPECT_EQ(cell->State().candy, PowerType::None);
  // The rune's picture was on show: it fades, and nothing comes after it.
  EXPECT_EQ(AnimName(cell), "candy_firebomb_fading_");
  EXPECT_EQ(cell->cellAnimator->NextAnim(), "");
  EXPECT_FALSE(cell->cellAnimator->Loops());
}

TEST_F(CellTest, ARuneUnderAPowerTileKeepsThePictureUntilItIsTaken) {
  // Set-up lays the power tiles after the runes, on any cell.
  cell->AddCandy(PowerType::Jump);
  cell->AddPowerTile();
  EXPECT_EQ(AnimName(cell), "candy_jump_active_");
  // The hero already carries a rune: the tile is collected, the rune stays in sight.
  carriedCandy = PowerType::Dash;
  cell->TryPickupCandy();
  cell->TryPickupPowerTile();
  EXPECT_FALSE(cell->State().powerTile);
  EXPECT_EQ(AnimName(cell), "candy_jump_active_");

  // A rune taken from over a power tile fades, and the tile comes to light after it.
  Cell* other = At(6, 7);
  other->AddCandy(PowerType::Floe);
  other->AddPowerTile();
  carriedCandy = PowerType::None;
  other->TryPickupCandy();
  EXPECT_EQ(AnimName(other), "candy_floe_fading_");
  // The power tile is queued behind the fading candy, so it shows only when the fade is over. In
  // the state it was there all along.
  EXPECT_EQ(other->cellAnimator->NextAnim(), "castle_powertile_active");
  EXPECT_TRUE(other->State().powerTile);
}

TEST_F(CellTest, APowerTileInTheWaterIsFaintUntilTheWaterIsFloor) {
  // The pickup's picture is drawn by the animator's object, so the opacity is read from that
  // object's renderer.
  auto alpha = [](const Cell* c) { return c->cellAnimator->object()->GetComponent<SpriteRenderer>()->color.a; };
  cell->SetTerrainType(TerrainType::Water);
  cell->AddPowerTile();
  EXPECT_FLOAT_EQ(alpha(cell), Cell::PICKUP_IN_WATER_ALPHA);
  cell->AddEffect(EffectType::Ice);
  // Ice over the water does not bring the pickup back to full strength; it stays faint until the
  // terrain itself changes.
  EXPECT_FLOAT_EQ(alpha(cell), Cell::PICKUP_IN_WATER_ALPHA);
  cell->SetTerrainType(TerrainType::Floor);
  EXPECT_FLOAT_EQ(alpha(cell), 1.f);
  EXPECT_TRUE(cell->State().powerTile);
}

TEST_F(CellTest, ACandyStaysWhileTheHeroCarriesOne) {
  carriedCandy = PowerType::Jump;
  Cell* edge = At(6, 7);
  edge->SetToEdgeCell();
  edge->AddCandy(PowerType::Dash);
  // On an edge cell the pickups use their own edge pictures, both for the candy and for the power
  // tile below.
  EXPECT_EQ(AnimName(edge), "candy_dash_edgetile_active_");
  edge->TryPickupCandy();
  EXPECT_EQ(edge->State().candy, PowerType::Dash);
  EXPECT_EQ(carriedCandy, PowerType::Jump);
  // Emptying the slot is enough: the same call that was refused before now succeeds.
  carriedCandy = PowerType::None;
  edge->TryPickupCandy();
  EXPECT_EQ(carriedCandy, PowerType::Dash);
  EXPECT_EQ(AnimName(edge), "candy_dash_edgetile_fading_");
  edge->AddPowerTile();
  EXPECT_EQ(AnimName(edge), "castle_powertile_edge_active");
}

TEST_F(CellTest, OccupancyRules) {
  Actor* slime = Spawn(5, 7, ActorType::Slime);
  EXPECT_FALSE(cell->HasRoomForActor());
  EXPECT_FALSE(cell->GoodSpawnSpot());
  EXPECT_TRUE(cell->HasSquashableActor());
  slime->State().slimeFlat = true;
  // A flat slime lets another actor in, but the cell still counts as occupied. That is why it has
  // room and yet is neither a good spawn spot nor a cell to jump off to.
  EXPECT_TRUE(cell->HasRoomForActor());
  EXPECT_TRUE(cell->HasFlatSlime());
  EXPECT_FALSE(cell->HasSquashableActor());
  EXPECT_FALSE(cell->GoodSpawnSpot());  // room, but occupied
  EXPECT_FALSE(cell->IsJumpOffCell(true));
  // A dying slime no longer counts as flat, even with its flag still set.
  slime->State().dying = true;
  EXPECT_FALSE(cell->HasFlatSlime());
  slime->State().dying = false;
  // Another actor joins the flat slime on its cell.
  Actor* hero = Spawn(5, 7, ActorType::Welko);
  // Actors are listed in the order they came. GetFirstActor(true) still answers with the hero,
  // passing over the flat slime that came before him.
  EXPECT_EQ(cell->GetActors(), (std::vector<Actor*>{slime, hero}));
  EXPECT_EQ(cell->GetActorTypes(), (std::vector<ActorType>{ActorType::Slime, ActorType::Welko}));
  EXPECT_EQ(cell->GetFirstActor(true), hero);
  EXPECT_EQ(cell->GetPlayerUnits(), (std::vector<Actor*>{hero}));
  EXPECT_TRUE(cell->HasPlayerUnit());
  EXPECT_TRUE(cell->HasEnemy());
  EXPECT_EQ(hero->cell.Get(), cell);

  Cell* brute = At(6, 7);
  Spawn(6, 7, ActorType::Brute);
  EXPECT_FALSE(brute->HasValidBump());
  // The brute cannot be bumped on plain ground, but ice under it makes the bump valid.
  brute->AddEffect(EffectType::Ice);
  EXPECT_TRUE(brute->HasValidBump());
  EXPECT_EQ(cell->NumAdjacentEnemies(), 1);

  Cell* bat = At(7, 7);
  Actor* b = Spawn(7, 7, ActorType::Bat);
  EXPECT_TRUE(bat->HasFlyingUnit());
  EXPECT_TRUE(bat->HasValidBump());
  // Freezing takes the bat's flight away for every check on the cell, so it stops being a flying
  // unit and a valid bump together.
  b->State().activeStatuses.emplace_back(StatusType::Frozen, 3);
  EXPECT_FALSE(bat->HasFlyingUnit());
  EXPECT_FALSE(bat->HasValidBump());  // frozen is heavy

  Cell* empty = At(8, 7);
  EXPECT_TRUE(empty->IsJumpOffCell(false));
  empty->AddEffect(EffectType::Vortex);
  // The argument decides whether a vortex is accepted. An occupied cell is refused even with true,
  // as the slime's cell showed above.
  EXPECT_FALSE(empty->IsJumpOffCell(false));
  EXPECT_TRUE(empty->IsJumpOffCell(true));
  EXPECT_EQ(empty->AirDistanceFromWelko(), 3);
  EXPECT_TRUE(At(9, 7)->HasAdjacentJumpOffCells());
}

TEST_F(CellTest, SpecialRotisserieNeedsEveryNeighbourTakenAndNoVortex) {
  for (Cell* n : cell->GetAdjacent()) n->SpawnActor(ActorType::Rat, false, -1);
  EXPECT_TRUE(cell->SpecialRotisserie());
  // The rat is still on this neighbour, so all six are taken. The vortex alone makes the answer
  // false.
  cell->GetAdjacent()[2]->AddEffect(EffectType::Vortex);
  EXPECT_FALSE(cell->SpecialRotisserie());
}

TEST_F(CellTest, ActorsDrawAboveTheirRowsTerrain) {
  Actor* rat = Spawn(5, 7, ActorType::Rat);
  int terrain = 49 - 2 * 7;
  // Row 7 has terrain order 35, so the actor is at 135, with its shadow at 132 below and the smoke
  // at 136 above.
  EXPECT_EQ(rat->spriteRenderer->sortingOrder, terrain + 100);
  EXPECT_EQ(rat->shadowSprite->sortingOrder, terrain + 97);
  EXPECT_EQ(rat->smokeyFlavorSprite->sortingOrder, terrain + 101);
  // Moving rows moves the orders with it.
  cell->RemoveActor(rat);
  At(5, 3)->AddActor(rat, true, 0);
  // In row 3 the terrain is at 43, so the same actor now draws at 143, in front of the rows behind
  // it.
  EXPECT_EQ(rat->spriteRenderer->sortingOrder, 49 - 6 + 100);
  EXPECT_FALSE(cell->isOccupied());
  EXPECT_EQ(rat->cell.Get(), At(5, 3));
  // Actors sharing a cell stack 20 orders apart in arrival order, over their row's terrain.
  Actor* slime = Spawn(5, 7, ActorType::Slime);
  // The slime must be flat before the hero arrives. Spawning on a cell without room would replace
  // it, and nothing would be stacked.
  slime->State().slimeFlat = true;
  Actor* hero = Spawn(5, 7, ActorType::Welko);
  EXPECT_EQ(slime->spriteRenderer->sortingOrder, terrain + 100);
  EXPECT_EQ(hero->spriteRenderer->sortingOrder, terrain + 120);
  EXPECT_EQ(hero->shadowSprite->sortingOrder, terrain + 117);
}

TEST_F(CellTest, SpawningOnATakenCellReplacesItsOccupant) {
  Actor* rat = Spawn(5, 7, ActorType::Rat);
  Ref<Actor> ratRef(rat);
  Actor* bat = Spawn(5, 7, ActorType::Bat);
  // The newcomer is the only one left, on the cell and in the board's list. The old actor also
  // leaves the enemies' turn, so that the turn does not wait for it.
  EXPECT_EQ(cell->GetActors(), (std::vector<Actor*>{bat}));
  ASSERT_EQ(board->actorsOnBoard.size(), 1u);
  EXPECT_EQ(board->actorsOnBoard[0].Get(), bat);
  EXPECT_TRUE(Saw("leave turn Rat"));
  // The Ref is checked after a frame, since the replaced object lives until then.
  Step(1.0 / 60);
  EXPECT_FALSE(ratRef);
  EXPECT_EQ(cell->SpawnActor(ActorType::None, false, -1), nullptr);
}

TEST_F(CellTest, DestroyingLeavesTheObjectToTheCallerUnlessNone) {
  Actor* rat = Spawn(5, 7, ActorType::Rat);
  Actor* bat = Spawn(6, 7, ActorType::Bat);
  Ref<Actor> ratRef(rat), batRef(bat);
  // Both ways take the actor off the cell and off the board's list. OnlyRemove keeps the object
  // alive for the caller, while None destroys it by the next frame.
  cell->DestroyActor(rat, DeathAnimation::OnlyRemove, {1, 0}, true);
  At(6, 7)->DestroyActor(bat, DeathAnimation::None, {1, 0}, true);
  Step(1.0 / 60);
  EXPECT_TRUE(ratRef);
  EXPECT_FALSE(batRef);
  EXPECT_TRUE(board->actorsOnBoard.empty());
  EXPECT_FALSE(cell->isOccupied());

  Actor* slime = Spawn(7, 7, ActorType::Slime);
  slime->State().slimeFlat = true;
  Spawn(7, 7, ActorType::Rat);
  // Two actors share this cell, so the call has to empty the list while each removal shortens it.
  At(7, 7)->DestroyAllActors(DeathAnimation::None, true);
  EXPECT_FALSE(At(7, 7)->isOccupied());
  EXPECT_TRUE(board->actorsOnBoard.empty());
}

TEST_F(CellTest, FireCooksMonstersButNotTheHero) {
  cell->AddEffect(EffectType::Fire);
  Actor* hero = Spawn(6, 7, ActorType::Welko);
  EXPECT_FALSE(cell->TryCookUnit(hero, 0.2f));
  Actor* rat = Spawn(5, 7, ActorType::Rat);
  EXPECT_TRUE(cell->TryCookUnit(rat, 0.2f));
  // The actor is marked as dying and the fire is used up in the call itself. Only the death waits
  // for the 0.2 seconds: it has not come after 0.1 and has come after 0.25.
  EXPECT_TRUE(rat->State().dying);
  EXPECT_FALSE(cell->HasEffectType(EffectType::Fire));  // at once
  EXPECT_FALSE(Saw("destroy Rat"));
  Step(0.1);
  EXPECT_FALSE(Saw("destroy Rat"));
  Step(0.15);
  EXPECT_TRUE(Saw("destroy Rat"));
  EXPECT_TRUE(Saw("sound Blazing_On"));
  // The first rat used up the fire, so a second one on the same cell is not cooked.
  EXPECT_FALSE(cell->TryCookUnit(Spawn(5, 7, ActorType::Rat), 0));  // no fire left
}

TEST_F(CellTest, ABurntCurseKidsSquidRisesAndBurnsInTheSameMoment) {
  cell->AddEffect(EffectType::Fire);
  Actor* kid = Spawn(5, 7, ActorType::CurseKid);
  events.clear();
  ASSERT_TRUE(cell->TryCookUnit(kid, 0.2f));
  // These are 13 frames, just past the 0.2 seconds of cooking. The kid is gone by then, and the
  // squid has not yet risen.
  Step(0.22);
  EXPECT_TRUE(Saw("destroy CurseKid"));
  EXPECT_FALSE(cell->isOccupied());
  // Frame by frame: the squid rises and burns within one frame.
  for (int frame = 0; frame < 30 && !Saw("sound bat_summon"); ++frame) engine.Step(1.0 / 60);
  std::vector<std::string> tail;
  // Keeps only the events of the rising, so the comparison does not depend on other sounds in
  // between. The turn is held before the squid appears and released before it burns.
  for (const auto& e : events)
    if (e == "destroy Squid" || e == "sound bat_summon" || e == "pause" || e == "unpause") tail.push_back(e);
  EXPECT_EQ(tail, (std::vector<std::string>{"pause", "sound bat_summon", "unpause", "destroy Squid"}))
      << ::testing::PrintToString(events);
  EXPECT_FALSE(cell->isOccupied());
  EXPECT_TRUE(board->actorsOnBoard.empty());
}

TEST_F(CellTest, ACurseKidDyingElsewhereLeavesItsSquid) {
  Actor* kid = Spawn(5, 7, ActorType::CurseKid);
  // Goes through the same hook as a death by fire, but without any fire on the cell. The squid
  // rises a moment later and lives.
  deps.DestroyAndScore(*kid);
  Step(0.15);
  EXPECT_EQ(cell->GetActorType(), ActorType::Squid);
  EXPECT_FALSE(Saw("destroy Squid"));
}

TEST_F(CellTest, TheHeroWalkingIntoFire) {
  cell->AddEffect(EffectType::Fire);
  Actor* hero = Spawn(5, 7, ActorType::Welko);
  events.clear();
  cell->WelkoWalkIntoFire();
  EXPECT_TRUE(hero->HasActiveStatus(StatusType::SmokeyFlavor));
  EXPECT_FALSE(cell->HasEffectType(EffectType::Fire));
  // The blast goes off between the damage and the release of the turn.
  EXPECT_EQ(events, (std::vector<std::string>{"damage 1", "sound Bomb", "unpause"}));
}

TEST_F(CellTest, ResetCancelsWhatTheCellHasPending) {
  cell->AddEffect(EffectType::Fire);
  Actor* rat = Spawn(5, 7, ActorType::Rat);
  // The death is due in half a second. Init empties the cell at once, and the full second that
  // follows shows that the delayed part no longer runs.
  cell->TryCookUnit(rat, 0.5f);
  cell->Init();
  Step(1);
  EXPECT_FALSE(Saw("destroy Rat"));
  EXPECT_FALSE(Saw("sound Blazing_On"));
  EXPECT_FALSE(cell->isOccupied());
}

}  // namespace

TEST_F(CellTest, TheRulesKeepWhatLiesAndStandsHereWithoutItsPictures) {
  // No picture can be made for an effect, and the cell has no actor display.
  Templates::Register("Effect", [](Object*) -> Object* { return nullptr; });
  // Without a display the actors still have to be listed on the cell, found as its first actor,
  // and counted when asking for room.
  cell->actorDisplay = nullptr;
  cell->AddEffect(EffectType::Ice);
  ASSERT_TRUE(cell->HasEffectType(EffectType::Ice));
  EXPECT_EQ(cell->EffectPicture(EffectType::Ice), nullptr);
  Actor* rat = Spawn(5, 7, ActorType::Rat);
  EXPECT_TRUE(cell->isOccupied());
  EXPECT_EQ(cell->GetFirstActor(), rat);
  EXPECT_FALSE(cell->HasRoomForActor());
  // The floe still melts on time.
  for (int turn = 1; turn < CellEffect::ICE_DURATION; ++turn) cell->ProcessEffects();
  EXPECT_TRUE(cell->HasEffectType(EffectType::Ice));
  cell->ProcessEffects();
  EXPECT_FALSE(cell->HasEffectType(EffectType::Ice));
  cell->RemoveActor(rat);
  EXPECT_FALSE(cell->isOccupied());
}
