// Each monster kind's rule: when it attacks, how, and where it goes otherwise.
#include <gtest/gtest.h>

#include <vector>

#include "EnemyMoveFixture.h"

// Replaces the two calls that would move actors by force with recorders: a push lands in pushes
// and a bounce in events, and nobody moves. The tests therefore check what a monster asks for, and
// the hero is still in his cell after a bump. He stands one step in direction {-1, 0} from {10,
// 12}, so {11, 12} is 2 away in line and {13, 12} is 4 away.
class BehaviourTest : public EnemyMoveFixture {
 protected:
  void SetUp() override {
    // Runs first, so that the recorders below replace whatever push and startBounce it may have
    // set.
    EnemyMoveFixture::SetUp();
    auto& s = deps;
    s.push = [this](Cell& c, HexPoint dir, const PushRequest& request) {
      pushes.push_back({c.point, dir, request.pushesHeavies});
    };
    s.startBounce = [this](Actor& a, Cell*, HexPoint dir, float, int cells) {
      events.push_back(ActorTypeName(a.type) + " bounces " + std::to_string(cells));
      (void)dir;
    };
  }
  // A monster awake in the given state (four kinds wake resting whatever they are told).
  Actor* Awake(HexPoint p, ActorType type, EnemyState state, int counter = 0) {
    // The state is set again afterwards because a foxy or a lich, say, answers Following with a
    // rest; the counter comes last, since going to rest fills it in.
    Actor* a = SpawnAt(p, type, EnemyState::Following);
    if (a->State().enemyState != state) a->SetEnemyState(state);
    a->State().cooldownCounter = counter;
    return a;
  }
  struct PushCall {
    HexPoint cell;
    HexPoint dir;
    bool heavies;
  };
  std::vector<PushCall> pushes;
};

TEST_F(BehaviourTest, AFoxyThrowsOnlyInLineAtDistanceTwo) {
  struct Case {
    const char* what;
    HexPoint at;
    EnemyState state;
    bool throws;
    // Read right after the move, before any engine time has passed.
    int distanceAfter;
  };
  const std::vector<Case> cases = {
      {"in line at 2", {11, 12}, EnemyState::Following, true, 2},
      {"at 2 out of line she waits", {10, 13}, EnemyState::Following, false, 2},
      {"in line at 2 but resting: no throw, no step", {11, 12}, EnemyState::OnCooldown, false, 2},
      {"at 1 she backs off to 2", {10, 12}, EnemyState::Following, false, 2},
      {"at 4 she closes in", {13, 12}, EnemyState::Following, false, 3},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    events.clear();
    Actor* foxy = Awake(k.at, ActorType::Foxy, k.state, k.state == EnemyState::OnCooldown ? 3 : 0);
    foxy->DoEnemyMove();
    EXPECT_EQ(Saw("sound Monster_Throw_Stone"), k.throws);
    EXPECT_EQ(foxy->AirDistanceFromWelko(), k.distanceAfter);
    // The damage of a throw is counted only after this, when the stone has had time to arrive.
    Step(0.6);
    EXPECT_EQ(Count("damage 1"), k.throws ? 1 : 0);
    // Holds for a move without a throw too: what was paused must be released.
    EXPECT_EQ(Count("pause"), Count("unpause"));
    if (k.throws) {
      EXPECT_EQ(foxy->State().enemyState, EnemyState::OnCooldown);
      ASSERT_EQ(pushes.size(), 1u);
      EXPECT_EQ(pushes.back().dir, (HexPoint{-1, 0}));
    }
    pushes.clear();
    // All cases run on the same board, so each foxy has to go before the next arrives.
    foxy->cell->DestroyActor(foxy, DeathAnimation::None, HexPoint::Zero(), false);
  }
}

TEST_F(BehaviourTest, ATricksterSwapsFromTwoAwayAndTheHeroTakesTheFireOfItsCell) {
  // The trickster will stand in this fire, so the swap itself is what puts the hero into it.
  At(11, 12)->AddEffect(EffectType::Fire);
  Actor* trickster = Awake({11, 12}, ActorType::Trickster, EnemyState::Following);
  trickster->DoEnemyMove();
  EXPECT_EQ(PointOf(hero), (HexPoint{11, 12}));
  EXPECT_EQ(PointOf(trickster), heroAt);
  EXPECT_TRUE(Saw("sound Laugh"));
  EXPECT_TRUE(Saw("sound Rocket"));
  EXPECT_EQ(trickster->State().enemyState, EnemyState::OnCooldown);
  // The fire goes off a moment later and holds the turn until it has.
  EXPECT_EQ(Count("pause"), 1);
  EXPECT_EQ(Count("damage 1"), 0);
  Step(0.4);
  EXPECT_EQ(Count("damage 1"), 1);
  EXPECT_EQ(Count("unpause"), 1);
  EXPECT_TRUE(hero->HasActiveStatus(StatusType::SmokeyFlavor));
}

TEST_F(BehaviourTest, ATroggleWarmingUpNextToTheHeroBitesAndChargesNextMove) {
  Actor* troggle = Awake({10, 12}, ActorType::Troggle, EnemyState::Following);
  troggle->DoEnemyMove();
  EXPECT_EQ(Count("damage 1"), 1);
  EXPECT_TRUE(Saw("sound Troggle"));
  EXPECT_EQ(troggle->State().enemyState, EnemyState::TroggleCharge);
  // Toward the hero, from {10, 12} to {9, 12}; the bite fixes the direction that the next move's
  // charge will follow.
  EXPECT_EQ(troggle->Kind<TroggleState>().chargeDir, (HexPoint{-1, 0}));
  EXPECT_EQ(PointOf(troggle), (HexPoint{10, 12}));

  events.clear();
  troggle->DoEnemyMove();
  // Two charge steps, each a push of its own cell toward the hero that moves heavies.
  ASSERT_EQ(pushes.size(), 2u);
  for (const PushCall& p : pushes) {
    // The same cell twice, as the recorded push does not move the troggle.
    EXPECT_EQ(p.cell, (HexPoint{10, 12}));
    EXPECT_EQ(p.dir, (HexPoint{-1, 0}));
    EXPECT_TRUE(p.heavies);
  }
  // Still next to him after the charge: the end-of-charge bite.
  EXPECT_EQ(Count("damage 1"), 1);
  EXPECT_TRUE(Saw("sound Rocket"));
  EXPECT_EQ(troggle->State().enemyState, EnemyState::OnCooldown);
  // Counter 0, so the very next move ends the rest.
  EXPECT_EQ(troggle->State().cooldownCounter, 0);

  // It rests through one move only.
  events.clear();
  troggle->DoEnemyMove();
  // The state the move began with; it explains why there is no bite although the troggle is
  // Following again by the end.
  EXPECT_EQ(troggle->State().startOfTurnState, EnemyState::OnCooldown);
  EXPECT_EQ(troggle->State().enemyState, EnemyState::Following);
  EXPECT_EQ(Count("damage 1"), 0);
}

TEST_F(BehaviourTest, AChargingTroggleKillsTheMonsterInFrontButNeverThePillar) {
  std::vector<std::string> killed;
  deps.destroyAndScore = [&](Actor& a) {
    // Noted before the actor is destroyed, since the reference may not outlive the next line.
    killed.push_back(ActorTypeName(a.type));
    a.cell->DestroyActor(&a, DeathAnimation::None, HexPoint::Zero(), false);
  };
  Actor* troggle = Awake({13, 12}, ActorType::Troggle, EnemyState::Following);
  // No warm-up bite has chosen a direction, so the test gives one.
  troggle->Kind<TroggleState>().chargeDir = {-1, 0};
  troggle->SetEnemyState(EnemyState::TroggleCharge);
  Spawn(12, 12, ActorType::Rat);
  troggle->DoEnemyMove();
  EXPECT_EQ(killed, (std::vector<std::string>{"Rat"}));
  EXPECT_TRUE(Saw("sound Attack"));

  killed.clear();
  Actor* other = Awake({13, 10}, ActorType::Troggle, EnemyState::Following);
  other->Kind<TroggleState>().chargeDir = {-1, 0};
  other->SetEnemyState(EnemyState::TroggleCharge);
  Spawn(12, 10, ActorType::Pillar);
  other->DoEnemyMove();
  EXPECT_TRUE(killed.empty());
}

TEST_F(BehaviourTest, LordVargasStepsAsideFromTheHeroAndLeavesACinderSquid) {
  Actor* vargas = Awake({10, 12}, ActorType::LordVargas, EnemyState::Following);
  vargas->DoEnemyMove();
  ASSERT_NE(PointOf(vargas), (HexPoint{10, 12}));
  EXPECT_FALSE(At(PointOf(vargas).x, PointOf(vargas).y)->HasEffectType(EffectType::Fire));
  Actor* squid = At(10, 12)->GetFirstActor();
  ASSERT_NE(squid, nullptr);
  EXPECT_EQ(squid->type, ActorType::CinderSquid);
  EXPECT_EQ(squid->State().enemyState, EnemyState::Sleeping);
  EXPECT_TRUE(Saw("sound bat_summon"));
  EXPECT_EQ(vargas->State().enemyState, EnemyState::OnCooldown);
  EXPECT_EQ(Count("damage 1"), 0);
}

TEST_F(BehaviourTest, LordVargasWithNoFreeNeighbourStaysAndSummonsNothing) {
  // With the burning cells refused and the last one taken by the hero, no neighbour is left to
  // step to.
  for (Cell* n : board->GetAdjacent(At(10, 12)))
    if (n->point != heroAt) n->AddEffect(EffectType::Fire);
  Actor* vargas = Awake({10, 12}, ActorType::LordVargas, EnemyState::Following);
  vargas->DoEnemyMove();
  EXPECT_EQ(PointOf(vargas), (HexPoint{10, 12}));
  EXPECT_FALSE(Saw("sound bat_summon"));
  // No step means no rest either, so he is still free to act on his next move.
  EXPECT_EQ(vargas->State().enemyState, EnemyState::Following);
}

TEST_F(BehaviourTest, ABatMakesTwoStepsAndBitesOnlyOnItsFirst) {
  struct Case {
    const char* what;
    HexPoint at;
    int distanceAfterFirst;
    // The second step comes later, during the 0.35 s of engine time: from 3 the bat is at 2 at
    // once and at 1 afterwards.
    int distanceAfterSecond;
    int damage;
  };
  const std::vector<Case> cases = {
      {"from 3: two steps, no bite", {12, 12}, 2, 1, 0},
      {"from 2: next to him on the first step, no bite on the second", {11, 12}, 1, 1, 0},
      {"from 1: a bite ends the move", {10, 12}, 1, 1, 1},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    events.clear();
    Actor* bat = Awake(k.at, ActorType::Bat, EnemyState::Following);
    bat->DoEnemyMove();
    EXPECT_EQ(bat->AirDistanceFromWelko(), k.distanceAfterFirst);
    // The turn is held between the steps; even the move that ends in a bite pauses once and
    // releases once.
    EXPECT_EQ(Count("pause"), 1);
    Step(0.35);
    EXPECT_EQ(bat->AirDistanceFromWelko(), k.distanceAfterSecond);
    EXPECT_EQ(Count("unpause"), 1);
    EXPECT_EQ(Count("damage 1"), k.damage);
    if (k.damage) {
      EXPECT_EQ(bat->State().cooldownCounter, 2);
    }
    bat->cell->DestroyActor(bat, DeathAnimation::None, HexPoint::Zero(), false);
  }
}

TEST_F(BehaviourTest, ABatGoneBeforeItsSecondStepStillReleasesTheTurn) {
  Actor* bat = Awake({12, 12}, ActorType::Bat, EnemyState::Following);
  bat->DoEnemyMove();
  // Removed while its second step is still waiting; the release must not depend on the bat, or the
  // monsters' turn would stay held.
  bat->cell->DestroyActor(bat, DeathAnimation::None, HexPoint::Zero(), false);
  Step(0.35);
  EXPECT_EQ(Count("pause"), 1);
  EXPECT_EQ(Count("unpause"), 1);
}

TEST_F(BehaviourTest, ALichHurtsAndFreezesFromTwoAwayAndNeverClosesInNearerThanTwo) {
  Actor* lich = Awake({11, 12}, ActorType::Lich, EnemyState::Following);
  lich->DoEnemyMove();
  EXPECT_TRUE(Saw("sound LichSap"));
  EXPECT_EQ(Count("damage 1"), 1);
  ASSERT_TRUE(hero->HasActiveStatus(StatusType::Frozen));
  EXPECT_EQ(hero->State().activeStatuses.front().turnsRemaining, 2);
  EXPECT_EQ(lich->State().enemyState, EnemyState::OnCooldown);

  // Now resting, it stays at exactly 2, while the other lich below, also resting, walks from 4 to
  // 3: a rest does not stop the approach.
  lich->DoEnemyMove();
  EXPECT_EQ(lich->AirDistanceFromWelko(), 2);
  Actor* far = Awake({13, 12}, ActorType::Lich, EnemyState::OnCooldown, 3);
  far->DoEnemyMove();
  EXPECT_EQ(far->AirDistanceFromWelko(), 3);
}

TEST_F(BehaviourTest, AWaterSquidSwimsAlongTheShoreAndBitesWhenTheHeroIsNext) {
  // Leaves three cells of land, which makes the water around them the shore the squid may use.
  FloodAllBut({heroAt, {10, 12}, {11, 10}});
  Actor* squid = Awake({12, 12}, ActorType::WaterSquid, EnemyState::Following);
  for (int i = 0; i < 4; ++i) {
    squid->DoEnemyMove();
    Cell* at = squid->cell.Get();
    EXPECT_EQ(at->State().terrain, TerrainType::Water);
    EXPECT_TRUE(at->HasAdjacentGround());
  }
  EXPECT_LE(squid->AirDistanceFromWelko(), 2);

  // Out of reach of any shore it stays put.
  Actor* lost = Awake({16, 16}, ActorType::WaterSquid, EnemyState::Following);
  lost->DoEnemyMove();
  EXPECT_EQ(PointOf(lost), (HexPoint{16, 16}));

  Actor* biter = Awake({8, 12}, ActorType::WaterSquid, EnemyState::Following);
  biter->DoEnemyMove();
  EXPECT_TRUE(Saw("sound squidattack"));
  // At least one: the first squid may have bitten as well during its four moves, and its events
  // are still in the list.
  EXPECT_GE(Count("damage 1"), 1);
  EXPECT_EQ(biter->State().enemyState, EnemyState::OnCooldown);
  EXPECT_EQ(biter->State().cooldownCounter, 1);
}

TEST_F(BehaviourTest, ACurseKidNextToTheHeroBitesEveryMove) {
  Actor* kid = Awake({10, 12}, ActorType::CurseKid, EnemyState::Following);
  // Three moves give three bites because it does not rest after one; a rat would go on cooldown
  // after the first.
  for (int i = 0; i < 3; ++i) kid->DoEnemyMove();
  EXPECT_EQ(Count("damage 1"), 3);
  EXPECT_EQ(kid->State().enemyState, EnemyState::Following);
}

TEST_F(BehaviourTest, ASlimeBumpsTheHeroAwayAndABruteBouncesHimOnlyWhenTheyBeganFollowing) {
  Actor* slime = Awake({10, 12}, ActorType::Slime, EnemyState::Following);
  slime->DoEnemyMove();
  EXPECT_TRUE(Saw("sound Bump"));
  ASSERT_EQ(pushes.size(), 1u);
  // The hero's cell is pushed, not the attacker's own as in a troggle's charge, and heavies are
  // left alone.
  EXPECT_EQ(pushes[0].cell, heroAt);
  EXPECT_EQ(pushes[0].dir, (HexPoint{-1, 0}));
  EXPECT_FALSE(pushes[0].heavies);
  EXPECT_EQ(slime->State().enemyState, EnemyState::OnCooldown);
  // Resting now, so no second push is added.
  slime->DoEnemyMove();
  EXPECT_EQ(pushes.size(), 1u);

  // Also next to the hero, but resting, so being near is not enough. The bounce comes only once
  // the brute begins its move as Following.
  Actor* brute = Awake({9, 13}, ActorType::Brute, EnemyState::OnCooldown, 2);
  brute->DoEnemyMove();
  EXPECT_FALSE(Saw("Welko bounces 2"));
  brute->SetEnemyState(EnemyState::Following);
  brute->DoEnemyMove();
  EXPECT_TRUE(Saw("sound brutebump"));
  EXPECT_TRUE(Saw("Welko bounces 2"));
  EXPECT_EQ(Count("damage 1"), 0);
}

TEST_F(BehaviourTest, ACinderSquidsBiteLeavesTheHeroSmoking) {
  Actor* squid = Awake({10, 12}, ActorType::CinderSquid, EnemyState::Following);
  squid->DoEnemyMove();
  EXPECT_TRUE(Saw("sound squidattack"));
  EXPECT_EQ(Count("damage 1"), 1);
  EXPECT_TRUE(hero->HasActiveStatus(StatusType::SmokeyFlavor));
  // Resting, it does not bite.
  squid->DoEnemyMove();
  EXPECT_EQ(Count("damage 1"), 1);
}
