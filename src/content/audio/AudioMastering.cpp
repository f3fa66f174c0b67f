/*
 * Measures and shapes interleaved float samples in place, then converts them to a 16-bit
 * AudioClip. WindowRms and Peak supply the levels from which MatchLoudness derives one gain for
 * the whole clip, and it finishes by calling SoftLimit. The functions keep no state, and those
 * that work per frame treat a channel count below 1 as mono.
 */
#include "content/audio/AudioMastering.h"

#include <algorithm>
#include <cmath>

namespace {
template <typename T>
float WindowRmsOf(const std::vector<T>& s, int channels, int sampleRate, float windowSeconds, float scale) {
  // Samples that do not fill a whole last frame are ignored. The window is clamped to the clip, so
  // a shorter clip is measured as a whole. At 44100 Hz, 0.5 s gives a window of 22050 frames and a
  // hop of 4410.
  size_t ch = size_t(std::max(channels, 1));
  size_t frames = s.size() / ch;
  if (frames == 0) return 0.f;
  size_t win = std::clamp<size_t>(size_t(windowSeconds * float(sampleRate)), 1, frames);
  size_t hop = std::max<size_t>(1, win / 5);
  // Running sum of squares per frame, so each window costs O(1).
  std::vector<double> prefix(frames + 1, 0.0);
  for (size_t f = 0; f < frames; ++f) {
    double e = 0.0;
    for (size_t c = 0; c < ch; ++c) {
      double v = double(s[f * ch + c]) * scale;
      e += v * v;
    }
    prefix[f + 1] = prefix[f] + e / double(ch);
  }
  double best = 0.0;
  for (size_t a = 0;; a += hop) {
    // The last window may be cut short and is averaged over its real length: with 230 frames, a
    // window of 100 and a hop of 20, it covers 140 to 230. As the hop never exceeds the window, b
    // - a stays above zero.
    size_t b = std::min(a + win, frames);
    best = std::max(best, (prefix[b] - prefix[a]) / double(b - a));
    if (b == frames) break;
  }
  return float(std::sqrt(best));
}
}  // namespace

float AudioMastering::WindowRms(const std::vector<float>& samples, int channels, int sampleRate, float windowSeconds) {
  return WindowRmsOf(samples, channels, sampleRate, windowSeconds, 1.f);
}

float AudioMastering::WindowRms(const std::vector<int16_t>& samples, int channels, int sampleRate,
                                float windowSeconds) {
  return WindowRmsOf(samples, channels, sampleRate, windowSeconds, 1.f / 32767.f);
}

float AudioMastering::Peak(const std::vector<float>& samples) {
  float p = 0.f;
  for (float v : samples) p = std::max(p, std::fabs(v));
  return p;
}

void AudioMastering::MatchLoudness(std::vector<float>& samples, int channels, int sampleRate, float targetRms,
                                   float windowSeconds, float maxPeak) {
  float rms = WindowRms(samples, channels, sampleRate, windowSeconds);
  float peak = Peak(samples);
  // Silent or empty input is left alone; the divisions below need both levels above zero.
  if (rms <= 0.f || peak <= 0.f) return;
  // The smaller gain wins. With RMS 0.1, peak 0.5, target 0.2 and maxPeak 0.8, the choice is
  // between 2 and 1.6, so the clip ends quieter than the target.
  float gain = std::min(targetRms / rms, maxPeak / peak);
  for (float& v : samples) v *= gain;
  SoftLimit(samples);
}

void AudioMastering::SoftLimit(std::vector<float>& samples) {
  // Below the knee the signal passes untouched; above it peaks bend smoothly towards CEILING.
  constexpr float KNEE = 0.7f;
  constexpr float ROOM = CEILING - KNEE;
  for (float& v : samples) {
    float a = std::fabs(v);
    // The curve leaves the knee with slope 1, so there is no corner: 0.8 becomes about 0.795 and
    // 1.2 about 0.941. A second pass would bend the peaks again.
    if (a > KNEE) v = std::copysign(KNEE + ROOM * std::tanh((a - KNEE) / ROOM), v);
  }
}

void AudioMastering::Fade(std::vector<float>& samples, int channels, int sampleRate, float inSeconds,
                          float outSeconds) {
  size_t ch = size_t(std::max(channels, 1));
  size_t frames = samples.size() / ch;
  size_t fin = std::min(frames, size_t(inSeconds * float(sampleRate)));
  size_t fout = std::min(frames, size_t(outSeconds * float(sampleRate)));
  // The first frame becomes exactly 0. A zero-length fade skips the loop and so never divides by
  // zero.
  for (size_t f = 0; f < fin; ++f)
    for (size_t c = 0; c < ch; ++c) samples[f * ch + c] *= float(f) / float(fin);
  for (size_t f = 0; f < fout; ++f) {
    // Counts back from the end, so the last frame is 0. In a clip shorter than both fades
    // together, the overlap is scaled twice.
    size_t at = frames - 1 - f;
    for (size_t c = 0; c < ch; ++c) samples[at * ch + c] *= float(f) / float(fout);
  }
}

void AudioMastering::TrimTail(std::vector<float>& samples, int channels, float threshold) {
  size_t ch = size_t(std::max(channels, 1));
  size_t frames = samples.size() / ch;
  // A frame goes only if all its channels are below the threshold. At least one frame of a
  // non-empty clip is kept, even in silence.
  while (frames > 1) {
    bool quiet = true;
    for (size_t c = 0; c < ch; ++c) quiet = quiet && std::fabs(samples[(frames - 1) * ch + c]) < threshold;
    if (!quiet) break;
    --frames;
  }
  samples.resize(frames * ch);
}

AudioClip AudioMastering::ToClip(const std::string& name, const std::vector<float>& samples, int channels,
                                 int sampleRate) {
  AudioClip clip;
  clip.name = name;
  clip.sampleRate = sampleRate;
  clip.channels = channels;
  clip.samples.resize(samples.size());
  for (size_t i = 0; i < samples.size(); ++i) {
    // Clamping first keeps the product within 16 bits; 1.2 would otherwise give about 39320. The
    // result is symmetric, from -32767 to 32767.
    float v = std::clamp(samples[i], -1.f, 1.f) * 32767.f;
    clip.samples[i] = int16_t(std::lround(v));
  }
  return clip;
}
