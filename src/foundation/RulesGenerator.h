#pragma once
// The rules' generator: a Mersenne twister that remembers the seed it was last given and counts
// the numbers drawn since, so that its exact state can be written down in two numbers (a replay
// starts a match from them) and rebuilt later with Restore.
#include <cstdint>
#include <random>

#include "platform/Session.h"

class RulesGenerator : public std::mt19937 {
 public:
  explicit RulesGenerator(uint32_t s = default_seed) : std::mt19937(s), seed_(s) {}

  result_type operator()() {
    ++draws_;
    return std::mt19937::operator()();
  }
  void seed(uint32_t s) {
    std::mt19937::seed(s);
    seed_ = s;
    draws_ = 0;
  }
  void discard(unsigned long long n) {
    std::mt19937::discard(n);
    draws_ += n;
  }
  // The state `draws` numbers after `seed`.
  void Restore(uint32_t s, uint64_t draws) {
    seed(s);
    discard(draws);
  }

  uint32_t Seed() const { return seed_; }
  uint64_t Draws() const { return draws_; }

 private:
  uint32_t seed_;
  uint64_t draws_ = 0;
};

// The live Session's rules generator, reached by name: every draw of the rules goes through one
// of these, which keeps no state of its own.
class RulesGeneratorRef {
 public:
  using result_type = RulesGenerator::result_type;
  static constexpr result_type min() { return RulesGenerator::min(); }
  static constexpr result_type max() { return RulesGenerator::max(); }

  RulesGenerator& Get() const { return Session::Get().State<Record>().generator; }
  operator RulesGenerator&() const { return Get(); }
  result_type operator()() const { return Get()(); }
  void seed(uint32_t s) const { Get().seed(s); }
  void discard(unsigned long long n) const { Get().discard(n); }
  void Restore(uint32_t s, uint64_t draws) const { Get().Restore(s, draws); }
  uint32_t Seed() const { return Get().Seed(); }
  uint64_t Draws() const { return Get().Draws(); }

 private:
  // A session's generator starts from the same seed in every session.
  struct Record {
    RulesGenerator generator{12345u};
  };
};
