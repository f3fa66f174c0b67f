/*
 * Draws integers and floats from the live Session's generator and keeps the last unit value in
 * that Session too.
 */
#include "foundation/RulesRandom.h"

#include "platform/Session.h"

RulesRandom::State& RulesRandom::Draws() { return Session::Get().State<State>(); }

float RulesRandom::next() { return Draws().next; }

int RulesRandom::RandomIntFromRange(int min, int max) {
  if (min >= max) return min;
  // The distribution includes both ends, hence max - 1: a range of 0 to 3 yields 0, 1 or 2.
  std::uniform_int_distribution<int> d(min, max - 1);
  return d(rng);
}

float RulesRandom::RandomFloatFromRangeInclusive(float min, float max) {
  // 24 random bits: exactly representable, so u never rounds up to 1.
  Draws().next = float(rng() >> 8) * (1.0f / 16777216.0f);
  return min + (max - min) * next();
}
