/*
 * Steps a live engine frame by frame and counts how often callbacks handed to MonoExtensions run,
 * to pin down when a delayed call fires and what cancels it. A test makes a component as host,
 * schedules a call on it, changes the host, the time scale or nothing, then steps frames and reads
 * a counter. The callbacks capture test locals by reference or pointer, so frames are stepped only
 * while those locals are alive.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EngineFixture.h"
#include "foundation/MonoExtensions.h"
#include "platform/Object.h"

namespace {

struct Host : Component {};

// Schedules a call of delay 0 from inside its first frame.
struct SchedulingHost : Component {
  std::vector<uint64_t>* ranAt = nullptr;
  void Update() override {
    if (scheduled) return;
    // Update runs again on later frames, so the flag keeps this to one scheduled call.
    scheduled = true;
    // The pointer is copied to a local so that the callback holds the vector's address and not
    // this.
    auto* out = ranAt;
    MonoExtensions::CallActionDelayed(this, [out] { out->push_back(Time::frameCount()); }, 0);
  }
  bool scheduled = false;
};

class DelayedCall : public EngineFixture {
 protected:
  Host* MakeHost(const char* name = "host") { return Object::Create(name)->AddComponent<Host>(); }
};

TEST_F(DelayedCall, RunsAfterItsDelayInGameTime) {
  Host* h = MakeHost();
  int calls = 0;
  // 0.1 s is six frames of 1/60 s. Five frames (0.083 s) are too few and seven (0.117 s) are
  // enough; the sixth sits on the rounding edge and is not checked.
  MonoExtensions::CallActionDelayed(h, [&] { ++calls; }, 0.1f);
  Frames(5);
  EXPECT_EQ(calls, 0);
  Frames(2);
  EXPECT_EQ(calls, 1);
  Frames(10);
  EXPECT_EQ(calls, 1);
}

TEST_F(DelayedCall, DiesWithItsHost) {
  struct Case {
    const char* what;
    // A plain function pointer is enough because the lambdas in the table capture nothing.
    void (*before)(Host*);
    bool runs;
  } cases[] = {
      {"destroyed", [](Host* h) { Object::Destroy(h->object()); }, false},
      {"destroyed at once", [](Host* h) { Object::DestroyImmediate(h->object()); }, false},
      // Coming back does not bring the wait back.
      {"deactivated", [](Host* h) { h->object()->SetActive(false); h->object()->SetActive(true); }, false},
      {"parent deactivated", [](Host* h) { h->object()->parent()->SetActive(false); }, false},
      {"disabled", [](Host* h) { h->SetEnabled(false); }, false},
      {"disabled, enabled again in time", [](Host* h) { h->SetEnabled(false); h->SetEnabled(true); }, true},
      {"left alone", [](Host*) {}, true},
  };
  for (auto& c : cases) {
    Object* parent = Object::Create("parent");
    Host* h = Object::Create("host", parent)->AddComponent<Host>();
    int calls = 0;
    // 0.2 s is twelve frames. The change to the host comes after three, well inside the wait, and
    // twenty more let the wait end before the next case starts.
    MonoExtensions::CallActionDelayed(h, [&] { ++calls; }, 0.2f);
    Frames(3);
    c.before(h);
    Frames(20);
    EXPECT_EQ(calls, c.runs ? 1 : 0) << c.what;
  }
}

TEST_F(DelayedCall, DisabledHostLetsTheWaitRunOutAndSkipsTheCall) {
  Host* h = MakeHost();
  int calls = 0;
  MonoExtensions::CallActionDelayed(h, [&] { ++calls; }, 0.1f);
  // Disabling does not end the wait: it runs out within ten frames (0.167 s) and leaves nothing
  // pending, so enabling the host afterwards has no call left to release.
  h->SetEnabled(false);
  Frames(10);
  EXPECT_EQ(engine.PendingDelayCount(h), 0);
  h->SetEnabled(true);
  Frames(10);
  EXPECT_EQ(calls, 0);
}

TEST_F(DelayedCall, ZeroDelayRunsOnTheNextFrame) {
  std::vector<uint64_t> ranAt;
  auto* s = Object::Create("s")->AddComponent<SchedulingHost>();
  s->ranAt = &ranAt;
  // Frame 1 runs Update, which schedules the call; even with delay 0 it waits for frame 2, which
  // is the count recorded.
  Frames(1);
  EXPECT_TRUE(ranAt.empty());
  Frames(1);
  ASSERT_EQ(ranAt.size(), 1u);
  EXPECT_EQ(ranAt[0], 2u);

  // Between frames, the one-frame form runs in the very next one.
  Host* h = MakeHost();
  int calls = 0;
  MonoExtensions::CallActionDelayed(h, [&] { ++calls; });
  EXPECT_EQ(calls, 0);
  Frames(1);
  EXPECT_EQ(calls, 1);
}

TEST_F(DelayedCall, WaitsEndingInTheSameFrameRunInStartOrder) {
  Host* h = MakeHost();
  std::string order;
  // All three end in the third frame (0.05 s), the shortest started second.
  MonoExtensions::CallActionDelayed(h, [&] { order += 'A'; }, 0.045f);
  MonoExtensions::CallActionDelayed(h, [&] { order += 'B'; }, 0.04f);
  MonoExtensions::CallActionDelayed(h, [&] { order += 'C'; }, 0.05f);
  // Two frames make 0.033 s, short of all three delays. Sorting by length would give BAC, so ABC
  // shows that start order decides.
  Frames(2);
  EXPECT_EQ(order, "");
  Frames(1);
  EXPECT_EQ(order, "ABC");
}

TEST_F(DelayedCall, RealTimeWaitsIgnoreTheTimeScale) {
  Host* h = MakeHost();
  int game = 0, real = 0;
  MonoExtensions::CallActionDelayed(h, [&] { ++game; }, 0.1f);
  MonoExtensions::CallActionDelayed(h, [&] { ++real; }, 0.1f, true);
  // At scale 0 the game-time wait stands still while the real-time one passes 0.1 s within twelve
  // frames (0.2 s). Back at scale 1, the first wait goes on and ends.
  engine.timeScale = 0;
  Frames(12);
  EXPECT_EQ(game, 0);
  EXPECT_EQ(real, 1);
  engine.timeScale = 1;
  Frames(12);
  EXPECT_EQ(game, 1);
}

TEST_F(DelayedCall, StopDelayedActionsCancelsOnlyThatHost) {
  Host* a = MakeHost("a");
  Host* b = MakeHost("b");
  int ca = 0, cb = 0;
  MonoExtensions::CallActionDelayed(a, [&] { ++ca; }, 0.05f);
  MonoExtensions::CallActionDelayed(b, [&] { ++cb; }, 0.05f);
  MonoExtensions::StopDelayedActions(a);
  Frames(10);
  EXPECT_EQ(ca, 0);
  EXPECT_EQ(cb, 1);
}

TEST_F(DelayedCall, DestroySelfNowOrAfterALifespan) {
  // A Ref tests false once its object is destroyed, so it can be asked after the object has gone.
  Ref<Object> now = Object::Create("now");
  Ref<Object> later = Object::Create("later");
  MonoExtensions::DestroySelf(now.Get(), 0);
  MonoExtensions::DestroySelf(later.Get(), 0.5f);
  Frames(1);
  EXPECT_FALSE(now);
  // 0.5 s is thirty frames: after 29 the object still stands, and after 32 it is gone.
  Frames(28);
  EXPECT_TRUE(later);
  Frames(3);
  EXPECT_FALSE(later);
}

}  // namespace
