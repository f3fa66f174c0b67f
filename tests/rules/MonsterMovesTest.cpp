// What a monster chooses to do with its move, and the hero's walking distances it goes by, read
// from small boards drawn as text.
#include "rules/MonsterMoves.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "rules/CellRules.h"
#include "rules/Distances.h"
#include "rules/GroundDistances.h"
#include "AsciiBoard.h"

namespace {

using rules::MonsterAct;
using rules::MonsterChoice;
using rules::MonsterMoves;
using rules_test::AsciiBoard;

constexpr int UNREACHED = GroundDistances::UNREACHED;

// The point of the first tile drawn as `mark`, which is then drawn as `as` for the board.
HexPoint TakeMark(std::vector<std::string>& lines, char mark, char as) {
  const int rows = int(lines.size());
  for (int i = 0; i < rows; ++i) {
    const size_t col = lines[size_t(i)].find(mark);
    if (col == std::string::npos) continue;
    lines[size_t(i)][col] = as;
    const int y = rows - 1 - i;
    return {(int(col) - y) / 2, y};
  }
  ADD_FAILURE() << "no tile '" << mark << "'";
  return {};
}

std::string ActName(MonsterAct a) {
  switch (a) {
    case MonsterAct::Stay: return "Stay";
    case MonsterAct::Step: return "Step";
    case MonsterAct::Attack: return "Attack";
    case MonsterAct::Shove: return "Shove";
    case MonsterAct::Swap: return "Swap";
    case MonsterAct::Sap: return "Sap";
    case MonsterAct::LieFlat: return "LieFlat";
    case MonsterAct::Hover: return "Hover";
  }
  return "?";
}

// A match drawn with its monster: M on the floor, W in the water.
struct Scene {
 private:
  // Filled while the board is drawn, so first.
  HexPoint at_;
  bool inWater_ = false;

 public:
  AsciiBoard board;
  rules::ActorState* monster = nullptr;
  GroundDistances walk;

  static AsciiBoard Drawn(std::vector<std::string> lines, HexPoint& at, bool& inWater) {
    inWater = false;
    for (const std::string& l : lines)
      if (l.find('W') != std::string::npos) inWater = true;
    at = TakeMark(lines, inWater ? 'W' : 'M', inWater ? '~' : '.');
    return AsciiBoard(lines);
  }

  Scene(const std::vector<std::string>& lines, ActorType kind, EnemyState state, EnemyState began)
      : board(Drawn(lines, at_, inWater_)), walk(board.state.cells.Shape()) {
    monster = &board.AddActor(at_, kind);
    monster->enemyState = state;
    monster->startOfTurnState = began;
  }

  rules::ReckonGround Reckon() {
    return [this] { rules::Distances::ReckonGround(board.state, walk, board.hero); };
  }

  MonsterChoice Choose() {
    const rules::MatchState& m = board.state;
    const rules::ActorState& a = *monster;
    const std::vector<HexPoint> moves = MonsterMoves::ValidMoves(m, a);
    return MonsterMoves::Choose(m, a, moves, Reckon(), board.state.rng);
  }

};

constexpr EnemyState Awake = EnemyState::Following;
constexpr EnemyState Resting = EnemyState::OnCooldown;

struct ChoiceCase {
  const char* what;
  std::vector<std::string> board;
  ActorType kind;
  EnemyState state;
  // The state it began the monsters' turn in.
  EnemyState began;
  MonsterAct act;
  // Where: "hero", a path of steps from the monster, or "" for nowhere.
  const char* at;
  // Numbers drawn from the rules' generator.
  uint64_t draws = 0;
  bool flat = false;
  bool startsCharge = false;
  bool leavesSquid = false;
};

// The rows, top line highest: in a row each tile's up-right neighbour is one line up and one
// column right, its up-left one a line up and a column left.
TEST(MonsterMovesTest, WhatEachKindChooses) {
  const std::vector<ChoiceCase> cases = {
      {"a rat walks round the water rather than into the dead end beside it",
       {"  . . .", " . ~ . .", "H ~ . M"}, ActorType::Rat, Awake, Awake, MonsterAct::Step, "UL"},
      {"a rat beside the hero bites him", {" . . .", ". H M"}, ActorType::Rat, Awake, Awake, MonsterAct::Attack, "hero"},
      {"a resting rat backs off along the longer walk", {" . . .", ". H M ."}, ActorType::Rat, Resting, Resting,
       MonsterAct::Step, "R"},
      {"a curse kid closes in", {". H . M"}, ActorType::CurseKid, Awake, Awake, MonsterAct::Step, "L"},
      {"a brute beside the hero shoves him", {" . . .", ". H M"}, ActorType::Brute, Awake, Awake, MonsterAct::Attack,
       "hero"},
      {"a resting brute beside the hero holds its shove", {" . . .", ". H M"}, ActorType::Brute, Resting, Resting,
       MonsterAct::Stay, ""},
      {"a flattened slime lies flat", {" . . .", ". H M"}, ActorType::Slime, Awake, Awake, MonsterAct::LieFlat, "", 0,
       true},
      {"a slime beside the hero bumps him", {" . . .", ". H M"}, ActorType::Slime, Awake, Awake, MonsterAct::Shove,
       "hero"},
      {"a foxy two tiles away in a line throws", {". H . M"}, ActorType::Foxy, Awake, Awake, MonsterAct::Attack, "hero"},
      {"a foxy two tiles away off the lines keeps her distance", {" . . M .", ". H . ."}, ActorType::Foxy, Awake,
       Awake, MonsterAct::Stay, ""},
      {"a trickster two tiles away trades places", {". H . M"}, ActorType::Trickster, Awake, Awake, MonsterAct::Swap,
       "hero"},
      {"a resting trickster two tiles away only closes in", {". H . M"}, ActorType::Trickster, Resting, Resting,
       MonsterAct::Step, "L"},
      {"a troggle with the hero in its line starts a charge and stays", {". H . M"}, ActorType::Troggle, Awake, Awake,
       MonsterAct::Stay, "", 0, false, true},
      {"a troggle already charging chooses nothing more", {". H . M"}, ActorType::Troggle, EnemyState::TroggleCharge,
       Awake, MonsterAct::Stay, ""},
      {"a kissy rat is a rat", {" . . .", ". H M"}, ActorType::KissyRat, Awake, Awake, MonsterAct::Attack, "hero"},
      {"a cinder squid flies like a squid", {". H ~ M"}, ActorType::CinderSquid, Awake, Awake, MonsterAct::Step, "L"},
      {"a resting Lord Vargas beside the hero stays and draws nothing", {" . . .", ". H M"}, ActorType::LordVargas,
       Resting, Resting, MonsterAct::Stay, ""},
      {"an awake Lord Vargas beside the hero steps to a free tile he draws, leaving a squid", {" ~ ~ ~", ". H M ."},
       ActorType::LordVargas, Awake, Awake, MonsterAct::Step, "R", 1, false, false, true},
      {"an awake Lord Vargas closes in and leaves a squid behind", {". H . M"}, ActorType::LordVargas, Awake, Awake,
       MonsterAct::Step, "L", 0, false, false, true},
      {"a resting Lord Vargas closes in and leaves nothing", {". H . M"}, ActorType::LordVargas, Awake, Resting,
       MonsterAct::Step, "L"},
      {"a bat flies over the water", {". H ~ M"}, ActorType::Bat, Awake, Awake, MonsterAct::Step, "L"},
      {"a resting bat does not move", {". H ~ M"}, ActorType::Bat, Awake, Resting, MonsterAct::Stay, ""},
      {"a lich two tiles away saps", {". H . M"}, ActorType::Lich, Awake, Awake, MonsterAct::Sap, ""},
      {"a resting lich two tiles away stays", {". H . M"}, ActorType::Lich, Resting, Resting, MonsterAct::Stay, ""},
      {"a water squid swims along the shore", {" ~ ~ ~ ~", "H . ~ W"}, ActorType::WaterSquid, Awake, Awake,
       MonsterAct::Step, "L"},
      {"a water squid beside the hero bites", {" ~ ~ ~", ". H W"}, ActorType::WaterSquid, Awake, Awake,
       MonsterAct::Attack, "hero"},
  };
  for (const ChoiceCase& c : cases) {
    SCOPED_TRACE(c.what);
    Scene s(c.board, c.kind, c.state, c.began);
    s.monster->slimeFlat = c.flat;
    const uint64_t drawsBefore = s.board.state.rng.Draws();
    const MonsterChoice got = s.Choose();
    HexPoint at;
    if (std::string(c.at) == "hero") at = s.board.hero;
    else if (*c.at) at = AsciiBoard::Walk(*s.monster->cell, c.at);
    EXPECT_EQ(ActName(got.act), ActName(c.act));
    EXPECT_EQ(got.at, at) << got.at.ToString();
    EXPECT_EQ(got.startsCharge, c.startsCharge);
    EXPECT_EQ(got.leavesSquid, c.leavesSquid);
    if (c.startsCharge) {
      EXPECT_EQ(got.chargeAt, s.board.hero);
    }
    EXPECT_EQ(s.board.state.rng.Draws() - drawsBefore, c.draws);
  }
}

// How a move begins, before the kind chooses: frost, a stun, sleep and rest come first.
TEST(MonsterMovesTest, HowAMoveBegins) {
  using rules::MoveOpening;
  struct Case {
    const char* what;
    std::vector<std::string> board;
    ActorType kind;
    EnemyState state;
    int cooldown;
    bool stunned;
    bool frozen;
    MoveOpening opening;
  };
  const std::vector<std::string> far = {"H . . . M"};
  const std::vector<std::string> near = {"H . . M"};
  const std::vector<Case> cases = {
      {"awake, it chooses", near, ActorType::Rat, Awake, 0, false, false, MoveOpening::Chooses},
      {"frozen, it does nothing, stunned or not", near, ActorType::Rat, Awake, 0, true, true, MoveOpening::Frozen},
      {"stunned, it recovers, whatever rest it had", near, ActorType::Rat, Resting, 1, true, false,
       MoveOpening::Recovers},
      {"a sleeper four tiles away sleeps on", far, ActorType::Rat, EnemyState::Sleeping, 0, false, false,
       MoveOpening::StaysAsleep},
      {"a sleeper three tiles away wakes", near, ActorType::Rat, EnemyState::Sleeping, 0, false, false,
       MoveOpening::Wakes},
      {"a lich wakes into a rest", near, ActorType::Lich, EnemyState::Sleeping, 0, false, false,
       MoveOpening::WakesResting},
      {"two turns of rest left: it counts one off", near, ActorType::Rat, Resting, 2, false, false,
       MoveOpening::CountsDown},
      {"the last turn of rest: it is awake again", near, ActorType::Rat, Resting, 1, false, false,
       MoveOpening::RestEnds},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Scene s(c.board, c.kind, c.state, c.state);
    s.monster->cooldownCounter = c.cooldown;
    s.monster->stunned = c.stunned;
    if (c.frozen) s.monster->activeStatuses.emplace_back(StatusType::Frozen, 3);
    EXPECT_EQ(int(MonsterMoves::Opening(s.board.state, *s.monster)), int(c.opening));
  }
}

// The tiles a monster could enter: a flier over the water too, unless frozen; the hero's tile.
TEST(MonsterMovesTest, TheTilesAMonsterCouldEnter) {
  struct Case {
    const char* what;
    std::vector<std::string> board;
    ActorType kind;
    bool frozen;
    // Paths from the monster, in neighbour order.
    const char* moves;
  };
  const std::vector<Case> cases = {
      {"a bat flies over the water", {" . . . .", "H ~ M ."}, ActorType::Bat, false, "R UR UL L"},
      {"a frozen bat keeps to the ground like a walker", {" . . . .", "H ~ M ."}, ActorType::Bat, true, "R UR UL"},
      {"a rat walks, and goes for the hero; a standing slime is in its way, a flat one is not",
       {" . s S .", ". H M ~"}, ActorType::Rat, false, "UL L"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Scene s(c.board, c.kind, Awake, Awake);
    if (c.frozen) s.monster->activeStatuses.emplace_back(StatusType::Frozen, 3);
    std::vector<std::string> got;
    for (HexPoint p : MonsterMoves::ValidMoves(s.board.state, *s.monster)) {
      std::string path = "?";
      for (const char* d : {"R", "UR", "UL", "L", "DL", "DR"})
        if (AsciiBoard::Walk(*s.monster->cell, d) == p) path = d;
      got.push_back(path);
    }
    std::string joined;
    for (const std::string& g : got) joined += (joined.empty() ? "" : " ") + g;
    EXPECT_EQ(joined, c.moves);
  }
}

// The shared choosers on their own: backing off over the ground never keeps the distance, through
// the air it may; burning tiles are never stepped on.
TEST(MonsterMovesTest, TheGroundAndAirChoosers) {
  struct Case {
    const char* what;
    std::vector<std::string> board;
    ActorType kind;
    EnemyState moveType;
    bool air;
    bool neighboursBurn;
    // A path from the hero, or "" for no step.
    const char* step;
  };
  // Every tile beside M one step farther from the hero holds a pillar.
  const std::vector<std::string> walled = {"  . . P .", " . H M P", ". . . P"};
  const std::vector<std::string> open = {"  . . . . .", " H . . M .", ". . . . ."};
  const std::vector<Case> cases = {
      {"a walker hemmed in cannot back off", walled, ActorType::Rat, Resting, false, false, ""},
      {"a flier there drifts sideways, toward where the hero is heading", walled, ActorType::Bat, Resting, true, false,
       "UR"},
      {"a walker whose neighbours all burn does not close in", open, ActorType::Rat, Awake, false, true, ""},
      {"nor back off", open, ActorType::Rat, Resting, false, true, ""},
      {"nor does a flier", open, ActorType::Bat, Awake, true, true, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Scene s(c.board, c.kind, c.moveType, c.moveType);
    if (c.neighboursBurn)
      for (HexPoint n : rules::CellRules::Adjacent(s.board.state, *s.monster->cell))
        s.board.state.cells.At(n).effects.push_back(CellEffect::Of(EffectType::Fire));
    const std::vector<HexPoint> moves = MonsterMoves::ValidMoves(s.board.state, *s.monster);
    const std::optional<HexPoint> got =
        c.air ? MonsterMoves::AirMove(s.board.state, *s.monster, moves, c.moveType)
              : MonsterMoves::GroundMove(s.board.state, *s.monster, moves, c.moveType, s.Reckon());
    if (!*c.step) {
      EXPECT_FALSE(got) << got->ToString();
    } else {
      ASSERT_TRUE(got);
      EXPECT_EQ(s.board.PathTo(*got), c.step);
    }
  }
}

// A bat's second step goes by the tiles it saw at its first: one taken since is flown at, not
// entered, and its flight goes on.
TEST(MonsterMovesTest, ABatBoundForATakenTileHovers) {
  AsciiBoard b({". H r ."});
  rules::ActorState& bat = b.AddActor(b.From("R+R"), ActorType::Bat);
  bat.enemyState = bat.startOfTurnState = EnemyState::Following;
  EXPECT_TRUE(MonsterMoves::ValidMoves(b.state, bat).empty());
  const MonsterChoice got = MonsterMoves::BatStep(b.state, bat, {b.From("R")});
  EXPECT_EQ(ActName(got.act), "Hover");
  EXPECT_EQ(got.at, b.From("R"));
}

// Of equally good steps the chooser keeps the tile the hero is heading for, else the step that
// keeps in step with him, else orders them by nearness to where he is heading.
TEST(MonsterMovesTest, TiesGoWhereTheHeroIsHeading) {
  struct Case {
    const char* what;
    // The monster's tile and its candidate steps, as paths from the hero.
    const char* monster;
    const char* moves;
    const char* first;
    size_t count;
  };
  // The hero last stepped up and to the right.
  const std::vector<Case> cases = {
      {"the tile he is heading for beats every other", "R+UR", "R UR", "UR", 1},
      {"a step in his direction beats a nearer one", "R+DR+DR", "R+DR R+R+DR", "R+R+DR", 1},
      {"otherwise the nearest to where he is heading comes first", "R+DR+DR", "R+R+DR+DR DR+DR", "DR+DR", 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    AsciiBoard b({"      . . . . . . .", "     . . . . . . .", "    . . . . . . .", "   . . . . . . .",
                  "  . . H . . . .", " . . . . . . .", ". . . . . . ."});
    b.state.turn.heroLastStep = HexPoint::Step(Direction::UpRight);
    rules::ActorState& rat = b.AddActor(b.From(c.monster), ActorType::Rat);
    const std::vector<HexPoint> out = MonsterMoves::InStepWithHero(b.state, rat, b.Points(c.moves));
    ASSERT_EQ(out.size(), c.count);
    EXPECT_EQ(b.PathTo(out.front()), b.PathTo(b.From(c.first)));
  }
}

// The hero's walking distances: over ground and ice, not through water, holes, monsters or
// tiles out of play; over a flattened slime.
TEST(MonsterMovesTest, WalkingDistancesFromTheHero) {
  struct Case {
    const char* what;
    std::vector<std::string> board;
    // Each tile's distance along the bottom line, left to right.
    std::vector<int> bottom;
  };
  const std::vector<Case> cases = {
      {"a causeway, with ice", {"H . _ . ."}, {0, 1, 2, 3, 4}},
      {"water stops it", {"H . ~ ."}, {0, 1, UNREACHED, UNREACHED}},
      {"a rat stops it, a flattened slime does not", {"H r . s ."}, {0, UNREACHED, UNREACHED, UNREACHED, UNREACHED}},
      {"over a flattened slime", {"H s . o ."}, {0, 1, 2, UNREACHED, UNREACHED}},
      {"a tile out of play is no ground", {"H . - ."}, {0, 1, UNREACHED, UNREACHED}},
      {"the walk goes round", {" . . . .", "H ~ ~ ."}, {0, UNREACHED, UNREACHED, 4}},
      {"no farther than six steps", {"H . . . . . . . ."}, {0, 1, 2, 3, 4, 5, 6, UNREACHED, UNREACHED}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    AsciiBoard b(c.board);
    GroundDistances walk(b.state.cells.Shape());
    rules::Distances::ReckonGround(b.state, walk, b.hero);
    std::vector<int> bottom;
    for (int x = 0; x < int(c.bottom.size()); ++x) bottom.push_back(b.state.cells.At({x, 0}).groundDistance);
    EXPECT_EQ(bottom, c.bottom);
    // Without the hero nothing is reached.
    rules::Distances::ReckonGround(b.state, walk, std::nullopt);
    for (int x = 0; x < int(c.bottom.size()); ++x) EXPECT_EQ(b.state.cells.At({x, 0}).groundDistance, UNREACHED);
  }
}

}  // namespace
