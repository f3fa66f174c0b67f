// Pushes on the real board: slides, chains over ice, launches, bounces, burning and drowning.
#include <algorithm>
#include <cctype>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "BoardFixture.h"
#include "board/Effect.h"
#include "platform/Log.h"
#include "rules/ActorDef.h"

namespace {

// Directions are unit steps in grid coordinates: RIGHT raises x by one and keeps y, so a push
// along a row changes only x and the expected landing cells can be counted off by hand.
constexpr HexPoint RIGHT{1, 0};
constexpr HexPoint LEFT{-1, 0};

// Records what the board reports to the outside: kills through the killedUnit hook, log lines
// through a subscription, and pauses, sounds and damage as strings in events. The tests push on a
// cell, advance time with Step and then compare these records with where the actors stand.
class PushTest : public BoardFixture {
 protected:
  void SetUp() override {
    BoardFixture::SetUp();
    auto& s = deps;
    // The value returned here is what the board takes as the points of the kill. It shows up in
    // the log line and picks the score tile, so a test sets killPoints before it pushes.
    s.killedUnit = [this](ActorType t) {
      kills.push_back(t);
      return killPoints;
    };
    s.respawnWelko = [this] { events.push_back("respawn"); };
    // The subscriber writes into this fixture through the captured pointer, so the token has to be
    // kept and given back in TearDown. Otherwise a log line from a later test would reach a
    // destroyed object.
    logToken = Log::Subscribe([this](LogLevel, const std::string& m, const std::string&) { logs.push_back(m); });
  }
  void TearDown() override {
    Log::Unsubscribe(logToken);
    BoardFixture::TearDown();
  }

  // The bump of the hero: a first push that leaves heavy actors where they are.
  void Bump(int x, int y, HexPoint dir) { At(x, y)->Push(dir, {}); }
  // The stronger push: with pushesHeavies set, brutes and frozen actors move on plain floor too,
  // where Bump leaves them standing.
  void Shove(int x, int y, HexPoint dir) { At(x, y)->Push(dir, {.pushesHeavies = true}); }

  // Where the actor stands now: none once it is gone or while it is in no cell's display.
  std::optional<HexPoint> Where(const Ref<Actor>& a) const {
    // A Ref gives null once its actor is destroyed, and a dying actor may still exist without
    // being listed in its cell. Both read as nowhere, so tests that care about the difference also
    // check the Ref or State().dying.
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

  // Three points is the default because it gives the blue score tile, which most drowning and
  // burning tests look for.
  int killPoints = 3;
  std::vector<ActorType> kills;
  std::vector<std::string> logs;
  int logToken = 0;
};

// Where a push along one row of the board leaves everything, one character a cell from x = 4 on.
// Ground: '.' floor, '~' water, '=' ice on floor, 'v' vortex, 'f' fire. Actors: '.' nobody, 'r' rat,
// 'b' brute, 't' troggle, 'p' pillar, 'a' bat, 'l' lich, 'q' squid, 'c' cinder squid; a capital
// letter is the same actor frozen. After the push the row has had a second to come to rest.
class PushRowTest : public PushTest {
 protected:
  static constexpr int ROW_Y = 12;
  static constexpr int FIRST_X = 4;
  // KINDS and TYPES run in parallel: the position of a letter is the position of its type. 'p' is
  // at index 3, and TYPES[3] is Pillar. A new kind has to be added to both at the same place.
  static constexpr const char* KINDS = "rbtpalqc";
  static constexpr ActorType TYPES[] = {ActorType::Rat,  ActorType::Brute, ActorType::Troggle, ActorType::Pillar,
                                        ActorType::Bat,  ActorType::Lich,  ActorType::Squid,   ActorType::CinderSquid};

  Cell* RowCell(size_t i) const { return At(FIRST_X + int(i), ROW_Y); }
  // Builds the row from the two pictures, ground first and actors on top. Ground characters
  // without a case leave the cell as it was, so the row must start as plain floor.
  void Lay(const std::string& ground, const std::string& actors) {
    for (size_t i = 0; i < ground.size(); ++i) {
      Cell* c = RowCell(i);
      switch (ground[i]) {
        case '~': c->SetTerrainType(TerrainType::Water); break;
        case '=': c->AddEffect(EffectType::Ice); break;
        case 'v': c->AddEffect(EffectType::Vortex); break;
        case 'f': c->AddEffect(EffectType::Fire); break;
        default: break;
      }
    }
    for (size_t i = 0; i < actors.size(); ++i) {
      if (actors[i] == '.') continue;
      const char kind = char(std::tolower(static_cast<unsigned char>(actors[i])));
      // The lookup is not checked, so each letter in a picture must occur in KINDS in lower case.
      // 'R' is looked up as 'r', spawns a Rat, and the difference in case then freezes it.
      Actor* a = RowCell(i)->SpawnActor(TYPES[std::string(KINDS).find(kind)], false, -1);
      if (kind != actors[i]) a->AddStatus(StatusType::Frozen, 5);
    }
  }
  std::string GroundNow(size_t n) const {
    std::string out;
    for (size_t i = 0; i < n; ++i) {
      const Cell* c = RowCell(i);
      // Effects are asked before the terrain, so a cell with both shows its effect. A water cell
      // on which a monster drowned reads '.', since its terrain has gone back to floor.
      out += c->HasEffectType(EffectType::Ice)      ? '='
             : c->HasEffectType(EffectType::Vortex) ? 'v'
             : c->HasEffectType(EffectType::Fire)   ? 'f'
             : c->State().terrain == TerrainType::Water ? '~'
                                                    : '.';
    }
    return out;
  }
  std::string ActorsNow(size_t n) const {
    std::string out;
    for (size_t i = 0; i < n; ++i) {
      // Only the first actor of a cell is drawn, so a second one in the same cell would not show
      // in the picture.
      const Actor* a = RowCell(i)->GetFirstActor();
      if (!a) {
        out += '.';
        continue;
      }
      // The reverse lookup of Lay. A type outside TYPES gives index 8, the terminating null of
      // KINDS, which equals none of the expected letters, so the comparison fails instead of
      // reading past the string.
      const char kind = KINDS[std::find(std::begin(TYPES), std::end(TYPES), a->type) - std::begin(TYPES)];
      out += a->HasActiveStatus(StatusType::Frozen) ? char(std::toupper(static_cast<unsigned char>(kind))) : kind;
    }
    return out;
  }
};

// Runs each row as its own small board: lay it, push one cell to the right, let it settle, then
// compare actors, ground and number of kills. The text in what names the failing case.
TEST_F(PushRowTest, WhereAPushAlongTheRowLeavesEverything) {
  struct Case {
    const char* what;
    const char* ground;
    const char* actors;
    int pushed;  // the index of the pushed cell
    bool heavies;
    const char* actorsAfter;
    const char* groundAfter;
    int kills;
  };
  // To read a case, count cells from zero. In "===~.." with the rat at 0, it slides over ice cells
  // 1 and 2 into the water at 3, giving one kill and floor where the water was. With "...=.." and
  // rats at 2 and 3, only the front one stands on ice; it goes to 4 and the first takes its place
  // at 3.
  const Case cases[] = {
      {"a monster on open floor moves one cell", "......", "..r...", 2, false, "...r..", "......", 0},
      {"a brute resists a bump on floor", "......", "..b...", 2, false, "..b...", "......", 0},
      {"a troggle resists a bump on floor", "......", "..t...", 2, false, "..t...", "......", 0},
      {"a pillar resists a bump on floor", "......", "..p...", 2, false, "..p...", "......", 0},
      {"a frozen rat resists a bump on floor", "......", "..R...", 2, false, "..R...", "......", 0},
      {"a brute on ice slides", "..=...", "..b...", 2, false, "...b..", "..=...", 0},
      {"a frozen rat on ice slides", "..=...", "..R...", 2, false, "...R..", "..=...", 0},
      {"a shove that moves heavies moves a brute on floor", "......", "..b...", 2, true, "...b..", "......", 0},
      {"on ice a monster slides until blocked, not shoving", "=====.", "r....r", 0, false, "....rr", "=====.", 0},
      {"off the floe's end it drowns", "===~..", "r.....", 0, false, "......", "===...", 1},
      {"on floor the one in front stops the push", "......", "..rr..", 2, false, "..rr..", "......", 0},
      {"one in front on ice is pushed on, and the first follows", "...=..", "..rr..", 2, false, "...rr.", "...=..", 0},
      {"a chain whose front cannot leave does not move", "...=..", "..rrr.", 2, false, "..rrr.", "...=..", 0},
      {"a bat flies two cells and leaves a vortex", "......", "..a...", 2, false, "....a.", "..v...", 0},
      {"a lich flies two cells and leaves a vortex", "......", "..l...", 2, false, "....l.", "..v...", 0},
      {"a squid flies two cells and leaves a vortex", "......", "..q...", 2, false, "....q.", "..v...", 0},
      {"a cinder squid flies two cells and leaves fire", "......", "..c...", 2, false, "....c.", "..f...", 0},
      {"a flight crosses water without a splash", "...~~.", "..a...", 2, false, "....a.", "..v~~.", 0},
      {"a frozen flyer is heavy: a bump leaves it", "......", "..A...", 2, false, "..A...", "......", 0},
      {"a frozen flyer is a ground actor: shoved it steps, no trail", "......", "..A...", 2, true, "...A..", "......",
       0},
  };
  for (const Case& c : cases) {
    // Each case needs an empty board, or the actors and effects of the one before would still lie
    // in the row. The kills list belongs to the fixture and not to the board, so it is cleared
    // separately.
    board->Init();
    kills.clear();
    Lay(c.ground, c.actors);
    RowCell(size_t(c.pushed))->Push(RIGHT, {.pushesHeavies = c.heavies});
    Step(1.0);
    const size_t n = std::string(c.actors).size();
    EXPECT_EQ(ActorsNow(n), c.actorsAfter) << c.what;
    EXPECT_EQ(GroundNow(n), c.groundAfter) << c.what;
    EXPECT_EQ(int(kills.size()), c.kills) << c.what;
  }
}


// The kill and its points are settled within the push itself, while the splash and the score tile
// follow with time. The checks before Step and those after it therefore belong to two different
// stages.
TEST_F(PushTest, ABumpIntoWaterDrownsTheMonsterAndLeavesAScoreTile) {
  Ref<Actor> rat(Spawn(6, 12, ActorType::Rat));
  At(7, 12)->SetTerrainType(TerrainType::Water);
  Bump(6, 12, RIGHT);

  EXPECT_EQ(Where(rat), std::nullopt);
  EXPECT_TRUE(rat->State().dying);
  ASSERT_EQ(kills, std::vector<ActorType>{ActorType::Rat});
  EXPECT_TRUE(Logged("Splashed Rat for 3 points"));
  // Nothing else can drown there meanwhile, though the water still shows.
  EXPECT_EQ(At(7, 12)->State().terrain, TerrainType::Floor);
  EXPECT_EQ(Tile(7, 12), "");
  EXPECT_FALSE(Saw("sound effect_splash"));

  Step(0.4);
  EXPECT_TRUE(Saw("sound effect_splash"));
  // The Ref turns false only now: right after the push the rat was dying and in no cell, but the
  // object still existed.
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
    // Each kill gets a row of its own (8, 10, 12, 14), so the score tile and the former water of
    // one case cannot touch the next.
    y += 2;
  }
}

// The fling counts from the vortex, not from where the push began: the rat goes from 6 onto the
// vortex at 7 and lands two cells on, at 9. The vortex is used up at once, and the enemy turn
// stays paused while the rat is in the air.
TEST_F(PushTest, AVortexFlingsAGroundActorTwoCellsOn) {
  Ref<Actor> rat(Spawn(6, 12, ActorType::Rat));
  At(7, 12)->AddEffect(EffectType::Vortex);
  Bump(6, 12, RIGHT);
  EXPECT_FALSE(At(7, 12)->HasEffectType(EffectType::Vortex));
  Step(0.25);
  EXPECT_TRUE(rat->State().bouncing);
  EXPECT_EQ(Count("pause"), 1);
  Step(0.5);
  EXPECT_EQ(Where(rat), HexPoint(9, 12));
  EXPECT_FALSE(rat->State().bouncing);
  EXPECT_TRUE(Logged("Rat start bounce"));
  EXPECT_TRUE(Logged("Rat bounced onto safe tile"));
  ExpectTurnReleased();

  // Standing on a vortex, the push starts with the fling.
  Ref<Actor> other(Spawn(6, 14, ActorType::Rat));
  At(6, 14)->AddEffect(EffectType::Vortex);
  Bump(6, 14, RIGHT);
  Step(0.6);
  // Here the vortex lies under the rat itself, so the two cells count from 6 and it lands on 8.
  EXPECT_EQ(Where(other), HexPoint(8, 14));
  ExpectTurnReleased();
}

// A flyer is not flung but destroyed. The cell holds water as well, and it too turns to floor at
// once. Unlike drowning, where the kill is counted during the push, this one is counted only after
// a short delay.
TEST_F(PushTest, AVortexSwallowsAFlyerAndScoresIt) {
  Ref<Actor> bat(Spawn(6, 12, ActorType::Bat));
  At(7, 12)->AddEffect(EffectType::Vortex);
  At(7, 12)->SetTerrainType(TerrainType::Water);
  Bump(6, 12, RIGHT);
  EXPECT_TRUE(bat->State().dying);
  EXPECT_TRUE(Saw("sound current_walk"));
  EXPECT_EQ(At(7, 12)->State().terrain, TerrainType::Floor);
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

// A light actor is thrown back against the push, two cells from the squid: 7 minus 2 is 5. A heavy
// one takes the squid's cell instead, and the squid disappears without calling killedUnit.
TEST_F(PushTest, AWaterSquidLaunchesAMonsterBackAndAHeavyOneCrushesIt) {
  Ref<Actor> rat(Spawn(6, 12, ActorType::Rat));
  Ref<Actor> squid(Spawn(7, 12, ActorType::WaterSquid));
  Bump(6, 12, RIGHT);
  EXPECT_TRUE(rat->State().bouncing);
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

// A flat slime works like a vortex for a ground actor, flinging it two cells on from 7 to 9, but
// it is not used up: it springs back upright and is stunned.
TEST_F(PushTest, AFlattenedSlimeIsASpringboard) {
  Ref<Actor> slime(Spawn(7, 12, ActorType::Slime));
  slime->SetSlimeFlat(true);
  Ref<Actor> rat(Spawn(6, 12, ActorType::Rat));
  Bump(6, 12, RIGHT);
  EXPECT_TRUE(Saw("sound SlimeLaunch"));
  Step(0.35);
  // The slime pops up stunned as the rat takes off from it.
  EXPECT_FALSE(slime->State().slimeFlat);
  EXPECT_TRUE(slime->State().stunned);
  Step(0.5);
  EXPECT_EQ(Where(rat), HexPoint(9, 12));
  ExpectTurnReleased();
}

// The first bump moves the slime one cell and flattens it. The second finds it flat on plain
// floor, where it stays put.
TEST_F(PushTest, ABumpedSlimeIsFlattenedAndAFlatOneOnFloorIsNotPushed) {
  Ref<Actor> slime(Spawn(6, 12, ActorType::Slime));
  Bump(6, 12, RIGHT);
  EXPECT_TRUE(slime->State().slimeFlat);
  EXPECT_EQ(Where(slime), HexPoint(7, 12));
  Bump(7, 12, RIGHT);
  EXPECT_EQ(Where(slime), HexPoint(7, 12));
}

// Each hop covers two cells in the same direction: from the vortex at 7 to the occupied 9, then on
// to 11. The whole flight takes a single pause, however many hops it has.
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
  // Emptied so that the counts of damage and pauses cover the second flight only. The pauses and
  // unpauses were just checked to be equal, so none is left open across the clear.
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

// The counterpart to landing on the hero: a monster under a heavy lander is killed, and as the
// cell is then free the brute stays at 9 instead of hopping on to 11.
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
  // The water has to lie at 9, two cells beyond the vortex at 7, because that is where the flight
  // comes down.
  At(9, 12)->SetTerrainType(TerrainType::Water);
  Bump(6, 12, RIGHT);
  Step(1.5);
  EXPECT_FALSE(rat);
  EXPECT_TRUE(Logged("Rat bounced into splash zone"));
  EXPECT_EQ(Tile(9, 12), "monstertile_blue");
  ExpectTurnReleased();
}

// The fire is consumed by the rat it burns, and the cell ends up with a score tile just as after a
// drowning.
TEST_F(PushTest, AMonsterPushedIntoFireBurns) {
  Ref<Actor> rat(Spawn(6, 12, ActorType::Rat));
  At(7, 12)->AddEffect(EffectType::Fire);
  Bump(6, 12, RIGHT);
  EXPECT_TRUE(rat->State().dying);
  EXPECT_FALSE(At(7, 12)->HasEffectType(EffectType::Fire));
  Step(0.25);
  EXPECT_FALSE(rat);
  EXPECT_EQ(kills, std::vector<ActorType>{ActorType::Rat});
  EXPECT_TRUE(Saw("sound Blazing_On"));
  EXPECT_EQ(Tile(7, 12), "monstertile_blue");
}

// The hero takes a different path from a monster: killedUnit is not called, the log gives 0
// points, and no score tile replaces the water. The respawn comes between 0.1 and 0.3 seconds
// after the push.
TEST_F(PushTest, TheHeroDrownsWithoutPointsAndRespawns) {
  Ref<Actor> hero(Spawn(6, 12, ActorType::Welko));
  At(7, 12)->SetTerrainType(TerrainType::Water);
  Bump(6, 12, RIGHT);
  EXPECT_TRUE(hero->State().dying);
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
  EXPECT_EQ(At(7, 12)->State().terrain, TerrainType::Water);
  EXPECT_TRUE(Logged("Splashed Welko for 0 points"));
}

// A troggle is heavy, hence Shove. In its charging state it does not stop at the rat on plain
// floor, as a pushed monster otherwise would, but kills it and takes its cell, all within the
// push.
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

// Each neighbour is pushed along the line from the bomb's cell to its own: 8 goes to 9 and 6 to 5.
// The brute shows that the blast moves heavy actors as well.
TEST_F(PushTest, AFirebombBlastsEveryNeighbourAwayAndStunsIt) {
  Ref<Actor> right(Spawn(8, 12, ActorType::Rat));
  Ref<Actor> left(Spawn(6, 12, ActorType::Brute));
  At(7, 12)->DoFirebombPush();
  EXPECT_TRUE(Saw("sound Bomb"));
  EXPECT_EQ(Where(right), HexPoint(9, 12));
  EXPECT_EQ(Where(left), HexPoint(5, 12));
  EXPECT_TRUE(right->State().stunned);
  EXPECT_TRUE(left->State().stunned);
}

// The squid comes later than the score tile: it is still missing after 0.4 seconds and present
// after 0.55. The turn must have been released by then.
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

// The spring is also set off by Move, not just by a push. The direction of the step is kept, so
// walking from 6 onto the slime at 7 ends at 9.
TEST_F(PushTest, WalkingOntoAFlattenedSlimeSpringsTheWalkerOn) {
  Ref<Actor> slime(Spawn(7, 12, ActorType::Slime));
  slime->SetSlimeFlat(true);
  Ref<Actor> rat(Spawn(6, 12, ActorType::Rat));
  rat->Move(HexPoint(7, 12));
  EXPECT_TRUE(rat->State().bouncing);
  Step(0.9);
  EXPECT_EQ(Where(rat), HexPoint(9, 12));
  EXPECT_EQ(Where(slime), HexPoint(7, 12));
  EXPECT_TRUE(slime->State().stunned);
  ExpectTurnReleased();
}

// A push with pushPower Rotisserie still moves the slime from 6 to 7 but leaves it upright, where
// a bump would have flattened it.
TEST_F(PushTest, ARotisseriePushNeitherFlattensASlimeNorShovesBesideTheHero) {
  Ref<Actor> hero(Spawn(9, 11, ActorType::Welko));
  Ref<Actor> slime(Spawn(6, 12, ActorType::Slime));
  At(6, 12)->Push(RIGHT, {.pushesHeavies = true, .pushPower = PowerType::Rotisserie});
  EXPECT_FALSE(slime->State().slimeFlat);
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
  // Searching for a cell without a left neighbour keeps the test independent of the grid's exact
  // shape. GetCell gives null for a point off the grid.
  for (Cell* c : board->AllCells())
    if (!board->GetCell(c->point + LEFT)) {
      rim = c;
      break;
    }
  // An ASSERT and not an EXPECT, because rim is dereferenced on the next line.
  ASSERT_NE(rim, nullptr);
  Ref<Actor> rat(rim->SpawnActor(ActorType::Rat, false, -1));
  rim->Push(LEFT, {});
  EXPECT_EQ(Where(rat), rim->point);
}

}  // namespace
