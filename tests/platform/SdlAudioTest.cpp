// The mixer backend plays, pauses and stops voices on SDL's dummy device, and a device that
// cannot open leaves the game silent instead of failing.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "platform/Log.h"
#include "platform/headless/HeadlessAudio.h"
#include "platform/sdl/SdlAudio.h"

namespace {
AudioClip Tone(float seconds, int rate = 22050) {
  AudioClip c;
  c.name = "tone";
  c.sampleRate = rate;
  c.channels = 1;
  c.samples.resize(size_t(seconds * rate));
  // The sign flips every 20 samples: 0 to 19 are -8000, 20 to 39 are 8000, and so on, which makes
  // a square wave.
  for (size_t i = 0; i < c.samples.size(); ++i) c.samples[i] = int16_t((i / 20) % 2 ? 8000 : -8000);
  return c;
}

// Sets SDL's driver variable for the lifetime of the object, then puts the old value back, or
// removes the variable if there was none. The old value is copied into a string because setenv may
// invalidate the pointer that getenv returned.
struct DriverOverride {
  std::string saved;
  bool had = false;
  explicit DriverOverride(const char* driver) {
    if (const char* v = std::getenv("SDL_AUDIODRIVER")) saved = v, had = true;
    setenv("SDL_AUDIODRIVER", driver, 1);
  }
  ~DriverOverride() {
    if (had) setenv("SDL_AUDIODRIVER", saved.c_str(), 1);
    else unsetenv("SDL_AUDIODRIVER");
  }
};
}  // namespace

TEST(SdlAudioTest, VoicesPlayPauseLoopAndStopOnTheDummyDevice) {
  // Must come before Open, which picks the driver. Being declared first, it is also destroyed
  // last, after the audio backend.
  DriverOverride dummy("dummy");
  auto audio = SdlAudio::Open();
  // Open may also hand back a silent backend, which would make the checks below pass or fail for
  // the wrong reason.
  ASSERT_NE(dynamic_cast<SdlAudio*>(audio.get()), nullptr);
  AudioClip shortClip = Tone(0.05f), loop = Tone(0.05f, 44100);
  int once = audio->Play(shortClip, 1, false);
  int looping = audio->Play(loop, 0.5f, true);
  ASSERT_GT(once, 0);
  ASSERT_GT(looping, 0);
  EXPECT_NE(once, looping);
  EXPECT_TRUE(audio->IsPlaying(looping));

  audio->SetPaused(looping, true);
  EXPECT_FALSE(audio->IsPlaying(looping));
  float pausedAt = audio->Position(looping);
  // Gives a voice that ignored the pause ample time to move on.
  SDL_Delay(150);
  EXPECT_FLOAT_EQ(audio->Position(looping), pausedAt);
  audio->SetPaused(looping, false);
  EXPECT_TRUE(audio->IsPlaying(looping));
  // The one-shot ends by itself; the loop does not.
  for (int i = 0; i < 100 && audio->IsPlaying(once); ++i) SDL_Delay(20);
  EXPECT_FALSE(audio->IsPlaying(once));
  EXPECT_TRUE(audio->IsPlaying(looping));
  // The position of a looping voice stays within the clip instead of growing with each round.
  EXPECT_LE(audio->Position(looping), loop.Length());

  audio->Stop(looping);
  EXPECT_FALSE(audio->IsPlaying(looping));
  audio->Stop(looping);  // twice is harmless
  // Voice ids are above 0, so 0 can mean that no voice was started.
  EXPECT_EQ(audio->Play(AudioClip{}, 1, false), 0);  // nothing to play
}

TEST(SdlAudioTest, NoDeviceMeansSilentBackendAndOneLogLine) {
  DriverOverride missing("no-such-driver");
  std::vector<std::string> warnings;
  int token = Log::Subscribe([&](LogLevel level, const std::string& m, const std::string&) {
    if (level == LogLevel::Warning) warnings.push_back(m);
  });
  auto audio = SdlAudio::Open();
  // The callback refers to the local list of warnings, so it is removed before that list goes
  // away.
  Log::Unsubscribe(token);
  EXPECT_NE(dynamic_cast<HeadlessAudio*>(audio.get()), nullptr);
  ASSERT_EQ(warnings.size(), 1u);
  EXPECT_EQ(warnings[0].rfind("Audio unavailable: ", 0), 0u) << warnings[0];
  AudioClip c = Tone(0.1f);
  EXPECT_GT(audio->Play(c, 1, false), 0);  // the game carries on with a silent voice
}
