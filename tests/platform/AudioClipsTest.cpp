/*
 * Checks clips that AudioClips renders lazily, first with rendering done on demand by Find, then
 * with background rendering switched on. Each test registers its clips under names of its own, and
 * the second turns the background mode off again when it ends.
 */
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
