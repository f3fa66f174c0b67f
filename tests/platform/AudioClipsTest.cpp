#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "platform/AudioClips.h"

namespace {
AudioClip Tone(int samples) {
  AudioClip c;
  c.samples.assign(size_t(samples), 100);
  return c;
}
}  // namespace

TEST(AudioClips, LazyClipsRenderOnceWhenFirstFound) {
  int renders = 0;
  AudioClips::AddLazy("test_lazy", [&] {
    ++renders;
    return Tone(441);
  });
  EXPECT_TRUE(AudioClips::IsReady("test_lazy"));  // without background rendering, always
  EXPECT_EQ(renders, 0);
  const AudioClip* c = AudioClips::Find("test_lazy");
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(c->name, "test_lazy");
  // 441 samples last 0.01 s, so a clip left at its default rate plays 44100 samples a second.
  EXPECT_NEAR(c->Length(), 0.01f, 1e-6);
  AudioClips::Find("test_lazy");
  EXPECT_EQ(renders, 1);
  EXPECT_EQ(AudioClips::Find("no_such_clip"), nullptr);
}

TEST(AudioClips, BackgroundRenderingIsReadyOnlyWhenDone) {
  // The render function waits on this flag, so the clip cannot finish before the test allows it
  // and the not-ready checks do not depend on timing.
  std::atomic<bool> release{false};
  AudioClips::AddLazy("test_slow", [&] {
    while (!release) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return Tone(44100);
  });
  AudioClips::SetBackgroundRendering(true);
  EXPECT_FALSE(AudioClips::IsReady("test_slow"));  // not even started
  AudioClips::Prefetch("test_slow");
  EXPECT_FALSE(AudioClips::IsReady("test_slow"));
  release = true;
  for (int i = 0; i < 2000 && !AudioClips::IsReady("test_slow"); ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  EXPECT_TRUE(AudioClips::IsReady("test_slow"));
  const AudioClip* c = AudioClips::Find("test_slow");
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(c->name, "test_slow");
  EXPECT_NEAR(c->Length(), 1.f, 1e-6);
  AudioClips::SetBackgroundRendering(false);
}

namespace {
// A job that takes `steps` steps to make a clip of `steps` samples, one sample a step.
class CountingJob : public AudioClipJob {
 public:
  CountingJob(int steps, int& made) : steps_(steps), made_(made) {}
  bool Step() override {
    ++made_;
    clip_.samples.push_back(7);
    return int(clip_.samples.size()) >= steps_;
  }
  AudioClip Take() override { return std::move(clip_); }

 private:
  int steps_;
  int& made_;
  AudioClip clip_;
};
}  // namespace

TEST(AudioClips, SlicedRenderingIsReadyOnlyWhenEveryPieceIsMade) {
  int steps = 0, wholeRenders = 0;
  auto add = [&](const std::string& name, int pieces) {
    AudioClips::AddLazy(
        name, [&] { return ++wholeRenders, Tone(1); }, nullptr,
        [&, pieces] { return std::make_unique<CountingJob>(pieces, steps); });
  };
  add("test_sliced", 5);
  add("test_sliced_found", 1000);
  AudioClips::SetSlicedRendering(true);
  EXPECT_FALSE(AudioClips::IsReady("test_sliced"));  // not even started
  AudioClips::RenderSlices(1.0);
  EXPECT_EQ(steps, 0);  // nothing is made before it is asked for
  AudioClips::Prefetch("test_sliced");
  AudioClips::Prefetch("test_sliced");  // asked twice, started once
  EXPECT_FALSE(AudioClips::IsReady("test_sliced"));
  // No time at all still makes progress: one piece.
  AudioClips::RenderSlices(0);
  EXPECT_EQ(steps, 1);
  EXPECT_FALSE(AudioClips::IsReady("test_sliced"));
  AudioClips::RenderSlices(1.0);
  EXPECT_EQ(steps, 5);
  ASSERT_TRUE(AudioClips::IsReady("test_sliced"));
  const AudioClip* c = AudioClips::Find("test_sliced");
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(c->name, "test_sliced");
  EXPECT_EQ(c->samples.size(), 5u);

  // Found before it is complete: the rest is made at once, never by the whole recipe.
  steps = 0;
  AudioClips::Prefetch("test_sliced_found");
  AudioClips::RenderSlices(0);
  c = AudioClips::Find("test_sliced_found");
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(c->samples.size(), 1000u);
  EXPECT_EQ(steps, 1000);
  EXPECT_EQ(wholeRenders, 0);

  // Released, it is made again a piece at a time when next asked for.
  AudioClips::Release("test_sliced");
  EXPECT_FALSE(AudioClips::IsReady("test_sliced"));
  AudioClips::SetSlicedRendering(false);
  EXPECT_TRUE(AudioClips::IsReady("test_sliced"));
}
