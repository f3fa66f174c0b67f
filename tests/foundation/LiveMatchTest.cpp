// The live match: a new one starts its score and turn afresh, while the rules' generator, the
// bags and the actors' numbering go on from the last, as they do from one match of a run to the
// next.
#include "foundation/LiveMatch.h"

#include <gtest/gtest.h>

#include "foundation/Helpers.h"
#include "platform/Session.h"

TEST(LiveMatchTest, ANewMatchKeepsTheRunsDrawsAndBags) {
  Session session;
  rules::MatchState& live = LiveMatch::State();
  Helpers::rng.seed(4);
  for (int i = 0; i < 3; ++i) Helpers::rng();
  live.spellBags.basic = {PowerType::Jump};
  live.monsterBags.setupActorsToSpawn = {ActorType::Rat, ActorType::Rat};
  live.score.score = 30;
  live.score.won = true;
  live.turn.phase = TurnPhase::EnemyTurn;
  live.turn.enemy.paused = 2;
  live.nextActorId = 40;
  live.spells.aimStep = 2;
  RulesGenerator expected = live.rng;

  LiveMatch::Begin();
  const rules::MatchState& next = LiveMatch::State();
  EXPECT_EQ(next.rng.Seed(), 4u);
  EXPECT_EQ(next.rng.Draws(), 3u);
  EXPECT_EQ(Helpers::rng(), expected());
  EXPECT_EQ(next.spellBags.basic, std::vector<PowerType>{PowerType::Jump});
  EXPECT_EQ(next.monsterBags.setupActorsToSpawn.size(), 2u);
  EXPECT_EQ(next.nextActorId, 40);
  EXPECT_EQ(next.score.score, 0);
  EXPECT_FALSE(next.score.won);
  EXPECT_EQ(next.turn.phase, TurnPhase::None);
  EXPECT_EQ(next.turn.enemy.paused, 0);
  EXPECT_EQ(next.spells.aimStep, 0);
}

// A fresh Session is a full reset: the generator starts from the same seed in every one.
TEST(LiveMatchTest, EverySessionStartsTheGeneratorAlike) {
  uint32_t first = 0;
  {
    Session session;
    first = Helpers::rng();
    EXPECT_EQ(Helpers::rng.Seed(), 12345u);
  }
  Session session;
  EXPECT_EQ(Helpers::rng.Draws(), 0u);
  EXPECT_EQ(Helpers::rng(), first);
}
