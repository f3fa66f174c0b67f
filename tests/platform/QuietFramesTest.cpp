// Engine::StepQuietFrames leaves out only frames in which nothing happens: delayed calls, tween
// callbacks and a component's own countdown fire in the same frames as when stepping every frame,
// and a component that does not say it is quiet keeps every frame stepped.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Engine.h"
#include "platform/Session.h"
#include "platform/Object.h"
#include "platform/Tween.h"

namespace {

constexpr double FRAME = 1.0 / 60.0;

std::vector<std::string>* gEvents = nullptr;
void Note(const std::string& what) { gEvents->push_back(what + "@" + std::to_string(Engine::Get().frameCount())); }

// Counts its own seconds down and speaks when they run out; quiet until then.
class Countdown : public Component {
 public:
  float left = 0.75f;
  void Update() override {
    if (left <= 0) return;
    left -= Time::deltaTime();
    if (left <= 0) Note("countdown");
  }
  int64_t QuietFrames(float dt, float) const override {
    if (left <= 0) return QUIET_FOREVER;
    float t = left;
    int64_t n = 0;
    while ((t -= dt) > 0) ++n;
    return n;
  }
  void CatchUp(int64_t frames, float dt, float) override {
    for (int64_t i = 0; i < frames && left > 0; ++i) left -= dt;
  }
};

// Counts frames; never says it is quiet.
class FrameCounter : public Component {
 public:
  int frames = 0;
  void Update() override { ++frames; }
};

std::vector<std::string> Play(bool fastForward, bool withCounter, int64_t* stepped = nullptr) {
  std::vector<std::string> events;
  gEvents = &events;
  Session session;
  Engine engine;
  Object* o = Object::Create("host");
  auto* host = o->AddComponent<Countdown>();
  FrameCounter* counter = withCounter ? o->AddComponent<FrameCounter>() : nullptr;
  engine.Step(FRAME);  // Start
  engine.Delay(host, 0.5, [] { Note("delay"); });
  engine.Delay(host, 1.2, [] { Note("late delay"); }, true);
  float value = 0;
  Tweens::Value(0, 1, 0.4f, [&value](float v) { value = v; })->OnComplete([] { Note("tween"); });
  Tweens::DelayedCall(0.9f, [] { Note("call"); });
  int64_t steps = 0;
  while (engine.frameCount() < 100) {
    int64_t quiet = fastForward ? engine.QuietFramesAhead(FRAME, 100 - int64_t(engine.frameCount())) : 0;
    if (quiet > 0) {
      engine.StepQuietFrames(FRAME, quiet);
    } else {
      engine.Step(FRAME);
      ++steps;
    }
  }
  events.push_back("time " + std::to_string(engine.time()) + " value " + std::to_string(value) + " left " +
                   std::to_string(host->left));
  if (counter) events.push_back("counted " + std::to_string(counter->frames));
  if (stepped) *stepped = steps;
  gEvents = nullptr;
  return events;
}

TEST(QuietFramesTest, EventsFallInTheSameFrames) {
  int64_t stepped = 0;
  auto fast = Play(true, false, &stepped);
  EXPECT_EQ(fast, Play(false, false));
  // Only the frames with something in them were stepped one by one.
  EXPECT_LT(stepped, 20);
  EXPECT_EQ(fast.size(), 6u);
}

TEST(QuietFramesTest, AComponentThatIsNeverQuietKeepsEveryFrame) {
  int64_t stepped = 0;
  auto fast = Play(true, true, &stepped);
  EXPECT_EQ(fast, Play(false, true));
  EXPECT_EQ(stepped, 99);
}

}  // namespace
