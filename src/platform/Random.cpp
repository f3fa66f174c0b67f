/*
 * Serves visual and music randomness from two generators kept in the session, so drawing from one
 * never moves the other's sequence.
 */
#include "platform/Random.h"
#include "platform/Session.h"

#include <chrono>

namespace {
// The session's two generators, from the same seeds in every session.
struct Generators {
  std::mt19937 visual{12345u};
  std::mt19937 music{54321u};
};
}  // namespace

std::mt19937& Random::Visual() { return Session::Get().State<Generators>().visual; }

std::mt19937& Random::Music() { return Session::Get().State<Generators>().music; }

void Random::SeedVisual(uint32_t seed) { Visual().seed(seed); }

float Random::Range(float min, float max) {
  // An empty or reversed range returns without drawing, leaving the sequence where it was.
  if (max <= min) return min;
  return std::uniform_real_distribution<float>(min, max)(Visual());
}

int Random::RangeInt(int min, int max) {
  if (max <= min) return min;
  // This distribution includes both ends, hence max - 1: RangeInt(0, 3) yields 0, 1 or 2.
  return std::uniform_int_distribution<int>(min, max - 1)(Visual());
}

uint32_t Random::ClockSeed() {
  return uint32_t(std::chrono::high_resolution_clock::now().time_since_epoch().count() & 0xffffffffu);
}
