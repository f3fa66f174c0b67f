#include "rules/UniformInt.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <random>
#include <utility>
#include <vector>

namespace {

// Ranges of every shape: a single value, tiny, around zero, negative, powers of two and their
// neighbours, spans near 2^32 where most draws are rejected, and the whole of int.
const std::pair<int, int> RANGES[] = {
    {0, 0},         {5, 5},          {0, 1},           {0, 2},          {0, 6},
    {-3, 3},        {-10, -4},       {0, 99},          {1, 1000},       {0, 255},
    {0, 256},       {0, 65535},      {-65536, 65536},  {0, INT_MAX},    {INT_MIN, 0},
    {INT_MIN, -1},  {-1500000000, 1500000000},          {-2000000000, 2100000000},
    {INT_MIN + 1, INT_MAX},           {INT_MIN, INT_MAX - 1},            {INT_MIN, INT_MAX},
};

#ifdef __GLIBCXX__
// Against the standard library this game was recorded with: the same results and the same
// number of numbers taken from the generator, range after range on one running generator.
TEST(UniformInt, DrawsWhatLibstdcxxDraws) {
  std::mt19937 ours(20240917u), theirs(20240917u);
  for (int round = 0; round < 200; ++round) {
    for (auto [lo, hi] : RANGES) {
      for (int i = 0; i < 50; ++i) {
        const int expected = std::uniform_int_distribution<int>(lo, hi)(theirs);
        ASSERT_EQ(UniformInt(ours, lo, hi), expected) << "[" << lo << ", " << hi << "] round " << round;
      }
      ASSERT_EQ(ours, theirs) << "a different number of draws in [" << lo << ", " << hi << "]";
    }
  }
  // Every small range the rules use (a bag, a list of cells), from many seeds.
  for (uint32_t seed = 1; seed <= 300; ++seed) {
    std::mt19937 a(seed), b(seed);
    for (int n = 1; n <= 40; ++n) ASSERT_EQ(UniformInt(a, 0, n - 1), std::uniform_int_distribution<int>(0, n - 1)(b));
    ASSERT_EQ(a, b);
  }
}

// The shuffle against std::shuffle: every order and every draw the same, for lists of every
// small length (odd and even) from many seeds.
TEST(UniformInt, ShuffleShufflesAsLibstdcxxDoes) {
  for (uint32_t seed = 1; seed <= 200; ++seed) {
    std::mt19937 ours(seed), theirs(seed);
    for (int n = 0; n <= 41; ++n) {
      std::vector<int> a(static_cast<size_t>(n)), b(static_cast<size_t>(n));
      for (int k = 0; k < n; ++k) a[size_t(k)] = b[size_t(k)] = k;
      Shuffle(a, ours);
      std::shuffle(b.begin(), b.end(), theirs);
      ASSERT_EQ(a, b) << "seed " << seed << ", " << n << " items";
      ASSERT_EQ(ours, theirs);
    }
  }
}
#endif

// Recorded from libstdc++ once, so that a build with any other standard library still checks
// that it draws the replays' numbers.
TEST(UniformInt, KnownDrawsOfAFixedSeed) {
  std::mt19937 g(7u);
  std::vector<int> drawn;
  for (int n : {2, 3, 6, 7, 10, 100, 689}) drawn.push_back(UniformInt(g, 0, n - 1));
  drawn.push_back(UniformInt(g, -1500000000, 1500000000));
  drawn.push_back(UniformInt(g, INT_MIN, INT_MAX));
  EXPECT_EQ(drawn, (std::vector<int>{0, 0, 4, 2, 4, 97, 498, -133245277, 2052949340}));
}

}  // namespace
