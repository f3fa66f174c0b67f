#pragma once
// A sound in memory: interleaved signed 16-bit samples.
#include <cstdint>
#include <string>
#include <vector>

struct AudioClip {
  std::string name;
  int sampleRate = 44100;
  int channels = 1;
  std::vector<int16_t> samples;
  // Frames of a clip that is described but not rendered (the harness keeps time by the length of
  // music it never plays aloud); 0 for a rendered clip.
  int64_t unrenderedFrames = 0;
  // Length in seconds.
  float Length() const {
    if (channels <= 0 || sampleRate <= 0) return 0.f;
    if (samples.empty() && unrenderedFrames > 0) return float(double(unrenderedFrames) / sampleRate);
    return float(samples.size()) / float(channels * sampleRate);
  }
};
