/*
 * Tests two timers driven by engine frames of 1/60 s: a cooldown that can be paused, reset and
 * reused, and a Temporary that removes its object when its time is up. Callbacks only count or
 * record, so each test steps a known number of frames and then checks what fired. Frame counts are
 * often one more than the exact duration, to leave room for rounding.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EngineFixture.h"
#include "foundation/Cooldown.h"
#include "foundation/Helpers.h"
#include "foundation/Temporary.h"
#include "platform/Object.h"

namespace {

class CooldownTest : public EngineFixture {
 protected:
  Cooldown* Make(float duration, bool start) {
    // The callbacks can be attached after a started cooldown is made, because time passes only
    // when frames are stepped.
    Cooldown* c = Helpers::MakeCooldown(duration, owner, start);
    c->timerEndCallback = [this] { ++ends; };
    c->tickCallback = [this] { ++ticks; };
    return c;
  }
  // Created while the fixture is constructed, after its base class and before SetUp.
  Object* owner = Object::Create("owner");
  int ends = 0;
  int ticks = 0;
};

TEST_F(CooldownTest, MadeUnderItsOwnerWithItsDuration) {
  Cooldown* c = Make(0.7f, true);
  EXPECT_EQ(c->object()->name, "Cooldown");
  EXPECT_EQ(c->object()->parent(), owner);
  EXPECT_FLOAT_EQ(c->GetTimespan(), 0.7f);
  EXPECT_FLOAT_EQ(c->GetRemaining(), 0.7f);
  EXPECT_FALSE(c->paused);
  EXPECT_EQ(LoggedCount("use Helpers.Makecooldown to make a cooldown", LogLevel::Error), 0);
}

// Skipping the helper logs an error and leaves the timer paused.
TEST_F(CooldownTest, BuiltDirectlyItComplainsAndStaysPaused) {
  auto* c = Object::Create("direct")->AddComponent<Cooldown>();
  EXPECT_EQ(LoggedCount("use Helpers.Makecooldown to make a cooldown", LogLevel::Error), 1);
  EXPECT_TRUE(c->paused);
}

TEST_F(CooldownTest, NotStartedDoesNothingUntilPlay) {
  Cooldown* c = Make(0.2f, false);
  // Half a second, well past the 0.2 s duration, must not use up any of it.
  Frames(30);
  EXPECT_FLOAT_EQ(c->GetRemaining(), 0.2f);
  EXPECT_EQ(ends, 0);
  c->Play();
  Frames(13);
  EXPECT_EQ(ends, 1);
  EXPECT_TRUE(c->IsReady());
}

// Time left stays at or below zero and the timer isn't paused, yet later frames don't fire the end
// again.
TEST_F(CooldownTest, EndActionRunsOnceEvenThoughNotPaused) {
  Cooldown* c = Make(0.1f, true);
  Frames(60);
  EXPECT_EQ(ends, 1);
  EXPECT_FALSE(c->paused);
  EXPECT_LE(c->GetRemaining(), 0.f);
}

TEST_F(CooldownTest, EndActionThatResetsMakesABeat) {
  Cooldown* c = Make(0.3f, true);
  c->timerEndCallback = [this, c] {
    ++ends;
    // Resetting inside the end callback arms the timer again, which makes it fire repeatedly.
    c->Reset();
  };
  Frames(60);  // one second: ends at 0.3, 0.6 and 0.9
  EXPECT_EQ(ends, 3);
}

TEST_F(CooldownTest, ResetWithNonPositiveDurationKeepsTheOldOne) {
  Cooldown* c = Make(0.7f, true);
  Frames(20);
  // The timer still restarts in full; only the invalid duration is ignored. A positive value, as
  // below, replaces the duration as well.
  c->Reset(-1);
  EXPECT_FLOAT_EQ(c->GetTimespan(), 0.7f);
  EXPECT_FLOAT_EQ(c->GetRemaining(), 0.7f);
  c->Reset(2);
  EXPECT_FLOAT_EQ(c->GetTimespan(), 2.f);
  EXPECT_FLOAT_EQ(c->GetRemaining(), 2.f);
}

TEST_F(CooldownTest, PreFinishedStartIsReadyWithoutTheEndAction) {
  Cooldown* c = Make(0.5f, true);
  // The timer begins already finished, so no moment of running out occurs and the end callback
  // stays silent. The new duration is still stored, and the later Reset runs all 2 s of it.
  c->StartCooldown(2, true, false);
  EXPECT_TRUE(c->IsReady());
  EXPECT_FLOAT_EQ(c->GetTimespan(), 2.f);
  Frames(30);
  EXPECT_EQ(ends, 0);
  c->Reset();
  Frames(121);
  EXPECT_EQ(ends, 1);
}

TEST_F(CooldownTest, PausedKeepsItsRemainingTime) {
  Cooldown* c = Make(1.f, true);
  Frames(30);
  c->Pause();
  float left = c->GetRemaining();
  EXPECT_NEAR(left, 0.5f, 1e-4);
  Frames(60);
  EXPECT_FLOAT_EQ(c->GetRemaining(), left);
  c->Play();
  // Pausing left about 0.5 s, or 30 frames: after 29 it is still running and two more take it past
  // the end.
  Frames(29);
  EXPECT_EQ(ends, 0);
  Frames(2);
  EXPECT_EQ(ends, 1);
}

TEST_F(CooldownTest, FrozenWhileShouldTimerRunSaysNo) {
  Cooldown* c = Make(0.5f, true);
  bool run = false;
  // Captured by reference, so changing run below takes effect without setting the callback again.
  c->shouldTimerRun = [&] { return run; };
  Frames(60);
  EXPECT_FLOAT_EQ(c->GetRemaining(), 0.5f);
  run = true;
  Frames(31);
  EXPECT_EQ(ends, 1);
}

// The whole seconds left go 2, 1, 0 and then below zero, with one tick for each, so 2.5 s give
// four ticks. GetIntRemaining rounds up instead, showing 3 while 2.48 is left.
TEST_F(CooldownTest, TicksOnTheFirstFrameAndAtEveryWholeSecond) {
  Cooldown* c = Make(2.5f, true);
  Frames(1);
  EXPECT_EQ(ticks, 1);  // 2.48 left: floor 2
  EXPECT_EQ(c->GetIntRemaining(), 3);
  Frames(30);  // passes 2.0
  EXPECT_EQ(ticks, 2);
  Frames(60);  // passes 1.0
  EXPECT_EQ(ticks, 3);
  Frames(60);  // passes 0: the last tick, with the end
  EXPECT_EQ(ticks, 4);
  EXPECT_EQ(ends, 1);
  Frames(60);
  EXPECT_EQ(ticks, 4);
}

class TemporaryTest : public EngineFixture {
 protected:
  // A last call that plays NAME (recorded here).
  std::function<void()> Plays(const std::string& name) {
    // The name is copied into the callback, but watched is read when it runs, which tells whether
    // the object still existed at that moment.
    return [this, name] {
      played.push_back(name);
      objectAliveWhenPlayed = bool(watched);
    };
  }
  std::vector<std::string> played;
  Ref<Object> watched;
  bool objectAliveWhenPlayed = false;
};

TEST_F(TemporaryTest, ItsLastCallRunsInTheFrameItsObjectGoes) {
  Object* o = Object::Create("spark");
  watched = o;
  auto* t = o->AddComponent<Temporary>();
  t->mLifespan = 0.3f;
  t->onExpired = Plays("chime");
  // One frame short of the 0.3 s lifespan.
  Frames(17);  // 0.283 s
  EXPECT_TRUE(played.empty());
  EXPECT_TRUE(watched);
  Frames(1);  // 0.3 s
  EXPECT_EQ(played, std::vector<std::string>{"chime"});
  EXPECT_TRUE(objectAliveWhenPlayed);  // played during the frame...
  EXPECT_FALSE(watched);               // ...whose end took the object away
  Frames(5);
  EXPECT_EQ(played.size(), 1u);
}

// An unset onExpired is simply skipped; ten frames are about 0.167 s, past the lifespan of 0.1 s.
TEST_F(TemporaryTest, WithoutALastCallItJustGoes) {
  Ref<Object> o = Object::Create("quiet");
  o->AddComponent<Temporary>()->mLifespan = 0.1f;
  Frames(10);
  EXPECT_FALSE(o);
  EXPECT_TRUE(played.empty());
}

}  // namespace
