// A monster's whole move on the board: the step it takes, the bites of a rat's cycle, and the
// sleep, stun and cooldown bookkeeping. (Its choice of step is tested over plain states in
// tests/rules/MonsterMovesTest.cpp.)
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "EnemyMoveFixture.h"
#include "effects/SimpleAnimator.h"

// Each test begins with the hero already on (9, 12), placed there by the fixture's SetUp, so the
// distances below are counted from that cell.
class EnemyMoveTest : public EnemyMoveFixture {};

// From (10, 13) both (9, 13) and (10, 12) lead to one step from the hero. His last step, (0, 1),
// would take him from (9, 12) into (9, 13), and that breaks the tie. Walking uses up the move, so
// no bite follows.
TEST_F(EnemyMoveTest, OfTwoEquallyGoodApproachCellsTheMonsterTakesTheOneTheHeroWouldEnter) {
  Actor* rat = SpawnAt({10, 13}, ActorType::Rat, EnemyState::Following);
  rat->DoEnemyMove();
  EXPECT_EQ(PointOf(rat), (HexPoint{9, 13}));
  EXPECT_FALSE(Saw("sound Bite"));
}

// A rat boxed in next to the hero cannot run, so every move of its cycle shows in the bites.
TEST_F(EnemyMoveTest, ARatThatBitRestsThreeMovesAndBitesOnTheFourth) {
  FloodAllBut({heroAt, {10, 12}});
  Actor* rat = SpawnAt({10, 12}, ActorType::Rat, EnemyState::Following);
  struct Expect {
    int damage;
    EnemyState startedIn;
    EnemyState endsIn;
    int counter;
  };
  // The bite sets the counter to 3 and each resting move takes one off. The move that reaches 0
  // turns the rat back to Following but does not bite, so the bites fall on moves 1 and 5.
  const std::vector<Expect> moves = {
      {1, EnemyState::Following, EnemyState::OnCooldown, 3},  {0, EnemyState::OnCooldown, EnemyState::OnCooldown, 2},
      {0, EnemyState::OnCooldown, EnemyState::OnCooldown, 1}, {0, EnemyState::OnCooldown, EnemyState::Following, 0},
      {1, EnemyState::Following, EnemyState::OnCooldown, 3},
  };
  for (size_t i = 0; i < moves.size(); ++i) {
    SCOPED_TRACE("move " + std::to_string(i + 1));
    // The event list grows over the whole loop, so only the difference tells what this one move
    // did.
    int before = Count("damage 1");
    rat->DoEnemyMove();
    EXPECT_EQ(Count("damage 1") - before, moves[i].damage);
    EXPECT_EQ(rat->State().startOfTurnState, moves[i].startedIn);
    EXPECT_EQ(rat->State().enemyState, moves[i].endsIn);
    EXPECT_EQ(rat->State().cooldownCounter, moves[i].counter);
    EXPECT_EQ(PointOf(rat), (HexPoint{10, 12}));
  }
}

TEST_F(EnemyMoveTest, ARestingRatRunsTwoMovesThenComesBack) {
  Actor* rat = SpawnAt({10, 12}, ActorType::Rat, EnemyState::Following);
  rat->DoEnemyMove();
  ASSERT_EQ(rat->State().enemyState, EnemyState::OnCooldown);
  std::vector<int> distances;
  // The counter goes 2, 1, 0 over these moves. The rat runs out to 2 and 3 while it is above 0,
  // and turns back on the move that brings it to 0.
  for (int i = 0; i < 3; ++i) {
    rat->DoEnemyMove();
    distances.push_back(rat->AirDistanceFromWelko());
  }
  EXPECT_EQ(distances, (std::vector<int>{2, 3, 2}));
  EXPECT_EQ(Count("damage 1"), 1);
}

TEST_F(EnemyMoveTest, AMonsterWhoseNeighboursAllBurnHasNoMove) {
  Actor* rat = SpawnAt({12, 12}, ActorType::Rat, EnemyState::Following);
  for (Cell* n : board->GetAdjacent(At(12, 12))) n->AddEffect(EffectType::Fire);
  rat->DoEnemyMove();
  EXPECT_EQ(PointOf(rat), (HexPoint{12, 12}));
}

TEST_F(EnemyMoveTest, ASleeperWakesAtThreeAndDoesNothingElseThatMove) {
  struct Case {
    ActorType type;
    HexPoint at;
    EnemyState after;
    int counter;
  };
  // With the hero on (9, 12), x = 13 is four steps away and x = 12 is three. The rat wakes ready
  // to follow, while Foxy and Lich wake into a cooldown of 2.
  const std::vector<Case> cases = {
      {ActorType::Rat, {13, 12}, EnemyState::Sleeping, 0},   {ActorType::Rat, {12, 12}, EnemyState::Following, 0},
      {ActorType::Foxy, {12, 12}, EnemyState::OnCooldown, 2}, {ActorType::Lich, {12, 12}, EnemyState::OnCooldown, 2},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(ActorTypeName(k.type) + " at distance " +
                 std::to_string(HexPoint::Distance(k.at, heroAt)));
    Actor* a = Spawn(k.at.x, k.at.y, k.type);
    ASSERT_EQ(a->State().enemyState, EnemyState::Sleeping);
    a->DoEnemyMove();
    EXPECT_EQ(a->State().enemyState, k.after);
    EXPECT_EQ(a->State().cooldownCounter, k.counter);
    EXPECT_EQ(PointOf(a), k.at);
    // The later cases share one cell, so each actor must be gone before the next is placed.
    At(k.at.x, k.at.y)->DestroyActor(a, DeathAnimation::None, HexPoint::Zero(), false);
  }
  EXPECT_EQ(Count("damage 1"), 0);
}

TEST_F(EnemyMoveTest, AStunnedMonsterLosesExactlyOneMoveAndItsCooldownWaits) {
  Actor* rat = SpawnAt({12, 12}, ActorType::Rat, EnemyState::Following);
  rat->State().cooldownCounter = 2;
  rat->SetEnemyState(EnemyState::OnCooldown);
  rat->SetStunned();
  ASSERT_TRUE(rat->stunnedAnim);

  rat->DoEnemyMove();
  EXPECT_FALSE(rat->State().stunned);
  EXPECT_FALSE(rat->stunnedAnim);
  EXPECT_EQ(rat->State().cooldownCounter, 2);
  EXPECT_EQ(PointOf(rat), (HexPoint{12, 12}));

  // The first move only cleared the stun. This one takes the counter from 2 to 1 and runs from
  // distance 3 to 4.
  rat->DoEnemyMove();
  EXPECT_EQ(rat->State().cooldownCounter, 1);
  EXPECT_EQ(rat->AirDistanceFromWelko(), 4);
}

TEST_F(EnemyMoveTest, AFrozenFlyerDoesNotMove) {
  // (11, 12) is the one neighbour of (12, 12) that is nearer to the hero, and it is water.
  At(11, 12)->SetTerrainType(TerrainType::Water);
  Actor* bat = SpawnAt({12, 12}, ActorType::Bat, EnemyState::Following);
  bat->AddStatus(StatusType::Frozen, 3);
  bat->DoEnemyMove();
  EXPECT_EQ(PointOf(bat), (HexPoint{12, 12}));
}
