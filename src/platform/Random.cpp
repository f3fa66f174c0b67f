#include "platform/Random.h"

#include <chrono>

std::mt19937& Random::Visual() {
  static std::mt19937 gen(12345u);
  return gen;
}

std::mt19937& Random::Music() {
  static std::mt19937 gen(54321u);
  return gen;
}

void Random::SeedVisual(uint32_t seed) { Visual().seed(seed); }

float Random::Range(float min, float max) {
  if (max <= min) return min;
  return std::uniform_real_distribution<float>(min, max)(Visual());
}

int Random::RangeInt(int min, int max) {
  if (max <= min) return min;
  return std::uniform_int_distribution<int>(min, max - 1)(Visual());
}

uint32_t Random::ClockSeed() {
  return uint32_t(std::chrono::high_resolution_clock::now().time_since_epoch().count() & 0xffffffffu);
}
