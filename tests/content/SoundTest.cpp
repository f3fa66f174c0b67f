#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <map>

#include "content/audio/AudioMastering.h"
#include "content/audio/MusicScores.h"
#include "content/audio/Sequencer.h"
#include "content/audio/SfxRecipes.h"
#include "content/audio/SfxSynth.h"
#include "content/audio/SoundLibrary.h"
#include "platform/AudioClips.h"

namespace {
// Music takes a while to render; every test shares one rendering of each clip.
const AudioClip& Clip(const std::string& name) {
  // Inserting into a std::map leaves its elements where they are, so references handed out earlier
  // stay valid as more clips are added.
  static std::map<std::string, AudioClip> cache;
  auto it = cache.find(name);
  if (it == cache.end()) it = cache.emplace(name, SoundLibrary::Synthesize(name)).first;
  return it->second;
}

bool Contains(const std::vector<std::string>& v, const std::string& s) { return std::find(v.begin(), v.end(), s) != v.end(); }

int PeakOf(const std::vector<int16_t>& s) {
  int p = 0;
  // Widening to int before abs matters at the bottom of the range: -32768 gives 32768, which an
  // int16_t cannot hold. An empty clip has a peak of 0.
  for (int16_t v : s) p = std::max(p, std::abs(int(v)));
  return p;
}
}  // namespace

TEST(SoundLibrary, EveryNameTheGamePlaysHasAnEffect) {
  const char* played[] = {
      "Bump", "Attack", "abomination_nodamage", "Abomination", "Blazing", "Bomb", "Gale", "Rotisserie", "Rush",
      "SlimeLaunch", "Ice", "Ice_Wall", "Select", "cantcast", "Cooldown", "OrbCollect", "Pickup", "Set Flame",
      "current", "current_walk", "Blazing_On", "effect_splash", "heavy_land", "chime", "Walk", "Kiss", "Bite",
      "squidattack", "troggleattack", "brutebump", "bat_summon", "Laugh", "Rocket", "Troggle", "LichSap",
      "Monster_Throw_Stone", "SlimeFlatten", "combobeep", "levelend", "Click", "draw"};
  auto names = SoundLibrary::SoundNames();
  for (const char* n : played) EXPECT_TRUE(Contains(names, n)) << n;
  auto music = SoundLibrary::MusicNames();
  EXPECT_TRUE(Contains(music, "victory"));
  EXPECT_TRUE(Contains(music, "lose"));
  EXPECT_FALSE(SoundLibrary::MenuMusic().empty());
  EXPECT_GE(SoundLibrary::MatchMusic().size(), 3u);
  for (const auto& n : SoundLibrary::MenuMusic()) EXPECT_TRUE(Contains(music, n)) << n;
  for (const auto& n : SoundLibrary::MatchMusic()) EXPECT_TRUE(Contains(music, n)) << n;
  // A name in both lists would make one of them unreachable by name.
  for (const auto& n : names) EXPECT_FALSE(Contains(music, n)) << n;
}

TEST(SoundLibrary, EffectsAreShortAudibleUnclippedAndEquallyLoud) {
  for (const std::string& name : SoundLibrary::SoundNames()) {
    const AudioClip& c = Clip(name);
    SCOPED_TRACE(name);
    EXPECT_EQ(c.name, name);
    EXPECT_EQ(c.sampleRate, 44100);
    EXPECT_EQ(c.channels, 1);
    EXPECT_GT(c.Length(), 0.02f);
    EXPECT_LT(c.Length(), 2.5f);
    // The limiter keeps a margin, so no sample should sit at full scale.
    EXPECT_LT(PeakOf(c.samples), 32000);
    // Every effect must land between 60% and 115% of one shared target, which keeps the loudest
    // under twice the RMS of the quietest.
    float loud = AudioMastering::WindowRms(c.samples, 1, c.sampleRate, SoundLibrary::EFFECT_WINDOW);
    EXPECT_GT(loud, SoundLibrary::EFFECT_RMS * 0.6f);
    EXPECT_LT(loud, SoundLibrary::EFFECT_RMS * 1.15f);
  }
}

TEST(SoundLibrary, MusicIsLongStereoAndStartsAndEndsAtSilence) {
  for (const std::string& name : SoundLibrary::MusicNames()) {
    const AudioClip& c = Clip(name);
    SCOPED_TRACE(name);
    EXPECT_EQ(c.channels, 2);
    EXPECT_EQ(c.sampleRate, 44100);
    EXPECT_GE(c.Length(), 30.f);
    EXPECT_LE(c.Length(), 60.f);
    EXPECT_LT(PeakOf(c.samples), 32000);
    EXPECT_GT(AudioMastering::WindowRms(c.samples, 2, c.sampleRate, 1.f), 0.05f);
    // A loop, or the next piece, begins at silence: the first and last frames are zero and the
    // half millisecond at either end stays below 5% of full scale.
    size_t edge = 2 * 22;
    // 44 interleaved samples are 22 stereo frames, about 0.5 ms at 44100 Hz, and 1638 is 5% of
    // 32767. The second check walks backwards from the last sample.
    for (size_t i = 0; i < edge; ++i) {
      ASSERT_LT(std::abs(int(c.samples[i])), 1638) << "start " << i;
      ASSERT_LT(std::abs(int(c.samples[c.samples.size() - 1 - i])), 1638) << "end " << i;
    }
    EXPECT_EQ(c.samples.front(), 0);
    EXPECT_EQ(c.samples.back(), 0);
  }
}

TEST(SoundLibrary, SynthesisIsDeterministic) {
  // Clip renders a name itself if no earlier test has, so two separate renderings are compared
  // either way.
  for (const std::string& name : SoundLibrary::SoundNames()) EXPECT_EQ(SoundLibrary::Synthesize(name).samples, Clip(name).samples) << name;
  EXPECT_EQ(SoundLibrary::Synthesize("lose").samples, Clip("lose").samples);
}

// The browser build makes music a piece at a time on its one thread: the pieces must add up to
// exactly the clip the desktop renders in one go.
TEST(SoundLibrary, MusicMadeInSlicesIsTheSameClip) {
  for (const std::string& name : SoundLibrary::MusicNames()) {
    std::unique_ptr<AudioClipJob> job = SoundLibrary::MusicJob(name);
    ASSERT_NE(job, nullptr) << name;
    int steps = 1;
    while (!job->Step()) ++steps;
    const AudioClip clip = job->Take();
    EXPECT_GT(steps, 20) << name;
    EXPECT_EQ(clip.name, name);
    EXPECT_EQ(clip.channels, 2);
    EXPECT_EQ(clip.sampleRate, SoundLibrary::SAMPLE_RATE);
    EXPECT_TRUE(clip.samples == Clip(name).samples) << name;
  }
  EXPECT_EQ(SoundLibrary::MusicJob("Bump"), nullptr);
}

TEST(SoundLibrary, UnknownNameGivesAnEmptyClip) {
  AudioClip c = SoundLibrary::Synthesize("no such sound");
  EXPECT_TRUE(c.samples.empty());
  EXPECT_EQ(c.Length(), 0.f);
}

TEST(SoundLibrary, RegisterAllMakesEveryNameFindableAndRendersOnDemand) {
  // The registry is shared between tests, so it is emptied first to prove that RegisterAll fills
  // it.
  AudioClips::Clear();
  SoundLibrary::RegisterAll();
  for (const auto& n : SoundLibrary::SoundNames()) EXPECT_TRUE(AudioClips::Has(n)) << n;
  for (const auto& n : SoundLibrary::MusicNames()) EXPECT_TRUE(AudioClips::Has(n)) << n;
  const AudioClip* bump = AudioClips::Find("Bump");
  ASSERT_NE(bump, nullptr);
  EXPECT_EQ(bump->name, "Bump");
  EXPECT_EQ(bump->samples, Clip("Bump").samples);
  AudioClips::Clear();
}

// The harness plays nothing aloud: it keeps time by descriptions, which must last as long as
// the clips (music exactly; an effect up to its silent tail, which mastering cuts).
TEST(SoundLibrary, DescriptionsLastAsLongAsTheClipsWithoutRendering) {
  // Every song is described the same way; the two end pieces are the quickest to render.
  for (const std::string name : {"victory", "lose"}) {
    const AudioClip d = SoundLibrary::Describe(name);
    EXPECT_TRUE(d.samples.empty()) << name;
    EXPECT_EQ(d.channels, Clip(name).channels) << name;
    EXPECT_EQ(d.Length(), Clip(name).Length()) << name;
  }
  float longestTail = 0;
  for (const std::string& name : SoundLibrary::SoundNames()) {
    const AudioClip d = SoundLibrary::Describe(name);
    EXPECT_TRUE(d.samples.empty()) << name;
    EXPECT_EQ(d.channels, Clip(name).channels) << name;
    EXPECT_GE(d.Length(), Clip(name).Length()) << name;
    longestTail = std::max(longestTail, d.Length() - Clip(name).Length());
  }
  // Two frames at 60 fps.
  EXPECT_LT(longestTail, 2.f / 60.f);
  EXPECT_EQ(SoundLibrary::Describe("no such sound").Length(), 0.f);

  AudioClips::Clear();
  SoundLibrary::RegisterAll();
  AudioClips::SetDescribeOnly(true);
  for (const char* name : {"Bump", "lose"}) {
    const AudioClip* c = AudioClips::Find(name);
    ASSERT_NE(c, nullptr) << name;
    EXPECT_TRUE(c->samples.empty()) << name;
    EXPECT_EQ(c->Length(), SoundLibrary::Describe(name).Length()) << name;
  }
  AudioClips::SetDescribeOnly(false);
  EXPECT_EQ(AudioClips::Find("Bump")->samples, Clip("Bump").samples);
  AudioClips::Clear();
}

TEST(SfxSynth, FrameCountIsTheLengthOfTheRendering) {
  for (const SfxRecipe& r : SfxRecipes::All()) EXPECT_EQ(SfxSynth::FrameCount(r), SfxSynth::Render(r, 1).size()) << r.name;
}

TEST(Sequencer, ReadsNotesHoldsRestsAndChords) {
  struct Case {
    const char* token;
    int midi;
  } notes[] = {{"C4", 60}, {"A4", 69}, {"Bb3", 58}, {"F#3", 54}, {"C-1", 0}, {"H4", -1}, {"C", -1}, {"C44", -1}};
  // The numbers follow 12 * (octave + 1) + semitone: A4 is 12 * 5 + 9 = 69 and Bb3 is 12 * 4 + 10
  // = 58. Failure is -1 because 0 is a real note, C-1.
  for (const Case& c : notes) EXPECT_EQ(Sequencer::NoteNumber(c.token), c.midi) << c.token;
  EXPECT_EQ(Sequencer::NoteName(61), "C#4");

  int steps = 0;
  // The steps add up to 14: the bar line takes none, and the unreadable Q9 takes one but yields no
  // event. The chord starts at step 6, after four steps of C4, one hold and one rest.
  auto ev = Sequencer::ParsePattern("C4:4 . | - E4+G4:2 k+h -:3 . Q9", &steps);
  EXPECT_EQ(steps, 4 + 1 + 1 + 2 + 1 + 3 + 1 + 1);
  ASSERT_EQ(ev.size(), 3u);
  EXPECT_EQ(ev[0].step, 0);
  EXPECT_EQ(ev[0].length, 5);  // the hold after C4:4 extends it
  EXPECT_EQ(ev[1].step, 6);
  EXPECT_EQ(ev[1].length, 2);
  EXPECT_EQ(ev[1].keys, (std::vector<int>{64, 67}));
  EXPECT_EQ(ev[2].keys, (std::vector<int>{'k', 'h'}));
  EXPECT_EQ(ev[2].length, 1);  // a hold after a rest holds nothing
}

TEST(Sequencer, EveryTrackOfEveryScoreFitsItsSong) {
  // A miscounted bar would slide one voice against the others for the rest of the piece.
  for (const Song& song : MusicScores::All()) {
    int total = Sequencer::SongSteps(song);
    EXPECT_EQ(total % (song.stepsPerBeat * 4), 0) << song.name;
    for (size_t t = 0; t < song.tracks.size(); ++t) {
      int steps = Sequencer::TrackSteps(song.tracks[t]);
      EXPECT_GT(steps, 0) << song.name << " track " << t;
      EXPECT_EQ(steps % 16, 0) << song.name << " track " << t;
      // EXPECT_GT does not stop the test, so this guard avoids a division by zero. A 32-step track
      // fits a 128-step song four times, while a 48-step one would leave 32 steps over.
      if (steps > 0) {
        EXPECT_EQ(total % steps, 0) << song.name << " track " << t;
      }
    }
  }
}
