#pragma once
// The one way the rules turn a generator's numbers into an integer in a range. The standard
// library leaves the method to each implementation, and libc++ draws differently from
// libstdc++: with std::uniform_int_distribution every recorded replay would play out
// differently under another standard library. This is libstdc++'s method for a 32-bit generator
// (Lemire's nearly divisionless rejection), written out, so every build draws what the replays
// recorded: the same values and the same number of draws.
#include <cstdint>

// Uniform in [lo, hi], both included; lo must not exceed hi. G gives 32 random bits a draw.
template <class G>
int UniformInt(G& generator, int lo, int hi) {
  static_assert(G::min() == 0 && G::max() == 0xFFFFFFFFu, "UniformInt needs a generator of 32 bits");
  const uint32_t span = uint32_t(hi) - uint32_t(lo);
  // The whole range of int: every 32-bit number is a result.
  if (span == 0xFFFFFFFFu) return int(uint32_t(generator()) + uint32_t(lo));
  const uint32_t count = span + 1;
  uint64_t product = uint64_t(uint32_t(generator())) * count;
  uint32_t low = uint32_t(product);
  if (low < count) {
    // Reject the few products that would favour the low results: 2^32 mod count of them.
    const uint32_t threshold = (0u - count) % count;
    while (low < threshold) {
      product = uint64_t(uint32_t(generator())) * count;
      low = uint32_t(product);
    }
  }
  return int(uint32_t(product >> 32) + uint32_t(lo));
}
