#pragma once
// Every sound effect and piece of music of the game, synthesised from our own recipes and
// scores, and registered with the engine's clip store so that each is rendered on first use.
#include <memory>
#include <string>
#include <vector>

#include "platform/AudioClip.h"
#include "platform/AudioClipJob.h"

class SoundLibrary {
 public:
  static constexpr int SAMPLE_RATE = 44100;
  // Loudness every effect is matched to: the RMS of its loudest 50 ms.
  static constexpr float EFFECT_RMS = 0.25f;
  static constexpr float EFFECT_WINDOW = 0.05f;
  // Music sits below the effects so that they stay audible over it.
  static constexpr float MUSIC_RMS = 0.16f;
  static constexpr float MUSIC_WINDOW = 3.f;

  static std::vector<std::string> SoundNames();
  // Every piece of music: the menu's, the match themes, "victory" and "lose".
  static std::vector<std::string> MusicNames();
  static std::vector<std::string> MenuMusic();
  static std::vector<std::string> MatchMusic();
  static bool IsMusic(const std::string& name);

  // The clip of that name, rendered now: mono effects, stereo music, 16-bit at SAMPLE_RATE.
  // An unknown name gives an empty clip.
  static AudioClip Synthesize(const std::string& name);
  // The clip of that name without its samples, in no time: its format and length. Mastering
  // keeps a song's length exactly; an effect is described at its length before its silent tail
  // is cut, a few milliseconds at most over the clip's own (an unknown name: an empty clip).
  static AudioClip Describe(const std::string& name);
  // The music of that name rendered a piece at a time (AudioClipJob), to the same samples as
  // Synthesize; nullptr for a name that is not music.
  static std::unique_ptr<AudioClipJob> MusicJob(const std::string& name);
  // Registers every name lazily: nothing is rendered until a clip is first asked for, and a run
  // that only describes (AudioClips::SetDescribeOnly) renders nothing.
  static void RegisterAll();
};
