#pragma once
// The last steps every synthesised clip goes through: loudness matching, a soft peak limiter,
// click-free fades and conversion to 16-bit samples. Also the level measures the tests use.
#include <string>
#include <vector>

#include "platform/AudioClip.h"

class AudioMastering {
 public:
  // Peak of the limiter's output; keeps a margin below full scale.
  static constexpr float CEILING = 0.95f;

  // Loudest RMS over windows of windowSeconds (interleaved samples, all channels together).
  static float WindowRms(const std::vector<float>& samples, int channels, int sampleRate, float windowSeconds);
  static float WindowRms(const std::vector<int16_t>& samples, int channels, int sampleRate, float windowSeconds);
  static float Peak(const std::vector<float>& samples);

  // Scales so that the loudest window reaches targetRms (never amplifying the peak beyond
  // maxPeak before limiting), then soft-limits everything above the knee to CEILING.
  static void MatchLoudness(std::vector<float>& samples, int channels, int sampleRate, float targetRms,
                            float windowSeconds, float maxPeak);
  static void SoftLimit(std::vector<float>& samples);
  // Linear fade-in and fade-out, per frame of interleaved samples.
  static void Fade(std::vector<float>& samples, int channels, int sampleRate, float inSeconds, float outSeconds);
  // Drops the trailing frames quieter than threshold (echo and decay tails that round to 0).
  static void TrimTail(std::vector<float>& samples, int channels, float threshold);
  static AudioClip ToClip(const std::string& name, const std::vector<float>& samples, int channels, int sampleRate);
};
