#pragma once
// The engine's generators for purely visual randomness (shakes, sparkles, start offsets) and for
// the music, kept by the live Session. Game rules never use them; they draw from their own shared generator.
#include <cstdint>
#include <random>

class Random {
 public:
  static std::mt19937& Visual();
  static void SeedVisual(uint32_t seed);
  // Music's own generator (which track plays next): a track ends whenever the audio device has
  // played it out, so its draws must move neither the rules' nor the visual sequence.
  static std::mt19937& Music();
  // Uniform in [min, max).
  static float Range(float min, float max);
  // Uniform in [min, max); min when max <= min.
  static int RangeInt(int min, int max);
  // A seed from the clock, for the game's own generator at start-up.
  static uint32_t ClockSeed();
};
