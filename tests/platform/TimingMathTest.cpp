#include "platform/TimingMath.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Engine.h"
#include "platform/Object.h"
#include "platform/Session.h"
#include "platform/Tween.h"

namespace {

constexpr double FRAME = 1.0 / 60;

// The frame in which a wait of `seconds`, asked for in frame 0 at time 0, runs when the clock
// steps 1/60 s a frame as the engine's does.
int FrameItRuns(double seconds) {
  const double end = TimingMath::WaitEnd(0, seconds);
  double now = 0;
  for (uint64_t frame = 1; frame < 1000; ++frame) {
    now += FRAME;
    if (TimingMath::WaitRuns(0, end, frame, now)) return int(frame);
  }
  return -1;
}

TEST(TimingMath, AWaitRunsInTheFrameItsEndFallsIn) {
  // The rules' own waits: six frames of 1/60 s add up to a hair under 0.1 and the wait still runs.
  const struct {
    double seconds;
    int frame;
  } cases[] = {{0, 1}, {-1, 1}, {0.0001, 1}, {FRAME, 1}, {0.02, 2}, {0.1, 6}, {0.2, 12}, {0.21, 13},
               {0.3, 18}, {0.35, 21}, {0.45, 27}, {0.49, 30}, {0.5, 30}, {1, 60}};
  for (auto c : cases) EXPECT_EQ(FrameItRuns(c.seconds), c.frame) << c.seconds << " s";
  double six = 0;
  for (int i = 0; i < 6; ++i) six += FRAME;
  ASSERT_LT(six, 0.1);
  EXPECT_TRUE(TimingMath::IsDue(six, 0.1));
  EXPECT_TRUE(TimingMath::IsDue(0.1 - 1e-10, 0.1));
  EXPECT_FALSE(TimingMath::IsDue(0.1 - 1e-8, 0.1));
}

TEST(TimingMath, AWaitNeverRunsInTheFrameThatStartedIt) {
  EXPECT_FALSE(TimingMath::WaitRuns(7, 1.0, 7, 5.0));
  EXPECT_TRUE(TimingMath::WaitRuns(7, 1.0, 8, 5.0));
  EXPECT_FALSE(TimingMath::WaitRuns(7, 6.0, 8, 5.0));
}

TEST(TimingMath, TheCursorSnapsToTheEndItRunsTowards) {
  // 45 steps of 1/60 s in float fall short of 0.75 s: the snap lands on the end, in frame 45.
  const float step = float(FRAME), end = 0.75f;
  float raw = 0, cursor = 0, prev = 0;
  int firedIn = 0;
  for (int frame = 1; frame <= 50 && !firedIn; ++frame) {
    raw += step;
    prev = cursor;
    cursor = TimingMath::StepCursor(cursor, step, end);
    if (TimingMath::StepFires(end, prev, cursor)) firedIn = frame;
  }
  EXPECT_EQ(firedIn, 45);
  EXPECT_LT(raw, end);
  EXPECT_EQ(cursor, end);
  // Farther than the snap from the end, and past either end.
  EXPECT_EQ(TimingMath::StepCursor(0, 0.5f, 1), 0.5f);
  EXPECT_EQ(TimingMath::StepCursor(0.999995f, 0, 1), 1.f);
  EXPECT_LT(TimingMath::StepCursor(0.9999f, 0, 1), 1.f);
  EXPECT_EQ(TimingMath::StepCursor(0.9f, 0.5f, 1), 1.f);
  EXPECT_EQ(TimingMath::StepCursor(0.5f, 0.499995f, 1, true), 0.f);
  EXPECT_EQ(TimingMath::StepCursor(0.1f, 0.5f, 1, true), 0.f);
}

TEST(TimingMath, AStepFiresInTheFrameItFallsInAndOnlyThen) {
  EXPECT_TRUE(TimingMath::StepFires(0.3f, 0.25f, 0.3f));   // at the frame's end
  EXPECT_FALSE(TimingMath::StepFires(0.3f, 0.3f, 0.35f));  // already fired the frame before
  EXPECT_FALSE(TimingMath::StepFires(0.3f, 0.2f, 0.25f));  // not yet
  EXPECT_TRUE(TimingMath::StepFires(0.f, -1.f, 0.f));      // a step at 0 fires on the first frame
}

// The engine runs the waits of one frame in the order they were started, not in the order of
// their ends: a 0.29 s wait asked for after a 0.3 s one runs after it, in the same frame.
TEST(TimingMath, TheEngineRunsAFramesWaitsInStartOrder) {
  Session session;
  Engine engine;
  Component* host = Object::Create("host")->AddComponent<Component>();
  std::vector<std::string> ran;
  engine.Delay(host, 0.3, [&] { ran.push_back("0.3 at " + std::to_string(engine.frameCount())); });
  engine.Delay(host, 0.29, [&] { ran.push_back("0.29 at " + std::to_string(engine.frameCount())); });
  engine.Delay(host, 0, [&] { ran.push_back("0 at " + std::to_string(engine.frameCount())); });
  for (int i = 0; i < 20; ++i) engine.Step(FRAME);
  EXPECT_EQ(ran, (std::vector<std::string>{"0 at 1", "0.3 at 18", "0.29 at 18"}));
}

// A sequence's callbacks fire on the same cursor: one at its 0.75 s end fires in frame 45, once.
TEST(TimingMath, ASequencesLastBeatFiresInTheFrameTheCursorReachesIt) {
  Session session;
  Engine engine;
  std::vector<uint64_t> beats;
  auto seq = Tweens::NewSequence();
  seq->AppendInterval(0.05f);
  seq->AppendCallback([&] { beats.push_back(engine.frameCount()); });
  seq->AppendInterval(0.7f);
  seq->AppendCallback([&] { beats.push_back(engine.frameCount()); });
  for (int i = 0; i < 60; ++i) engine.Step(FRAME);
  EXPECT_EQ(beats, (std::vector<uint64_t>{3, 45}));
}

}  // namespace
