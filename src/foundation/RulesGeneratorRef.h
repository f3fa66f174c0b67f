#pragma once
// While the rules still live in the scene's classes they draw through this reference to the
// generator that the live match's state holds.
#include <cstdint>

#include "foundation/LiveMatch.h"
#include "rules/RulesGenerator.h"

// The live match's rules generator, reached by name: every draw of the rules goes through one
// of these, which keeps no state of its own.
class RulesGeneratorRef {
 public:
  using result_type = RulesGenerator::result_type;
  static constexpr result_type min() { return RulesGenerator::min(); }
  static constexpr result_type max() { return RulesGenerator::max(); }

  RulesGenerator& Get() const { return LiveMatch::State().rng; }
  operator RulesGenerator&() const { return Get(); }
  result_type operator()() const { return Get()(); }
  void seed(uint32_t s) const { Get().seed(s); }
  void discard(unsigned long long n) const { Get().discard(n); }
  void Restore(uint32_t s, uint64_t draws) const { Get().Restore(s, draws); }
  uint32_t Seed() const { return Get().Seed(); }
  uint64_t Draws() const { return Get().Draws(); }
};
