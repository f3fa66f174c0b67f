/*
 * Turns effect recipes and songs, looked up by name, into mastered clips, and hands the clip store
 * callbacks that do so on demand. Effects are rendered, trimmed, matched in loudness, faded and
 * converted; music takes the same path without the trim, which keeps its length equal to the one
 * described. MusicSlices walks the music path as a state machine, so a change to the mastering of
 * songs has to be made both there and in SynthesizeMusic.
 */
#include "content/audio/SoundLibrary.h"

#include "content/audio/AudioMastering.h"
#include "content/audio/MusicScores.h"
#include "content/audio/Sequencer.h"
#include "content/audio/SfxRecipes.h"
#include "content/audio/SfxSynth.h"
#include "content/audio/SynthRandom.h"
#include "platform/AudioClips.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace {
// How far loudness matching may raise a piece's peak before the limiter bends it.
constexpr float MUSIC_MAX_PEAK = 1.2f;

AudioClip SynthesizeEffect(const SfxRecipe& recipe) {
  std::vector<float> s = SfxSynth::Render(recipe, SynthRandom::SeedFromName(recipe.name));
  // Trimming comes first, so the threshold applies to the level as rendered and the fade-out below
  // lands on the end that is kept.
  AudioMastering::TrimTail(s, 1, 1e-4f);
  // Decibels to a linear factor: a trim of -6 gives about 0.5, so the target drops from 0.25 to
  // about 0.125.
  float target = SoundLibrary::EFFECT_RMS * std::pow(10.f, recipe.trimDb / 20.f);
  AudioMastering::MatchLoudness(s, 1, SoundLibrary::SAMPLE_RATE, target, SoundLibrary::EFFECT_WINDOW, 1.4f);
  // A few milliseconds of fade keep the start and the cut-off tail from clicking.
  AudioMastering::Fade(s, 1, SoundLibrary::SAMPLE_RATE, 0.001f, 0.005f);
  return AudioMastering::ToClip(recipe.name, s, 1, SoundLibrary::SAMPLE_RATE);
}

AudioClip SynthesizeMusic(const Song& song) {
  std::vector<float> s = Sequencer::Render(song, SoundLibrary::SAMPLE_RATE);
  AudioMastering::MatchLoudness(s, 2, SoundLibrary::SAMPLE_RATE, SoundLibrary::MUSIC_RMS, SoundLibrary::MUSIC_WINDOW,
                                MUSIC_MAX_PEAK);
  // Short fades at both ends: the player loops the end pieces, and a match theme may be
  // followed by any other, so every piece must start and stop at silence.
  AudioMastering::Fade(s, 2, SoundLibrary::SAMPLE_RATE, 0.01f, 0.03f);
  return AudioMastering::ToClip(song.name, s, 2, SoundLibrary::SAMPLE_RATE);
}
// SynthesizeMusic a piece at a time: the sequencer's slices, then each mastering pass in blocks,
// with the same arithmetic in the same order, so the clip is the same to the bit.
class MusicSlices : public AudioClipJob {
 public:
  // Only a reference to the song is kept, here and in the sequencer, so the song must outlive the
  // job.
  explicit MusicSlices(const Song& song) : song_(song), sequencer_(song, SoundLibrary::SAMPLE_RATE) {}

  // Does one piece of the current stage and returns true once the clip is complete; further calls
  // stay true and change nothing. The block passes share the cursor at_, so each must set it back
  // to zero before handing on to the next.
  bool Step() override {
    constexpr int rate = SoundLibrary::SAMPLE_RATE;
    constexpr size_t block = size_t(1) << 14;
    switch (stage_) {
      case Stage::Sequence:
        if (sequencer_.Step()) {
          s_ = sequencer_.Take();
          frames_ = s_.size() / 2;
          // An empty song skips the measuring, where the clamp would have its bounds reversed and
          // the scan would divide by zero.
          stage_ = frames_ ? Stage::Energy : Stage::Fade;
        }
        return false;
      case Stage::Energy: {
        // The allocation takes a step of its own. Entry k will hold the energy of the first k
        // frames, hence the one extra entry, and any window's sum is then a single subtraction.
        if (prefix_.size() != frames_ + 1) {
          prefix_.assign(frames_ + 1, 0.0);
          return false;
        }
        // The running sum of squares of AudioMastering::WindowRms, then its window scan.
        const size_t end = std::min(frames_, at_ + block);
        for (; at_ < end; ++at_) {
          double e = 0.0;
          for (size_t c = 0; c < 2; ++c) {
            double v = double(s_[at_ * 2 + c]) * 1.f;
            e += v * v;
          }
          // Averages the two channels: a frame of 0.6 and 0.8 adds (0.36 + 0.64) / 2 = 0.5.
          prefix_[at_ + 1] = prefix_[at_] + e / double(2);
        }
        if (at_ < frames_) return false;
        size_t win = std::clamp<size_t>(size_t(SoundLibrary::MUSIC_WINDOW * float(rate)), 1, frames_);
        size_t hop = std::max<size_t>(1, win / 5);
        double best = 0.0;
        // Windows overlap by four fifths and the last is cut at the song's end. With 200000
        // frames, a window of 132300 and a hop of 26460, the starts are 0, 26460, 52920 and 79380,
        // the last covering 120620 frames. The hop never exceeds the window, so b stays above a.
        for (size_t a = 0;; a += hop) {
          size_t b = std::min(a + win, frames_);
          best = std::max(best, (prefix_[b] - prefix_[a]) / double(b - a));
          if (b == frames_) break;
        }
        rms_ = float(std::sqrt(best));
        prefix_ = {};
        at_ = 0;
        stage_ = Stage::Peak;
        return false;
      }
      case Stage::Peak: {
        const size_t end = std::min(s_.size(), at_ + block);
        for (; at_ < end; ++at_) peak_ = std::max(peak_, std::fabs(s_[at_]));
        if (at_ < s_.size()) return false;
        at_ = 0;
        // Silence has no gain that reaches the target and would divide by zero, so it goes
        // straight to the fade.
        if (rms_ <= 0.f || peak_ <= 0.f) {
          stage_ = Stage::Fade;
          return false;
        }
        // The smaller gain wins: an RMS of 0.04 asks for 4, but a peak of 0.5 allows only 2.4. The
        // peak may still end above full scale, which is why limiting follows.
        gain_ = std::min(SoundLibrary::MUSIC_RMS / rms_, MUSIC_MAX_PEAK / peak_);
        stage_ = Stage::Gain;
        return false;
      }
      case Stage::Gain: {
        const size_t end = std::min(s_.size(), at_ + block);
        for (; at_ < end; ++at_) s_[at_] *= gain_;
        if (at_ < s_.size()) return false;
        at_ = 0;
        stage_ = Stage::Limit;
        return false;
      }
      case Stage::Limit: {
        // AudioMastering::SoftLimit, a block at a time.
        const size_t end = std::min(s_.size(), at_ + block);
        // SoftLimit works on a whole vector, so each block is copied out and back. This equals one
        // call over the full buffer only while SoftLimit treats every sample on its own.
        std::vector<float> part(s_.begin() + std::ptrdiff_t(at_), s_.begin() + std::ptrdiff_t(end));
        AudioMastering::SoftLimit(part);
        std::copy(part.begin(), part.end(), s_.begin() + std::ptrdiff_t(at_));
        at_ = end;
        if (at_ < s_.size()) return false;
        at_ = 0;
        stage_ = Stage::Fade;
        return false;
      }
      case Stage::Fade:
        // Done in one call because both ends of the piece are needed; the times must match those
        // in SynthesizeMusic.
        AudioMastering::Fade(s_, 2, rate, 0.01f, 0.03f);
        clip_.name = song_.name;
        clip_.sampleRate = rate;
        clip_.channels = 2;
        stage_ = Stage::Convert;
        return false;
      case Stage::Convert: {
        if (clip_.samples.size() != s_.size()) {
          clip_.samples.resize(s_.size());
          return false;
        }
        // AudioMastering::ToClip, a block at a time.
        const size_t end = std::min(s_.size(), at_ + block);
        for (; at_ < end; ++at_) {
          // Clamping before scaling keeps the value within -32767 to 32767, so the cast cannot
          // overflow.
          float v = std::clamp(s_[at_], -1.f, 1.f) * 32767.f;
          clip_.samples[at_] = int16_t(std::lround(v));
        }
        if (at_ < s_.size()) return false;
        s_ = {};
        stage_ = Stage::Done;
        return true;
      }
      case Stage::Done: return true;
    }
    return true;
  }

  // Moves the clip out, so call it once, after Step has returned true.
  AudioClip Take() override { return std::move(clip_); }

 private:
  enum class Stage { Sequence, Energy, Peak, Gain, Limit, Fade, Convert, Done };
  const Song& song_;
  Sequencer::Slices sequencer_;
  Stage stage_ = Stage::Sequence;
  std::vector<float> s_;
  size_t frames_ = 0;
  std::vector<double> prefix_;
  // Counts frames in the energy pass but single samples, two per frame, in the later ones.
  size_t at_ = 0;
  float rms_ = 0, peak_ = 0, gain_ = 1;
  AudioClip clip_;
};
}  // namespace

std::unique_ptr<AudioClipJob> SoundLibrary::MusicJob(const std::string& name) {
  const Song* song = MusicScores::Find(name);
  if (!song) return nullptr;
  return std::make_unique<MusicSlices>(*song);
}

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

// These must match song names in MusicScores: a name found nowhere raises no error here, and
// Synthesize answers it with an empty clip.
std::vector<std::string> SoundLibrary::MatchMusic() { return {"match_theme_1", "match_theme_2", "match_theme_3"}; }

bool SoundLibrary::IsMusic(const std::string& name) { return MusicScores::Find(name) != nullptr; }

// Effects are looked up before music, so an effect would win a shared name; Describe must keep the
// same order or it would describe a different clip.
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
  // Only music also gets a job for piecewise rendering. The callbacks capture the name by value
  // because the list being looped over is a temporary that is gone when they run.
  for (const std::string& n : MusicNames())
    AudioClips::AddLazy(n, [n] { return Synthesize(n); }, [n] { return Describe(n); }, [n] { return MusicJob(n); });
}
