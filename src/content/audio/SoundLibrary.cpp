#include "content/audio/SoundLibrary.h"

#include "content/audio/AudioMastering.h"
#include "content/audio/MusicScores.h"
#include "content/audio/Sequencer.h"
#include "content/audio/SfxRecipes.h"
#include "content/audio/SfxSynth.h"
#include "content/audio/SynthRandom.h"
#include "platform/AudioClips.h"

#include <cmath>

namespace {
AudioClip SynthesizeEffect(const SfxRecipe& recipe) {
  std::vector<float> s = SfxSynth::Render(recipe, SynthRandom::SeedFromName(recipe.name));
  AudioMastering::TrimTail(s, 1, 1e-4f);
  float target = SoundLibrary::EFFECT_RMS * std::pow(10.f, recipe.trimDb / 20.f);
  AudioMastering::MatchLoudness(s, 1, SoundLibrary::SAMPLE_RATE, target, SoundLibrary::EFFECT_WINDOW, 1.4f);
  // A few milliseconds of fade keep the start and the cut-off tail from clicking.
  AudioMastering::Fade(s, 1, SoundLibrary::SAMPLE_RATE, 0.001f, 0.005f);
  return AudioMastering::ToClip(recipe.name, s, 1, SoundLibrary::SAMPLE_RATE);
}

AudioClip SynthesizeMusic(const Song& song) {
  std::vector<float> s = Sequencer::Render(song, SoundLibrary::SAMPLE_RATE);
  AudioMastering::MatchLoudness(s, 2, SoundLibrary::SAMPLE_RATE, SoundLibrary::MUSIC_RMS, SoundLibrary::MUSIC_WINDOW,
                                1.2f);
  // Short fades at both ends: the player loops the end pieces, and a match theme may be
  // followed by any other, so every piece must start and stop at silence.
  AudioMastering::Fade(s, 2, SoundLibrary::SAMPLE_RATE, 0.01f, 0.03f);
  return AudioMastering::ToClip(song.name, s, 2, SoundLibrary::SAMPLE_RATE);
}
}  // namespace

std::vector<std::string> SoundLibrary::SoundNames() {
  std::vector<std::string> names;
  for (const SfxRecipe& r : SfxRecipes::All()) names.push_back(r.name);
  return names;
}

std::vector<std::string> SoundLibrary::MusicNames() {
  std::vector<std::string> names;
  for (const Song& s : MusicScores::All()) names.push_back(s.name);
  return names;
}

std::vector<std::string> SoundLibrary::MenuMusic() { return {"menu_theme"}; }

std::vector<std::string> SoundLibrary::MatchMusic() { return {"match_theme_1", "match_theme_2", "match_theme_3"}; }

bool SoundLibrary::IsMusic(const std::string& name) { return MusicScores::Find(name) != nullptr; }

AudioClip SoundLibrary::Synthesize(const std::string& name) {
  if (const SfxRecipe* r = SfxRecipes::Find(name)) return SynthesizeEffect(*r);
  if (const Song* s = MusicScores::Find(name)) return SynthesizeMusic(*s);
  AudioClip none;
  none.name = name;
  return none;
}

AudioClip SoundLibrary::Describe(const std::string& name) {
  AudioClip clip;
  clip.name = name;
  clip.sampleRate = SAMPLE_RATE;
  if (const SfxRecipe* r = SfxRecipes::Find(name)) {
    clip.unrenderedFrames = int64_t(SfxSynth::FrameCount(*r));
  } else if (const Song* s = MusicScores::Find(name)) {
    clip.channels = 2;
    clip.unrenderedFrames = int64_t(Sequencer::FrameCount(*s, SAMPLE_RATE));
  }
  return clip;
}

void SoundLibrary::RegisterAll() {
  // A run that plays nothing aloud (the harness) keeps time by the descriptions.
  for (const std::string& n : SoundNames()) AudioClips::AddLazy(n, [n] { return Synthesize(n); }, [n] { return Describe(n); });
  for (const std::string& n : MusicNames()) AudioClips::AddLazy(n, [n] { return Synthesize(n); }, [n] { return Describe(n); });
}
