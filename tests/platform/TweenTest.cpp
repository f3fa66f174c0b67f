/*
 * Drives tweens and sequences through an engine stepped at a fixed 1/60 s a frame, then reads the
 * transforms, callback logs and active flags they leave behind. Expected values follow from frame
 * counts: 15 frames are 0.25 s, 30 are 0.5 s. The Tweens calls name no engine, yet what they
 * create advances with the fixture's engine, so each case builds its objects and tweens first and
 * steps afterwards. Several cases run a few frames past a tween's end, which also shows that the
 * end value holds and callbacks do not repeat.
 */
#include <gtest/gtest.h>

#include "platform/Engine.h"
#include "platform/Session.h"
#include "platform/Object.h"
#include "platform/Tween.h"

namespace {
class TweenTest : public ::testing::Test {
 protected:
  void Step(int n = 1) {
    for (int i = 0; i < n; ++i) engine.Step(1.0 / 60);
  }
  // Declared before the engine because members are built in this order and destroyed in reverse:
  // an Engine needs a live Session when it is constructed.
  Session session;
  Engine engine;
};
}  // namespace

TEST(Easing, EveryCurveStartsAtZeroAndEndsAtOne) {
  // Walks the enum by value, so a curve is covered when its enumerator lies between Linear and
  // InOutBounce.
  for (int e = int(Ease::Linear); e <= int(Ease::InOutBounce); ++e) {
    SCOPED_TRACE(EaseName(Ease(e)));
    EXPECT_NEAR(EaseValue(Ease(e), 0), 0, 1e-5);
    EXPECT_NEAR(EaseValue(Ease(e), 1), 1, 1e-5);
  }
  // InQuad at the midpoint is 0.5 * 0.5 = 0.25, and OutQuad mirrors it: 1 - 0.25 = 0.75.
  EXPECT_NEAR(EaseValue(Ease::InQuad, 0.5f), 0.25f, 1e-6);
  EXPECT_NEAR(EaseValue(Ease::OutQuad, 0.5f), 0.75f, 1e-6);
  EXPECT_LT(EaseValue(Ease::InBack, 0.2f), 0);  // overshoots backwards first
}

TEST_F(TweenTest, MoveReachesItsEndAndCompletesOnce) {
  Object* o = Object::Create("o");
  int completed = 0;
  auto t = Tweens::MoveLocal(o->transform, {6, 0, 0}, 0.5f);
  t->SetEase(Ease::Linear).OnComplete([&] { ++completed; });
  Step(15);
  EXPECT_NEAR(o->transform.localPosition.x, 3, 0.01);
  // 45 frames in all, 15 more than the move needs, so a second completion would show in the count.
  Step(30);
  EXPECT_FLOAT_EQ(o->transform.localPosition.x, 6);
  EXPECT_EQ(completed, 1);
  EXPECT_FALSE(t->IsActive());
}

TEST_F(TweenTest, DelayHoldsTheStartValueUntilItEnds) {
  Object* o = Object::Create("o");
  auto t = Tweens::MoveLocalX(o->transform, 10, 1);
  t->SetDelay(0.5f).SetEase(Ease::Linear);
  Step(20);
  o->transform.localPosition.x = 4;  // the start value is read when the delay is over
  // Frame 60 is 0.5 s past the delay: 4 + (10 - 4) * 0.5 = 7. A start value read at creation would
  // give 5 instead.
  Step(40);
  // Half of the one-second move has run since the delay ended.
  EXPECT_NEAR(o->transform.localPosition.x, 7, 0.05);
}

TEST_F(TweenTest, YoyoLoopsGoThereAndBack) {
  Object* o = Object::Create("o");
  auto t = Tweens::MoveLocalX(o->transform, 1, 0.5f);
  t->SetEase(Ease::Linear).SetLoops(2, LoopType::Yoyo);
  Step(30);
  EXPECT_NEAR(o->transform.localPosition.x, 1, 1e-4);
  // Frame 45 is halfway through the return pass, and frame 60 ends the second and last loop back
  // at 0.
  Step(15);
  EXPECT_NEAR(o->transform.localPosition.x, 0.5, 0.01);
  Step(15);
  EXPECT_NEAR(o->transform.localPosition.x, 0, 1e-4);
  EXPECT_FALSE(t->IsActive());
}

TEST_F(TweenTest, EndlessYoyoKeepsRunning) {
  Object* o = Object::Create("o");
  auto t = Tweens::Scale(o->transform, 2.f, 0.25f);
  t->SetLoops(-1, LoopType::Yoyo).SetEase(Ease::Linear);
  Step(60 * 3);
  EXPECT_TRUE(t->IsPlaying());
  EXPECT_NEAR(o->transform.localScale.x, 1, 0.02);  // 12 passes: back at the start
}

TEST_F(TweenTest, SequenceRunsItemsAndCallbacksInOrderAndPauses) {
  Object* o = Object::Create("o");
  std::vector<std::string> log;
  auto s = Tweens::NewSequence();
  s->AppendCallback([&] { log.push_back("start"); });
  s->Append(Tweens::MoveLocalX(o->transform, 1, 0.25f));
  s->AppendCallback([&] { log.push_back("moved"); });
  s->AppendInterval(0.25f);
  s->AppendCallback([&] { log.push_back("end"); });
  Step(10);
  EXPECT_EQ(log, (std::vector<std::string>{"start"}));
  s->Pause();
  Step(60);
  EXPECT_EQ(log, (std::vector<std::string>{"start"}));
  s->Play();
  // The 60 paused frames do not count: the sequence goes on from frame 10 to 16, just past the
  // move's end at 0.25 s (frame 15).
  Step(6);
  EXPECT_EQ(log, (std::vector<std::string>{"start", "moved"}));
  EXPECT_FLOAT_EQ(o->transform.localPosition.x, 1);
  Step(16);
  EXPECT_EQ(log, (std::vector<std::string>{"start", "moved", "end"}));
  EXPECT_FALSE(s->IsActive());
}

TEST_F(TweenTest, SequenceJoinRunsTogetherAndLaterItemsStartFromWhereEarlierOnesEnded) {
  Object* o = Object::Create("o");
  auto s = Tweens::NewSequence();
  s->Append(Tweens::MoveLocalX(o->transform, 2, 0.5f));
  // Join shares the start of the move before it, so the two take 0.5 s together and the total is
  // 0.5 + 0.5 = 1 s, not 1.5.
  s->Join(Tweens::Scale(o->transform, 3.f, 0.5f));
  s->Append(Tweens::MoveLocalX(o->transform, 0, 0.5f));
  EXPECT_FLOAT_EQ(s->Duration(), 1.f);
  Step(30);
  EXPECT_NEAR(o->transform.localPosition.x, 2, 1e-4);
  EXPECT_NEAR(o->transform.localScale.x, 3, 1e-4);
  Step(31);
  EXPECT_NEAR(o->transform.localPosition.x, 0, 1e-4);
}

TEST_F(TweenTest, KillByTargetStopsOnlyThatTargetsTweens) {
  Object* a = Object::Create("a");
  Object* b = Object::Create("b");
  bool killedCalled = false, completed = false;
  auto ta = Tweens::MoveLocalX(a->transform, 5, 1);
  ta->OnKill([&] { killedCalled = true; }).OnComplete([&] { completed = true; });
  auto tb = Tweens::MoveLocalX(b->transform, 5, 1);
  Step(5);
  // Tweens are matched by the address of the transform they move, and the return value is how many
  // were killed. A plain kill runs OnKill but not OnComplete, and leaves the object where it was.
  EXPECT_EQ(engine.tweens().KillTarget(&a->transform), 1);
  float stopped = a->transform.localPosition.x;
  Step(70);
  EXPECT_TRUE(killedCalled);
  EXPECT_FALSE(completed);
  EXPECT_FLOAT_EQ(a->transform.localPosition.x, stopped);
  EXPECT_FLOAT_EQ(b->transform.localPosition.x, 5);
  // Kill with complete jumps to the end and runs the completion.
  auto tc = Tweens::MoveLocalX(a->transform, -3, 1);
  bool cDone = false;
  tc->OnComplete([&] { cDone = true; });
  engine.tweens().KillTarget(&a->transform, true);
  EXPECT_TRUE(cDone);
  EXPECT_FLOAT_EQ(a->transform.localPosition.x, -3);
}

TEST_F(TweenTest, TweenDiesQuietlyWithItsObject) {
  Object* a = Object::Create("a");
  bool completed = false;
  auto t = Tweens::MoveLocalX(a->transform, 5, 0.2f);
  t->OnComplete([&] { completed = true; });
  Step(2);
  // Two frames into a 12-frame move, so the completion is still ahead when the object goes.
  Object::Destroy(a);
  Step(30);
  EXPECT_FALSE(completed);
  EXPECT_FALSE(t->IsActive());
}

TEST_F(TweenTest, PausedTweenPlaysForwardAndBackwards) {
  Object* o = Object::Create("o");
  auto t = Tweens::Scale(o->transform, 2.f, 0.3f);
  t->SetEase(Ease::Linear).SetAutoKill(false);
  t->Pause();
  Step(10);
  EXPECT_FLOAT_EQ(o->transform.localScale.x, 1);
  t->SetSpeed(4);
  t->PlayForward();
  Step(6);  // 0.1 s at 4x speed covers the whole tween
  EXPECT_NEAR(o->transform.localScale.x, 2, 1e-4);
  EXPECT_TRUE(t->IsActive());  // not killed: it may play back
  t->SetSpeed(1);
  t->PlayBackwards();
  // Nine frames back from the end are 0.15 s, half the tween, hence 1.5. The forward run must have
  // stopped at 0.3 s: counting back from the 0.4 s it was given would leave about 1.83.
  Step(9);
  EXPECT_NEAR(o->transform.localScale.x, 1.5, 0.02);
  Step(30);
  EXPECT_NEAR(o->transform.localScale.x, 1, 1e-4);
}

TEST_F(TweenTest, ShakeReturnsToItsStart) {
  Object* o = Object::Create("o");
  o->transform.localPosition = {3, 4, 0};
  Tweens::ShakePosition(o->transform, 0.5f, 1, 15, 90);
  Step(10);
  EXPECT_NE(o->transform.localPosition, (Vec3{3, 4, 0}));
  Step(30);
  // Compared exactly: the last frame has to restore the start itself, not a value with a trace of
  // the shake left.
  EXPECT_EQ(o->transform.localPosition, (Vec3{3, 4, 0}));
}

TEST_F(TweenTest, PathPassesThroughItsWaypoints) {
  Object* o = Object::Create("o");
  // The object's own position is the path's first point, so the route is 0, 2, 4 and half the time
  // reaches the middle waypoint.
  auto t = Tweens::Path(o->transform, {{2, 0, 0}, {4, 0, 0}}, 1);
  t->SetEase(Ease::Linear);
  Step(30);
  EXPECT_NEAR(o->transform.position().x, 2, 0.05);
  Step(31);
  EXPECT_NEAR(o->transform.position().x, 4, 1e-4);
}

TEST_F(TweenTest, RestartLoopsReplayASequence) {
  Object* o = Object::Create("o");
  int beats = 0;
  auto s = Tweens::NewSequence();
  s->AppendCallback([&] { ++beats; });
  s->Append(Tweens::MoveLocalX(o->transform, 1, 0.25f));
  s->SetLoops(3, LoopType::Restart);
  // Three passes of 0.25 s end at frame 45. The callback at time 0 has to fire again on each
  // restart.
  Step(60);
  EXPECT_EQ(beats, 3);
  EXPECT_NEAR(o->transform.localPosition.x, 1, 1e-4);
}

// A sequence skips what lies behind its position only while it moves on: each forward pass fires
// its callbacks once, whatever took it back (a loop, a yo-yo, a jump back) or moved its items.
TEST_F(TweenTest, EachForwardPassOfASequenceFiresItsCallbacksOnce) {
  struct Case {
    const char* name;
    int loops;
    LoopType type;
    bool jumpBack, prependOnce;
    std::string fired;
  } cases[] = {
      {"one pass", 1, LoopType::Restart, false, false, "abc"},
      {"restart loops", 3, LoopType::Restart, false, false, "abcabcabc"},
      {"yo-yo loops fire going forward", 3, LoopType::Yoyo, false, false, "abcabc"},
      {"a jump back to 0.15 s", 1, LoopType::Restart, true, false, "abcbc"},
      {"an interval put in front by a callback", 1, LoopType::Restart, false, true, "aabc"},
  };
  for (const Case& c : cases) {
    Object* o = Object::Create("o");
    std::string fired;
    bool prepended = false;
    auto s = Tweens::NewSequence();
    // A bare pointer for the callback to capture: a copy of the owning pointer stored there would
    // make the sequence hold itself.
    Sequence* raw = s.get();
    s->InsertCallback(0.1f, [&, raw] {
      fired += 'a';
      // The interval moves this callback from 0.1 s to 0.2 s, ahead of the cursor again, so 'a'
      // fires twice. The flag stops the second firing from pushing it ahead once more.
      if (c.prependOnce && !prepended) {
        prepended = true;
        raw->PrependInterval(0.1f);
      }
    });
    s->InsertCallback(0.2f, [&] { fired += 'b'; });
    s->Insert(0.2f, Tweens::MoveLocalX(o->transform, 1, 0.1f));
    s->InsertCallback(0.35f, [&] { fired += 'c'; });
    // Does nothing itself, but keeps 'c' from being the last thing in the sequence.
    s->InsertCallback(0.4f, [] {});
    // Without auto-kill the finished sequence stays usable for the Goto below.
    s->SetLoops(c.loops, c.type).SetAutoKill(false);
    Step(120);
    if (c.jumpBack) {
      // 0.15 s lies between 'a' and 'b', so the replay adds "bc" to "abc".
      s->Goto(0.15f, true);
      Step(60);
    }
    EXPECT_EQ(fired, c.fired) << c.name;
    EXPECT_NEAR(o->transform.localPosition.x, 1, 1e-4) << c.name;
    // The callbacks refer to this iteration's locals, so the sequence must be dead before they go
    // out of scope.
    s->Kill();
    Object::Destroy(o);
    Step();
  }
}

// A callback that kills every tween mid-update (what a scene load does) leaves the update safe:
// the tween calling back and those after it stop where they are.
TEST_F(TweenTest, KillingEveryTweenFromACallbackStopsTheRestOfTheUpdate) {
  Object* o = Object::Create("o");
  int updates = 0;
  // Created before the other tween, so it updates first and its third update comes ahead of the
  // other's third.
  auto killer = Tweens::MoveLocalX(o->transform, 1, 1);
  killer->OnUpdate([&] {
    if (++updates == 3) engine.tweens().KillAll();
  });
  killer.reset();  // the engine's list is its only hold
  auto after = Tweens::MoveLocalY(o->transform, 1, 1);
  Step(2);
  const float moved = o->transform.localPosition.y;
  EXPECT_GT(moved, 0.f);
  Step(8);
  EXPECT_EQ(updates, 3);
  EXPECT_FALSE(after->IsActive());
  EXPECT_EQ(o->transform.localPosition.y, moved);  // killed before its third frame
  EXPECT_EQ(engine.tweens().ActiveCount(), 0);
}
