/*
 * Turns raw draws of the session's generator into bounded integers and floats, and keeps the last
 * unit value in the session.
 */
#include "foundation/RulesRandom.h"

#include "platform/Session.h"
#include "rules/UniformInt.h"

RulesRandom::State& RulesRandom::Draws() { return Session::Get().State<State>(); }

float RulesRandom::next() { return Draws().next; }

int RulesRandom::RandomIntFromRange(int min, int max) {
  if (min >= max) return min;
  // The exclusive max becomes inclusive here: 0 and 3 give 0, 1 or 2.
  return UniformInt(rng, min, max - 1);
}

float RulesRandom::RandomFloatFromRangeInclusive(float min, float max) {
  // 24 random bits: exactly representable, so u never rounds up to 1.
  Draws().next = float(rng() >> 8) * (1.0f / 16777216.0f);
  return min + (max - min) * next();
}
