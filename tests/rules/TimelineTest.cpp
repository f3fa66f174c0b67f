// The rules' pending steps: when each is due and in what order the steps of one frame go.
#include "rules/Timeline.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

rules::RuleClock At(uint64_t frame) { return {double(frame) / 60, double(frame) / 60, frame}; }

// The frame in which each entry first comes due, stepping at 1/60 s from frame `from`.
std::vector<uint64_t> FirstDue(const rules::Timeline& t, uint64_t from) {
  std::vector<uint64_t> frames(t.Size(), 0);
  for (uint64_t f = from; f < from + 200; ++f) {
    std::vector<rules::EntryId> due = t.Due(At(f));
    for (size_t i = 0; i < t.Entries().size(); ++i)
      for (rules::EntryId id : due)
        if (id == t.Entries()[i].id && frames[i] == 0) frames[i] = f;
  }
  return frames;
}

TEST(TimelineTest, AStepIsDueInTheFirstFrameThatReachesItsEndAndNeverInItsOwn) {
  struct Case {
    double seconds;
    uint64_t frame;  // set in frame 10
  } cases[] = {
      {0, 11},      // a wait of nothing waits one frame
      {-1, 11},     // nor does a negative one run at once
      {0.1, 16},    // six frames of 1/60 fall a hair short of 0.1, and count as reaching it
      {0.2, 22},
      {0.3, 28},
      {0.45, 37},
      {0.49, 40},   // the snowball's freeze comes a frame before the rock's 0.5 s hit
      {0.5, 40},    // (which lands at the same frame in start order: see below)
      {1.0, 70},
  };
  for (const Case& c : cases) {
    rules::Timeline t;
    t.Add(At(10), rules::Lane::Wait, c.seconds, rules::Owner::OfBoard(), rules::ShowEnd{});
    EXPECT_EQ(FirstDue(t, 10)[0], c.frame) << c.seconds << " s";
  }
}

TEST(TimelineTest, StepsDueInOneFrameGoInTheOrderTheyWereSet) {
  rules::Timeline t;
  // Set first, due last; due first, set last: both come in frame 40 and go in the order set.
  const rules::EntryId rock = t.Add(At(10), rules::Lane::Wait, 0.5, rules::Owner::OfCell({3, 4}), rules::RockHit{});
  const rules::EntryId freeze = t.Add(At(10), rules::Lane::Wait, 0.49, rules::Owner::OfTurn(), rules::SnowballFreeze{});
  EXPECT_TRUE(t.Due(At(39)).empty());
  EXPECT_EQ(t.Due(At(40)), (std::vector<rules::EntryId>{rock, freeze}));

  // A step of real time keeps to its own clock: the game's stands still in a pause.
  rules::Timeline real;
  real.Add(At(10), rules::Lane::RealWait, 1.0, rules::Owner::OfTurn(), rules::BarrierCheck{});
  rules::RuleClock paused = At(70);
  paused.time = At(10).time;
  EXPECT_EQ(real.Due(paused).size(), 1u);
  real.Add(At(10), rules::Lane::Wait, 1.0, rules::Owner::OfTurn(), rules::ShowEnd{});
  EXPECT_EQ(real.Due(paused).size(), 1u);
}

TEST(TimelineTest, EachBeatFiresOnceInTheFrameItsPlaceFallsIn) {
  // A turn of two near monsters and a far one: 0.001 s in, 0.15 s beats, 0.0001 s, 0.001 s out.
  rules::Timeline t;
  float at = 0.001f;
  std::vector<float> places;
  for (float beat : {0.15f, 0.15f, 0.0001f}) {
    at += beat;
    places.push_back(at);
    t.AddBeat(At(0), at, rules::Owner::OfTurn(), rules::MonsterMove{int(places.size())});
  }
  at += 0.001f;
  t.AddBeat(At(0), at, rules::Owner::OfTurn(), rules::TurnOver{});
  // Waits are not beats, and no beat is a wait.
  t.Add(At(0), rules::Lane::Wait, 0, rules::Owner::OfTurn(), rules::ShowEnd{});
  EXPECT_EQ(t.Due(At(5)).size(), 1u);

  std::vector<std::pair<int, rules::EntryId>> fired;  // frame, beat
  float cursor = 0;
  for (int frame = 1; frame <= 30 && cursor < at; ++frame) {
    const float next = TimingMath::StepCursor(cursor, 1.f / 60, at);
    for (rules::EntryId id : t.BeatsFiring(cursor, next)) fired.emplace_back(frame, id);
    cursor = next;
  }
  // 0.151 s falls in frame 10; the third monster and the turn's end come in the same frame as the
  // second, in order; the end snaps onto the last position, so it fires too.
  ASSERT_EQ(fired.size(), 4u);
  EXPECT_EQ(fired[0].first, 10);
  EXPECT_EQ(fired[1].first, 19);
  EXPECT_EQ(fired[2].first, 19);
  EXPECT_EQ(fired[3].first, 19);
  for (size_t i = 0; i < fired.size(); ++i) EXPECT_EQ(fired[i].second, t.Entries()[i].id);

  t.DropLane(rules::Lane::Beat);
  EXPECT_EQ(t.Size(), 1u);
}

TEST(TimelineTest, TakenOrDroppedWithItsOwnerAStepIsGone) {
  rules::Timeline t;
  const rules::Owner cell = rules::Owner::OfCell({2, 5});
  const rules::EntryId kill = t.Add(At(0), rules::Lane::Wait, 0.2, cell, rules::CookKill{{2, 5}, 7});
  const rules::EntryId blast = t.Add(At(0), rules::Lane::Wait, 0.2, cell, rules::CookBlast{{2, 5}, true});
  const rules::EntryId other = t.Add(At(0), rules::Lane::Wait, 0.2, rules::Owner::OfCell({2, 6}), rules::FireWalk{});
  const rules::EntryId bat = t.Add(At(0), rules::Lane::Wait, 0.3, rules::Owner::OfActor(7), rules::BatStep{7});

  std::optional<rules::Entry> taken = t.Take(kill);
  ASSERT_TRUE(taken);
  EXPECT_EQ(std::get<rules::CookKill>(taken->step).actor, 7);
  EXPECT_FALSE(t.Take(kill));

  t.DropOwner(rules::Owner::OfActor(7));
  t.DropOwner(cell);
  EXPECT_FALSE(t.Find(blast));
  EXPECT_FALSE(t.Find(bat));
  EXPECT_TRUE(t.Find(other));
  EXPECT_EQ(t.Size(), 1u);

  // A copy of the match holds the same steps and goes on on its own.
  rules::Timeline copy = t;
  copy.Remove(other);
  EXPECT_TRUE(copy.Empty());
  EXPECT_TRUE(t.Find(other));
}

}  // namespace
