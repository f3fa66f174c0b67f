#pragma once
// Which data of a clip an audio backend made its own copy from (a converted chunk, a page's
// buffer). A clip replaced in place, or a new clip at a freed address, no longer matches the
// stamp, and its copy must be made again.
#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/AudioClip.h"

struct AudioClipStamp {
  std::string name;
  const int16_t* samples = nullptr;
  size_t sampleCount = 0;

  static AudioClipStamp Of(const AudioClip& clip) { return {clip.name, clip.samples.data(), clip.samples.size()}; }
  bool Matches(const AudioClip& clip) const {
    return samples == clip.samples.data() && sampleCount == clip.samples.size() && name == clip.name;
  }
};
