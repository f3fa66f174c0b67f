#pragma once
// A small seeded generator owned by one recipe or one song, so that every clip renders the same
// samples on every run and no synthesis touches the game's shared generators.
#include <cstdint>
#include <string_view>

#include "platform/Hash.h"

class SynthRandom {
 public:
  explicit SynthRandom(uint32_t seed = 1) : mState(seed ? seed : 0x9e3779b9u) {}

  // FNV-1a: a stable seed from a clip's name, independent of the order clips are made in.
  static uint32_t SeedFromName(std::string_view name) { return Fnv1a32(name); }

  uint32_t Next() {
    // xorshift32
    mState ^= mState << 13;
    mState ^= mState >> 17;
    mState ^= mState << 5;
    return mState;
  }
  // Uniform in [-1, 1).
  float Bipolar() { return float(Next() >> 8) * (2.f / 16777216.f) - 1.f; }
  // Uniform in [0, 1).
  float Unit() { return float(Next() >> 8) * (1.f / 16777216.f); }

 private:
  uint32_t mState = 1;
};
