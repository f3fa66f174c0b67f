#pragma once
// The rules' generator: a Mersenne twister that remembers the seed it was last given and counts
// the numbers drawn since, so that its exact state can be written down in two numbers (a replay
// starts a match from them) and rebuilt later with Restore.
#include <cstdint>
#include <random>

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
