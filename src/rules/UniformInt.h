#pragma once
// The one way the rules turn a generator's numbers into an integer in a range. The standard
// library leaves the method to each implementation, and libc++ draws differently from
// libstdc++: with std::uniform_int_distribution every recorded replay would play out
// differently under another standard library. This is libstdc++'s method for a 32-bit generator
// (Lemire's nearly divisionless rejection), written out, so every build draws what the replays
// recorded: the same values and the same number of draws.
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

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

// Shuffles items in place, drawing the same on every standard library (std::shuffle's method is
// each library's own): libstdc++'s, written out. It draws two swap positions at a time while
// (n + 1) * n fits in an int, so up to 46340 items; longer lists, which libstdc++ would still
// pair up to 65535, are shuffled one position at a time.
template <class T, class G>
void Shuffle(std::vector<T>& items, G& generator) {
  const size_t n = items.size();
  if (n < 2) return;
  size_t i = 1;
  if (n <= 46340) {
    // An even count leaves an odd number of positions to fill: the first goes alone.
    if (n % 2 == 0) {
      std::swap(items[i], items[size_t(UniformInt(generator, 0, 1))]);
      ++i;
    }
    while (i != n) {
      const int range = int(i) + 1;
      const int both = UniformInt(generator, 0, range * (range + 1) - 1);
      std::swap(items[i], items[size_t(both / (range + 1))]);
      ++i;
      std::swap(items[i], items[size_t(both % (range + 1))]);
      ++i;
    }
    return;
  }
  for (; i != n; ++i) std::swap(items[i], items[size_t(UniformInt(generator, 0, int(i)))]);
}
