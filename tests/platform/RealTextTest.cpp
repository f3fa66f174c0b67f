/*
 * Runs RealText and its Portable form on the same input and compares the text, the stop position,
 * the error code and the bits of the result. A template does this for generated doubles and
 * floats, while two tables pin chosen values and odd or malformed input. Seeds are fixed, so a
 * failure comes back on the next run.
 */
#include "platform/RealText.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <string>

// The portable form stands in for floating-point <charconv> where the standard library has none;
// wherever it has one, both must agree exactly.

namespace {

// Bits must be an unsigned integer as wide as T, since sizeof v bytes are copied out of it. The
// loop ends once five mismatches are counted, to keep a broken conversion from flooding the log.
template <class T, class Bits>
void ExpectPortableMatchesStandard(uint64_t seed, int count) {
  std::mt19937_64 gen(seed);
  int mismatches = 0;
  for (int i = 0; i < count && mismatches < 5; ++i) {
    T v = 0;
    switch (i % 3) {
      case 0: {  // any bit pattern: every exponent, subnormals, infinities
        const Bits bits = Bits(gen());
        std::memcpy(&v, &bits, sizeof v);
        break;
      }
      case 1:  // short decimals, as settings and dumps hold
        // For example 12345 with exponent 3 gives 12.345.
        v = T(double(gen() % 100000) / std::pow(10.0, double(gen() % 8)));
        break;
      default:  // powers of two, where the neighbours are not evenly spaced
        // Exponents run from -125 to 124, which stay normal numbers even in a float.
        v = std::ldexp(T(1), int(gen() % 250) - 125);
    }
    // A NaN's text does not keep its payload, so the bitwise read-back check below could not hold.
    if (std::isnan(v)) continue;
    const std::string expected = RealText::Shortest(v);
    const std::string got = RealText::Portable::Shortest(v);
    if (got != expected) {
      ++mismatches;
      ADD_FAILURE() << "Shortest: standard " << expected << ", portable " << got;
    }
    T a = 0, b = 0;
    const auto ra = RealText::Parse(expected.data(), expected.data() + expected.size(), a);
    const auto rb = RealText::Portable::Parse(expected.data(), expected.data() + expected.size(), b);
    // Bits are compared instead of values because 0 == -0 would hide a lost sign.
    if (ra.ptr != rb.ptr || ra.ec != rb.ec || std::memcmp(&a, &b, sizeof a) != 0) {
      ++mismatches;
      ADD_FAILURE() << "Parse of " << expected << " differs";
    }
    if (std::memcmp(&a, &v, sizeof v) != 0) {
      ++mismatches;
      ADD_FAILURE() << expected << " does not read back as the same number";
    }
  }
}

}  // namespace

TEST(RealText, PortableShortestAndParseMatchTheStandardLibraryOnDoubles) {
  ExpectPortableMatchesStandard<double, uint64_t>(1, 90000);
}

TEST(RealText, PortableShortestAndParseMatchTheStandardLibraryOnFloats) {
  ExpectPortableMatchesStandard<float, uint32_t>(2, 90000);
}

TEST(RealText, ShortestTextTable) {
  // The shorter of plain and exponent notation wins: 1e+06 beats 1000000. On a tie plain wins, as
  // with 0.001 against 1e-03, both five characters.
  struct Case {
    double value;
    const char* text;
  } cases[] = {
      {0.517, "0.517"}, {-0.0, "-0"},   {0.0, "0"},           {1e6, "1e+06"},
      {123456.0, "123456"}, {1e-7, "1e-07"}, {0.001, "0.001"}, {1.5e300, "1.5e+300"},
      {std::ldexp(1.0, -24), "5.960464477539063e-08"},
      {std::numeric_limits<double>::infinity(), "inf"},
      {std::ldexp(1.0, 70), "1180591620717411303424"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(RealText::Shortest(c.value), c.text);
    EXPECT_EQ(RealText::Portable::Shortest(c.value), c.text);
  }
  // Must be shortened as a float; widened to double first, 0.1f would need 0.10000000149011612.
  EXPECT_EQ(RealText::Portable::Shortest(0.1f), "0.1");
  EXPECT_EQ(RealText::Portable::Shortest(16777216.0f), "16777216");
}

TEST(RealText, ParseTakesWhatFromCharsTakes) {
  // Where each form stops and what it says, on the inputs where strtod and from_chars part ways.
  const char* inputs[] = {"1e400", "-1e400", "1e-400", "4.9e-324", "1e-310", "-0",      "inf",
                          "-inf",  "Infinity", "nan", "nan(12)", "nan(",  "+1",       " 1",
                          "1e",    "1e+",   "1e+x",   ".5",   "5.",     ".",      "-",       "0x10",
                          "1.5e3x", "",     "00012",  "3.5e38", "1e-46", "-.5e-3"};
  for (const char* s : inputs) {
    const char* end = s + std::strlen(s);
    // Starting from 7 shows whether a form writes to its output on failure, since both must leave
    // the same value behind.
    double a = 7, b = 7;
    float fa = 7, fb = 7;
    const auto ra = RealText::Parse(s, end, a);
    const auto rb = RealText::Portable::Parse(s, end, b);
    // Floats get their own pass because the limits differ: 3.5e38 and 1e-46 fit a double but lie
    // outside the float range.
    const auto rfa = RealText::Parse(s, end, fa);
    const auto rfb = RealText::Portable::Parse(s, end, fb);
    EXPECT_EQ(ra.ptr - s, rb.ptr - s) << s;
    EXPECT_EQ(ra.ec, rb.ec) << s;
    // Two NaNs count as equal whatever their bits.
    EXPECT_TRUE(std::memcmp(&a, &b, sizeof a) == 0 || (std::isnan(a) && std::isnan(b))) << s;
    EXPECT_EQ(rfa.ptr - s, rfb.ptr - s) << s;
    EXPECT_EQ(rfa.ec, rfb.ec) << s;
    EXPECT_TRUE(std::memcmp(&fa, &fb, sizeof fa) == 0 || (std::isnan(fa) && std::isnan(fb))) << s;
  }
  double v = 7;
  const std::string big = "1e400";
  EXPECT_EQ(RealText::Portable::Parse(big.data(), big.data() + big.size(), v).ec,
            std::errc::result_out_of_range);
  // An overflowing parse leaves the output untouched instead of storing infinity.
  EXPECT_EQ(v, 7);
}
