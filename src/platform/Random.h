#pragma once
// The engine's generator for purely visual randomness (shakes, sparkles, start offsets). Game
// rules never use it; they draw from their own shared generator.
#include <cstdint>
#include <random>

class Random {
 public:
  static std::mt19937& Visual();
  static void SeedVisual(uint32_t seed);
  // Uniform in [min, max).
  static float Range(float min, float max);
  // Uniform in [min, max); min when max <= min.
  static int RangeInt(int min, int max);
  // A seed from the clock, for the game's own generator at start-up.
  static uint32_t ClockSeed();
};
