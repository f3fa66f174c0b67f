// Pushes on the real board: slides, chains over ice, launches, bounces, burning and drowning.
#include <optional>
#include <string>
#include <vector>

#include "BoardFixture.h"
#include "actors/ActorDef.h"
#include "board/Effect.h"
#include "platform/Log.h"

namespace {

constexpr HexPoint RIGHT{1, 0};
constexpr HexPoint LEFT{-1, 0};

class PushTest : public BoardFixture {
 protected:
  void SetUp() override {
    BoardFixture::SetUp();
    auto& s = deps;
    s.killedUnit = [this](ActorType t) {
      kills.push_back(t);
      return killPoints;
    };
    s.respawnWelko = [this] { events.push_back("respawn"); };
    logToken = Log::Subscribe([this](LogLevel, const std::string& m, const std::string&) { logs.push_back(m); });
  }
  void TearDown() override {
    Log::Unsubscribe(logToken);
    BoardFixture::TearDown();
  }

  // The bump of the hero: a first push that leaves heavy actors where they are.
  void Bump(int x, int y, HexPoint dir) { At(x, y)->Push(dir, {}); }
  void Shove(int x, int y, HexPoint dir) { At(x, y)->Push(dir, {.pushesHeavies = true}); }

  // Where the actor stands now: none once it is gone or while it is in no cell's display.
  std::optional<HexPoint> Where(const Ref<Actor>& a) const {
    Actor* actor = a.Get();
    Cell* c = actor ? actor->cell.Get() : nullptr;
    if (!c || !c->HasActor(actor)) return std::nullopt;
    return c->point;
  }
  int Count(const std::string& event) const {
    int n = 0;
    for (const auto& e : events) n += e == event;
    return n;
  }
  bool Logged(const std::string& line) const {
    for (const auto& l : logs)
      if (l == line) return true;
    return false;
  }
  // Every pause of the enemy turn has been released.
  void ExpectTurnReleased() const { EXPECT_EQ(Count("pause"), Count("unpause")); }
  std::string Tile(int x, int y) const { return At(x, y)->ShownTileSprite(); }

  int killPoints = 3;
  std::vector<ActorType> kills;
  std::vector<std::string> logs;
  int logToken = 0;
};

TEST_F(PushTest, ABumpIntoWaterDrownsTheMonsterAndLeavesAScoreTile) {
  Ref<Actor> rat(Spawn(6, 12, ActorType::Rat));
  At(7, 12)->SetTerrainType(TerrainType::Water);
  Bump(6, 12, RIGHT);

  EXPECT_EQ(Where(rat), std::nullopt);
  EXPECT_TRUE(rat->dying);
  ASSERT_EQ(kills, std::vector<ActorType>{ActorType::Rat});
  EXPECT_TRUE(Logged("Splashed Rat for 3 points"));
  // Nothing else can drown there meanwhile, though the water still shows.
  EXPECT_EQ(At(7, 12)->terrainType, TerrainType::Floor);
  EXPECT_EQ(Tile(7, 12), "");
  EXPECT_FALSE(Saw("sound effect_splash"));

  Step(0.4);
  EXPECT_TRUE(Saw("sound effect_splash"));
  EXPECT_FALSE(rat);
  EXPECT_EQ(Tile(7, 12), "monstertile_blue");
  EXPECT_EQ(At(7, 12)->terrainSprite->transform().localPosition, Vec3(0, -0.46f, 0));
  EXPECT_TRUE(board->actorsOnBoard.empty());
  ExpectTurnReleased();
}

TEST_F(PushTest, TheScoreTileShowsThePointsOfTheKill) {
  const std::pair<int, const char*> cases[] = {{0, "monstertile_x"}, {1, "monstertile_red"}, {4, "monstertile_silver"},
                                               {5, "monstertile_gold"}};
  int y = 8;
  for (auto [points, tile] : cases) {
    killPoints = points;
    Spawn(6, y, ActorType::KissyRat);
    At(7, y)->SetTerrainType(TerrainType::Water);
    Bump(6, y, RIGHT);
    Step(0.4);
    EXPECT_EQ(Tile(7, y), tile) << points;
    y += 2;
  }
}

TEST_F(PushTest, AMonsterOnOpenFloorMovesOneCell) {
  Ref<Actor> rat(Spawn(6, 12, ActorType::Rat));
  Bump(6, 12, RIGHT);
  EXPECT_EQ(Where(rat), HexPoint(7, 12));
  Step(0.5);
  EXPECT_EQ(Where(rat), HexPoint(7, 12));
  EXPECT_TRUE(kills.empty());
  EXPECT_FALSE(At(6, 12)->HasEffectType(EffectType::Vortex));
}

TEST_F(PushTest, HeavyActorsResistABumpOnFloorAndSlideOnIce) {
  struct Case {
    ActorType type;
    bool frozen;
    bool ice;
    std::optional<HexPoint> end;
  };
  const Case cases[] = {
      {ActorType::Brute, false, false, HexPoint(6, 12)},   {ActorType::Troggle, false, false, HexPoint(6, 12)},
      {ActorType::Pillar, false, false, HexPoint(6, 12)},  {ActorType::Rat, true, false, HexPoint(6, 12)},
      {ActorType::Brute, false, true, HexPoint(7, 12)},    {ActorType::Rat, true, true, HexPoint(7, 12)},
  };
  for (const Case& c : cases) {
    board->Init();
    Ref<Actor> a(Spawn(6, 12, c.type));
    if (c.frozen) a->AddStatus(StatusType::Frozen, 5);
    if (c.ice) At(6, 12)->AddEffect(EffectType::Ice);
    Bump(6, 12, RIGHT);
    EXPECT_EQ(Where(a), c.end) << ActorTypeName(c.type) << " ice " << c.ice;
  }
  // A shove that moves heavies moves a brute on plain floor too.
  board->Init();
  Ref<Actor> brute(Spawn(6, 12, ActorType::Brute));
  Shove(6, 12, RIGHT);
  EXPECT_EQ(Where(brute), HexPoint(7, 12));
}

TEST_F(PushTest, AMonsterOnIceSlidesUntilBlockedOrDrowns) {
  Ref<Actor> rat(Spawn(4, 12, ActorType::Rat));
  Ref<Actor> wall(Spawn(9, 12, ActorType::Rat));
  for (int x = 4; x <= 8; ++x) At(x, 12)->AddEffect(EffectType::Ice);
  Bump(4, 12, RIGHT);
  EXPECT_EQ(Where(rat), HexPoint(8, 12));
  // Sliding, it does not shove the one in its way.
  EXPECT_EQ(Where(wall), HexPoint(9, 12));

  // Off the floe's end into open water.
  Ref<Actor> slider(Spawn(4, 14, ActorType::Rat));
  for (int x = 4; x <= 6; ++x) At(x, 14)->AddEffect(EffectType::Ice);
  At(7, 14)->SetTerrainType(TerrainType::Water);
  Bump(4, 14, RIGHT);
  EXPECT_TRUE(slider->dying);
  Step(0.4);
  EXPECT_FALSE(slider);
  EXPECT_EQ(Tile(7, 14), "monstertile_blue");
}

TEST_F(PushTest, AMonsterInFrontIsPushedFirstOnlyWhenItStandsOnIce) {
  // On plain floor the one in front stops the push.
  Ref<Actor> first(Spawn(6, 12, ActorType::Rat));
  Ref<Actor> front(Spawn(7, 12, ActorType::Rat));
  Bump(6, 12, RIGHT);
  EXPECT_EQ(Where(first), HexPoint(6, 12));
  EXPECT_EQ(Where(front), HexPoint(7, 12));

  // On ice it is pushed on, and the first follows onto the ice and stops against it.
  At(7, 12)->AddEffect(EffectType::Ice);
  Bump(6, 12, RIGHT);
  EXPECT_EQ(Where(front), HexPoint(8, 12));
  EXPECT_EQ(Where(first), HexPoint(7, 12));

  // A chain: the one in front cannot leave, so nobody moves.
  board->Init();
  Ref<Actor> a(Spawn(6, 14, ActorType::Rat));
  Ref<Actor> b(Spawn(7, 14, ActorType::Rat));
  Ref<Actor> c(Spawn(8, 14, ActorType::Rat));
  At(7, 14)->AddEffect(EffectType::Ice);
  Bump(6, 14, RIGHT);
  EXPECT_EQ(Where(a), HexPoint(6, 14));
  EXPECT_EQ(Where(b), HexPoint(7, 14));
  EXPECT_EQ(Where(c), HexPoint(8, 14));
}

TEST_F(PushTest, AFlyerTravelsTwoCellsAndLeavesItsTrail) {
  struct Case {
    ActorType type;
    EffectType trail;
  };
  const Case cases[] = {{ActorType::Bat, EffectType::Vortex}, {ActorType::Lich, EffectType::Vortex},
                        {ActorType::Squid, EffectType::Vortex}, {ActorType::CinderSquid, EffectType::Fire}};
  for (const Case& c : cases) {
    board->Init();
    Ref<Actor> flyer(Spawn(6, 12, c.type));
    Bump(6, 12, RIGHT);
    EXPECT_EQ(Where(flyer), HexPoint(8, 12)) << ActorTypeName(c.type);
    EXPECT_TRUE(At(6, 12)->HasEffectType(c.trail)) << ActorTypeName(c.type);
    EXPECT_EQ(At(7, 12)->effects.size(), 0u) << ActorTypeName(c.type);
  }
  // Its flight crosses water without a splash.
  board->Init();
  Ref<Actor> bat(Spawn(6, 12, ActorType::Bat));
  At(7, 12)->SetTerrainType(TerrainType::Water);
  At(8, 12)->SetTerrainType(TerrainType::Water);
  Bump(6, 12, RIGHT);
  Step(0.5);
  EXPECT_EQ(Where(bat), HexPoint(8, 12));
  EXPECT_FALSE(bat->dying);
}

TEST_F(PushTest, AFrozenFlyerIsAHeavyGroundActor) {
  Ref<Actor> bat(Spawn(6, 12, ActorType::Bat));
  bat->AddStatus(StatusType::Frozen, 4);
  Bump(6, 12, RIGHT);
  EXPECT_EQ(Where(bat), HexPoint(6, 12));
  Shove(6, 12, RIGHT);
  EXPECT_EQ(Where(bat), HexPoint(7, 12));
  EXPECT_FALSE(At(6, 12)->HasEffectType(EffectType::Vortex));
}

TEST_F(PushTest, AVortexFlingsAGroundActorTwoCellsOn) {
  Ref<Actor> rat(Spawn(6, 12, ActorType::Rat));
  At(7, 12)->AddEffect(EffectType::Vortex);
  Bump(6, 12, RIGHT);
  EXPECT_FALSE(At(7, 12)->HasEffectType(EffectType::Vortex));
  Step(0.25);
  EXPECT_TRUE(rat->bouncing);
  EXPECT_EQ(Count("pause"), 1);
  Step(0.5);
  EXPECT_EQ(Where(rat), HexPoint(9, 12));
  EXPECT_FALSE(rat->bouncing);
  EXPECT_TRUE(Logged("Rat start bounce"));
  EXPECT_TRUE(Logged("Rat bounced onto safe tile"));
  ExpectTurnReleased();

  // Standing on a vortex, the push starts with the fling.
  Ref<Actor> other(Spawn(6, 14, ActorType::Rat));
  At(6, 14)->AddEffect(EffectType::Vortex);
  Bump(6, 14, RIGHT);
  Step(0.6);
  EXPECT_EQ(Where(other), HexPoint(8, 14));
  ExpectTurnReleased();
}

TEST_F(PushTest, AVortexSwallowsAFlyerAndScoresIt) {
  Ref<Actor> bat(Spawn(6, 12, ActorType::Bat));
  At(7, 12)->AddEffect(EffectType::Vortex);
  At(7, 12)->SetTerrainType(TerrainType::Water);
  Bump(6, 12, RIGHT);
  EXPECT_TRUE(bat->dying);
  EXPECT_TRUE(Saw("sound current_walk"));
  EXPECT_EQ(At(7, 12)->terrainType, TerrainType::Floor);
  EXPECT_TRUE(kills.empty());
  Step(0.25);
  EXPECT_EQ(kills, std::vector<ActorType>{ActorType::Bat});
  EXPECT_FALSE(bat);
  EXPECT_TRUE(Logged("Destroyed Bat for 3 points"));
  EXPECT_EQ(Tile(7, 12), "monstertile_blue");
  // The chime rings as the floating score fades.
  EXPECT_FALSE(Saw("sound chime"));
  Step(1.1);
  EXPECT_TRUE(Saw("sound chime"));
}

TEST_F(PushTest, AWaterSquidLaunchesAMonsterBackAndAHeavyOneCrushesIt) {
  Ref<Actor> rat(Spawn(6, 12, ActorType::Rat));
  Ref<Actor> squid(Spawn(7, 12, ActorType::WaterSquid));
  Bump(6, 12, RIGHT);
  EXPECT_TRUE(rat->bouncing);
  Step(0.9);
  // Two cells back from the squid: one behind where the rat was bumped from.
  EXPECT_EQ(Where(rat), HexPoint(5, 12));
  EXPECT_TRUE(Logged("Rat bounced onto safe tile"));
  EXPECT_EQ(Where(squid), HexPoint(7, 12));
  ExpectTurnReleased();

  Ref<Actor> brute(Spawn(6, 14, ActorType::Brute));
  Ref<Actor> squid2(Spawn(7, 14, ActorType::WaterSquid));
  Shove(6, 14, RIGHT);
  EXPECT_EQ(Where(brute), HexPoint(7, 14));
  Step(0.1);
  EXPECT_FALSE(squid2);
  // Crushed, not scored.
  EXPECT_TRUE(kills.empty());
  // A water squid itself is never pushed.
  Bump(7, 12, RIGHT);
  EXPECT_EQ(Where(squid), HexPoint(7, 12));
}

TEST_F(PushTest, AFlattenedSlimeIsASpringboard) {
  Ref<Actor> slime(Spawn(7, 12, ActorType::Slime));
  slime->SetSlimeFlat(true);
  Ref<Actor> rat(Spawn(6, 12, ActorType::Rat));
  Bump(6, 12, RIGHT);
  EXPECT_TRUE(Saw("sound SlimeLaunch"));
  Step(0.35);
  // The slime pops up stunned as the rat takes off from it.
  EXPECT_FALSE(slime->slimeFlat);
  EXPECT_TRUE(slime->stunned);
  Step(0.5);
  EXPECT_EQ(Where(rat), HexPoint(9, 12));
  ExpectTurnReleased();
}

TEST_F(PushTest, ABumpedSlimeIsFlattenedAndAFlatOneOnFloorIsNotPushed) {
  Ref<Actor> slime(Spawn(6, 12, ActorType::Slime));
  Bump(6, 12, RIGHT);
  EXPECT_TRUE(slime->slimeFlat);
  EXPECT_EQ(Where(slime), HexPoint(7, 12));
  Bump(7, 12, RIGHT);
  EXPECT_EQ(Where(slime), HexPoint(7, 12));
}

TEST_F(PushTest, ABounceOntoAnOccupiedCellBouncesOnAndAHeavyLandingHurtsTheHero) {
  Ref<Actor> rat(Spawn(6, 12, ActorType::Rat));
  Ref<Actor> sitter(Spawn(9, 12, ActorType::Rat));
  At(7, 12)->AddEffect(EffectType::Vortex);
  Bump(6, 12, RIGHT);
  Step(1.5);
  EXPECT_EQ(Where(rat), HexPoint(11, 12));
  EXPECT_EQ(Where(sitter), HexPoint(9, 12));
  EXPECT_TRUE(Logged("Rat bounced off vortex or unit"));
  EXPECT_EQ(Count("pause"), 1);
  ExpectTurnReleased();

  board->Init();
  events.clear();
  Ref<Actor> brute(Spawn(6, 14, ActorType::Brute));
  Ref<Actor> hero(Spawn(9, 14, ActorType::Welko));
  At(7, 14)->AddEffect(EffectType::Vortex);
  Shove(6, 14, RIGHT);
  Step(1.5);
  EXPECT_EQ(Count("damage 1"), 1);
  EXPECT_EQ(Where(brute), HexPoint(11, 14));
  EXPECT_EQ(Where(hero), HexPoint(9, 14));
  EXPECT_TRUE(Saw("sound heavy_land"));
  ExpectTurnReleased();
}

TEST_F(PushTest, AHeavyLandingSquashesAMonster) {
  Ref<Actor> brute(Spawn(6, 12, ActorType::Brute));
  Ref<Actor> rat(Spawn(9, 12, ActorType::Rat));
  At(7, 12)->AddEffect(EffectType::Vortex);
  Shove(6, 12, RIGHT);
  Step(1.5);
  EXPECT_FALSE(rat);
  EXPECT_EQ(kills, std::vector<ActorType>{ActorType::Rat});
  EXPECT_EQ(Where(brute), HexPoint(9, 12));
  EXPECT_TRUE(Logged("Brute squashed existing unit"));
  EXPECT_TRUE(Logged("Brute finished bouncing"));
  ExpectTurnReleased();
}

TEST_F(PushTest, ABounceIntoWaterDrowns) {
  Ref<Actor> rat(Spawn(6, 12, ActorType::Rat));
  At(7, 12)->AddEffect(EffectType::Vortex);
  At(9, 12)->SetTerrainType(TerrainType::Water);
  Bump(6, 12, RIGHT);
  Step(1.5);
  EXPECT_FALSE(rat);
  EXPECT_TRUE(Logged("Rat bounced into splash zone"));
  EXPECT_EQ(Tile(9, 12), "monstertile_blue");
  ExpectTurnReleased();
}

TEST_F(PushTest, AMonsterPushedIntoFireBurns) {
  Ref<Actor> rat(Spawn(6, 12, ActorType::Rat));
  At(7, 12)->AddEffect(EffectType::Fire);
  Bump(6, 12, RIGHT);
  EXPECT_TRUE(rat->dying);
  EXPECT_FALSE(At(7, 12)->HasEffectType(EffectType::Fire));
  Step(0.25);
  EXPECT_FALSE(rat);
  EXPECT_EQ(kills, std::vector<ActorType>{ActorType::Rat});
  EXPECT_TRUE(Saw("sound Blazing_On"));
  EXPECT_EQ(Tile(7, 12), "monstertile_blue");
}

TEST_F(PushTest, TheHeroDrownsWithoutPointsAndRespawns) {
  Ref<Actor> hero(Spawn(6, 12, ActorType::Welko));
  At(7, 12)->SetTerrainType(TerrainType::Water);
  Bump(6, 12, RIGHT);
  EXPECT_TRUE(hero->dying);
  EXPECT_EQ(Where(hero), std::nullopt);
  Step(0.1);
  EXPECT_FALSE(Saw("respawn"));
  Step(0.2);
  EXPECT_TRUE(Saw("respawn"));
  Step(0.3);
  EXPECT_TRUE(Saw("sound effect_splash"));
  // His object lives on for the respawn; the water stays water.
  EXPECT_TRUE(hero);
  EXPECT_TRUE(kills.empty());
  EXPECT_EQ(At(7, 12)->terrainType, TerrainType::Water);
  EXPECT_TRUE(Logged("Splashed Welko for 0 points"));
}

TEST_F(PushTest, AChargingTroggleTramplesWhatStandsInItsWay) {
  Ref<Actor> troggle(Spawn(6, 12, ActorType::Troggle));
  Ref<Actor> rat(Spawn(7, 12, ActorType::Rat));
  troggle->SetEnemyState(EnemyState::Following);
  troggle->SetEnemyState(EnemyState::TroggleCharge);
  Shove(6, 12, RIGHT);
  EXPECT_EQ(Where(rat), std::nullopt);
  EXPECT_EQ(Where(troggle), HexPoint(7, 12));
  EXPECT_EQ(kills, std::vector<ActorType>{ActorType::Rat});
}

TEST_F(PushTest, AFirebombBlastsEveryNeighbourAwayAndStunsIt) {
  Ref<Actor> right(Spawn(8, 12, ActorType::Rat));
  Ref<Actor> left(Spawn(6, 12, ActorType::Brute));
  At(7, 12)->DoFirebombPush();
  EXPECT_TRUE(Saw("sound Bomb"));
  EXPECT_EQ(Where(right), HexPoint(9, 12));
  EXPECT_EQ(Where(left), HexPoint(5, 12));
  EXPECT_TRUE(right->stunned);
  EXPECT_TRUE(left->stunned);
}

TEST_F(PushTest, ADrownedCurseKidLeavesASquidOnItsScoreTile) {
  Spawn(6, 12, ActorType::CurseKid);
  At(7, 12)->SetTerrainType(TerrainType::Water);
  Bump(6, 12, RIGHT);
  Step(0.4);
  EXPECT_FALSE(At(7, 12)->HasActorType(ActorType::Squid));
  Step(0.15);
  EXPECT_TRUE(At(7, 12)->HasActorType(ActorType::Squid));
  EXPECT_TRUE(Saw("sound bat_summon"));
  ExpectTurnReleased();
}

TEST_F(PushTest, WalkingOntoAFlattenedSlimeSpringsTheWalkerOn) {
  Ref<Actor> slime(Spawn(7, 12, ActorType::Slime));
  slime->SetSlimeFlat(true);
  Ref<Actor> rat(Spawn(6, 12, ActorType::Rat));
  rat->Move(HexPoint(7, 12));
  EXPECT_TRUE(rat->bouncing);
  Step(0.9);
  EXPECT_EQ(Where(rat), HexPoint(9, 12));
  EXPECT_EQ(Where(slime), HexPoint(7, 12));
  EXPECT_TRUE(slime->stunned);
  ExpectTurnReleased();
}

TEST_F(PushTest, ARotisseriePushNeitherFlattensASlimeNorShovesBesideTheHero) {
  Ref<Actor> hero(Spawn(9, 11, ActorType::Welko));
  Ref<Actor> slime(Spawn(6, 12, ActorType::Slime));
  At(6, 12)->Push(RIGHT, {.pushesHeavies = true, .pushPower = PowerType::Rotisserie});
  EXPECT_FALSE(slime->slimeFlat);
  EXPECT_EQ(Where(slime), HexPoint(7, 12));

  // The one in front stands on ice beside the hero: it is left there, and so is the pushed one
  // (any other push would send both on).
  Ref<Actor> rat(Spawn(8, 12, ActorType::Rat));
  Ref<Actor> front(Spawn(9, 12, ActorType::Rat));
  At(9, 12)->AddEffect(EffectType::Ice);
  At(8, 12)->Push(RIGHT, {.pushesHeavies = true, .pushPower = PowerType::Rotisserie});
  EXPECT_EQ(Where(rat), HexPoint(8, 12));
  EXPECT_EQ(Where(front), HexPoint(9, 12));
}

TEST_F(PushTest, APushTowardTheGridsEndDoesNothing) {
  // Find a cell on the grid's rim: one whose step to the left leaves the grid.
  Cell* rim = nullptr;
  for (Cell* c : board->AllCells())
    if (!board->GetCell(c->point + LEFT)) {
      rim = c;
      break;
    }
  ASSERT_NE(rim, nullptr);
  Ref<Actor> rat(rim->SpawnActor(ActorType::Rat, false, -1));
  rim->Push(LEFT, {});
  EXPECT_EQ(Where(rat), rim->point);
}

}  // namespace
