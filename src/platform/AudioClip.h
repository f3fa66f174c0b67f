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
  // Length in seconds.
  float Length() const {
    return channels > 0 && sampleRate > 0 ? float(samples.size()) / float(channels * sampleRate) : 0.f;
  }
};
