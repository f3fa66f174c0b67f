/*
 * Pins the exact results of the Helpers functions for random draws, lists, numbers, text, colours
 * and loop guarding. The random tests share the static generator Helpers::rng, so they open a
 * Session and seed it first, and several compare it with a copy to tell whether numbers were
 * drawn. The colour cache and the loop counter are static too and are reset before use.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "EngineFixture.h"
#include "foundation/Helpers.h"
#include "platform/Session.h"
#include "rules/UniformInt.h"

namespace {

// When max is not above min the answer is min, and the generator's state stays as it was. A draw
// here would shift every later number from the same seed.
TEST(HelpersRandom, EmptyRangeGivesMinWithoutADraw) {
  Session session;
  Helpers::rng.seed(7);
  std::mt19937 before = Helpers::rng;
  EXPECT_EQ(Helpers::RandomIntFromRange(5, 5), 5);
  EXPECT_EQ(Helpers::RandomIntFromRange(9, 2), 9);
  EXPECT_EQ(Helpers::rng, before);
}

// The inclusive form draws even when only one value is possible, unlike the empty range above.
// Returning early for min equal to max would change the sequence that follows.
TEST(HelpersRandom, InclusiveRangeOfOneStillDraws) {
  Session session;
  Helpers::rng.seed(7);
  std::mt19937 before = Helpers::rng;
  EXPECT_EQ(Helpers::RandomIntFromRangeInclusive(1, 1), 1);
  EXPECT_NE(Helpers::rng, before);
}

// The range holds the five values -2 to 2. With 2000 draws, missing either end by chance is out of
// the question.
TEST(HelpersRandom, IntRangeExcludesMaxAndReachesMin) {
  Session session;
  Helpers::rng.seed(11);
  bool sawMin = false, sawTop = false;
  for (int i = 0; i < 2000; ++i) {
    int v = Helpers::RandomIntFromRange(-2, 3);
    ASSERT_GE(v, -2);
    ASSERT_LT(v, 3);
    sawMin |= v == -2;
    sawTop |= v == 2;
  }
  EXPECT_TRUE(sawMin);
  EXPECT_TRUE(sawTop);
  for (int i = 0; i < 500; ++i) {
    int v = Helpers::RandomIntFromRangeInclusive(0, 1);
    ASSERT_TRUE(v == 0 || v == 1);
  }
}

// Helpers::next() gives back the unit value of the last draw without drawing again, so it can be
// read three times in a round. The result is min + (max - min) * unit: a unit value of 0.25 would
// give 3.
TEST(HelpersRandom, FloatDrawKeepsItsUnitValue) {
  Session session;
  Helpers::rng.seed(3);
  for (int i = 0; i < 1000; ++i) {
    float f = Helpers::RandomFloatFromRangeInclusive(2, 6);
    ASSERT_GE(Helpers::next(), 0.f);
    ASSERT_LT(Helpers::next(), 1.f);
    ASSERT_FLOAT_EQ(f, 2 + 4 * Helpers::next());
  }
}

TEST(HelpersRandom, ShuffleDrawsOncePerStepFromTheBack) {
  Session session;
  Helpers::rng.seed(42);
  // Copied before the shuffle, so that both start from the same state.
  std::mt19937 replay = Helpers::rng;
  std::vector<int> list{0, 1, 2, 3, 4, 5, 6};
  Helpers::Shuffle(list);

  // The same draws by hand: j in [0, i) for i = 7 down to 2, swapping j with i - 1.
  std::vector<int> expected{0, 1, 2, 3, 4, 5, 6};
  // Stops before i = 1, where the only choice is the element itself; a draw for it would leave the
  // two generators one step apart.
  for (int i = 7; i > 1; --i) {
    int j = UniformInt(replay, 0, i - 1);
    std::swap(expected[size_t(j)], expected[size_t(i - 1)]);
  }
  EXPECT_EQ(list, expected);
  EXPECT_EQ(Helpers::rng, replay);  // exactly six draws
}

// Taking a 4 from {4, 4, 8} leaves one 4, and taking the 8 leaves no 8, which is why the expected
// count depends on v.
TEST(HelpersRandom, PopRandomAndPopFirstRemove) {
  Session session;
  Helpers::rng.seed(5);
  std::vector<int> list{4, 4, 8};
  int v = Helpers::PopRandom(list);
  EXPECT_EQ(list.size(), 2u);
  // Only the first occurrence goes.
  EXPECT_EQ(std::count(list.begin(), list.end(), v), v == 4 ? 1 : 0);
  std::vector<int> q{1, 2, 3};
  EXPECT_EQ(Helpers::PopFirst(q), 1);
  EXPECT_EQ(q, (std::vector<int>{2, 3}));
}

// An element that is not in the list gives the first one in both directions, as "Z" shows. A list
// of one hands back the element asked about, even if it is not the one listed.
TEST(HelpersLists, NextAndPrevElementWrap) {
  std::vector<std::string> abc{"A", "B", "C"};
  struct Case {
    std::string current, next, prev;
  } cases[] = {{"A", "B", "C"}, {"B", "C", "A"}, {"C", "A", "B"}, {"Z", "A", "A"}};
  for (auto& c : cases) {
    EXPECT_EQ(Helpers::GetNextElement(abc, c.current), c.next) << c.current;
    EXPECT_EQ(Helpers::GetPrevElement(abc, c.current), c.prev) << c.current;
  }
  std::vector<std::string> one{"A"};
  EXPECT_EQ(Helpers::GetNextElement(one, std::string("Q")), "Q");
}

// The % of C++ keeps the sign of the left side: -13 % 6 is -1, which has to become 5.
TEST(HelpersNumbers, ModIsNeverNegative) {
  struct Case {
    int x, m, expected;
  } cases[] = {{-1, 6, 5}, {6, 6, 0}, {-13, 6, 5}, {7, 6, 1}, {0, 3, 0}};
  for (auto& c : cases) EXPECT_EQ(Helpers::mod(c.x, c.m), c.expected) << c.x << " mod " << c.m;
  EXPECT_EQ(Helpers::AtLeast(3, 5), 5);
  EXPECT_EQ(Helpers::AtMost(3.5f, 2.f), 2.f);
}

// Place i is (i - (n - 1) / 2) * spacing, so the first of four at spacing 5 is -1.5 * 5 = -7.5. A
// negative spacing reverses the order.
TEST(HelpersLists, ElementPositionsCentreOnZero) {
  struct Case {
    int n;
    float spacing;
    std::vector<float> expected;
  } cases[] = {
      {0, 5, {}},
      {1, 9, {0}},
      {2, 2, {-1, 1}},
      {3, 2, {-2, 0, 2}},
      {4, 2, {-3, -1, 1, 3}},
      {3, 5, {-5, 0, 5}},
      {4, 5, {-7.5f, -2.5f, 2.5f, 7.5f}},
      {3, -6, {6, 0, -6}},
  };
  for (auto& c : cases) EXPECT_EQ(Helpers::GetElementPositions(c.n, c.spacing), c.expected) << c.n;
}

TEST(HelpersText, SplitCamelCase) {
  EXPECT_EQ(Helpers::SplitCamelCase("LordVargas"), "Lord Vargas");
  EXPECT_EQ(Helpers::SplitCamelCase("alllower"), "alllower");
  EXPECT_EQ(Helpers::SplitCamelCase("KissyRatKing"), "Kissy Rat King");
  // Only a capital after a lower-case letter gets a space.
  EXPECT_EQ(Helpers::SplitCamelCase("ABCdef"), "ABCdef");
}

// Seconds are cut off, not rounded, so 59.9 does not turn into 60. They take two digits, while
// minutes are not padded.
TEST(HelpersText, FormatTimeMinutesSeconds) {
  EXPECT_EQ(Helpers::FormatTimeMinutesSeconds(75), "1:15");
  EXPECT_EQ(Helpers::FormatTimeMinutesSeconds(5), "0:05");
  EXPECT_EQ(Helpers::FormatTimeMinutesSeconds(600), "10:00");
  EXPECT_EQ(Helpers::FormatTimeMinutesSeconds(59.9f), "0:59");
}

// Each token is replaced wherever it occurs, also when two stand side by side, and the text around
// them is kept.
TEST(HelpersText, AddIcons) {
  EXPECT_EQ(Helpers::AddIcons("{M}{VP}"), "<sprite=\"icons\" name=money><sprite=\"icons\" name=victory>");
  EXPECT_EQ(Helpers::AddIcons("3 {W} and {W}"),
            "3 <sprite=\"icons\" name=wood> and <sprite=\"icons\" name=wood>");
}

// The fixture supplies LoggedCount, with which the tests check what was logged and at which level.
class HelpersLogged : public EngineFixture {};

TEST_F(HelpersLogged, HexToColorParsesOnceAndReadsAlpha) {
  // The cache is emptied so that the size at the end counts just the two texts used here.
  Helpers::colorDict.clear();
  Color grey = Helpers::HexToColor("8E8E8E");
  EXPECT_FLOAT_EQ(grey.r, 142 / 255.f);
  EXPECT_FLOAT_EQ(grey.g, 142 / 255.f);
  EXPECT_FLOAT_EQ(grey.a, 1);
  Color half = Helpers::HexToColor("9AA57080");
  EXPECT_FLOAT_EQ(half.a, 128 / 255.f);
  EXPECT_FLOAT_EQ(half.r, 0x9A / 255.f);
  // A cached text is not parsed again: a planted entry wins.
  Helpers::colorDict["9AA57080"] = Color::Black();
  EXPECT_EQ(Helpers::HexToColor("9AA57080"), Color::Black());
  EXPECT_EQ(Helpers::colorDict.size(), 2u);
}

// "12G" has the wrong length and "ZZ0000" the wrong digits. Both fall back to white, and neither
// leaves an entry in the cache.
TEST_F(HelpersLogged, HexToColorOfBadTextLogsAndCachesNothing) {
  Helpers::colorDict.clear();
  EXPECT_EQ(Helpers::HexToColor("12G"), Color::White());
  EXPECT_EQ(Helpers::HexToColor("ZZ0000"), Color::White());
  EXPECT_TRUE(Helpers::colorDict.empty());
  EXPECT_EQ(LoggedCount("Not a hex colour: 'ZZ0000'", LogLevel::Error), 1);
}

TEST_F(HelpersLogged, WhileLoopTickGivesUpOnTheTenThousandthRound) {
  // The counter is shared, so without this reset the rounds of an earlier loop would count towards
  // the limit.
  Helpers::StartWhileLoopCounter();
  for (int i = 0; i < 9999; ++i) ASSERT_TRUE(Helpers::WhileLoopTick()) << i;
  EXPECT_EQ(LoggedCount("Insanity in while loop", LogLevel::Error), 0);
  EXPECT_FALSE(Helpers::WhileLoopTick());
  EXPECT_EQ(LoggedCount("Insanity in while loop", LogLevel::Error), 1);
  // Passing false logs a warning in place of an error. The limit stays exceeded until the counter
  // is started again.
  EXPECT_FALSE(Helpers::WhileLoopTick(false));
  EXPECT_EQ(LoggedCount("Insanity in while loop", LogLevel::Warning), 1);
  EXPECT_EQ(Helpers::whileLoopCounter(), 10001);
  Helpers::StartWhileLoopCounter();
  EXPECT_TRUE(Helpers::WhileLoopTick());
}

// The values are out of order here and in the list below, so an ascending result cannot come from
// the order of declaration.
enum class Tint : int32_t { None = 0, Red = 4, Blue = 2 };
}  // namespace

// Stands outside the unnamed namespace because a specialisation must be declared in a namespace
// that encloses its template.
template <>
struct EnumValues<Tint> {
  static constexpr Tint all[] = {Tint::Red, Tint::None, Tint::Blue};
};

namespace {
// Passing true leaves out None, the value 0.
TEST(HelpersLists, AllEnumTypesAscending) {
  EXPECT_EQ(Helpers::GetAllEnumTypes<Tint>(false), (std::vector<Tint>{Tint::None, Tint::Blue, Tint::Red}));
  EXPECT_EQ(Helpers::GetAllEnumTypes<Tint>(true), (std::vector<Tint>{Tint::Blue, Tint::Red}));
}
}  // namespace

// Each session's rules generator starts from the same state: a fresh session draws what the
// first one drew, whatever was drawn in between.
TEST(HelpersRandom, AFreshSessionStartsTheGeneratorAgain) {
  // Held in an optional so that the first session can be ended before the second begins.
  std::optional<Session> session(std::in_place);
  const auto first = Helpers::rng();
  for (int i = 0; i < 10; ++i) Helpers::rng();
  session.reset();
  session.emplace();
  EXPECT_EQ(Helpers::rng(), first);
  // The count of draws starts again with the session too: only the draw just above is in it.
  EXPECT_EQ(Helpers::rng.Draws(), 1u);
}
