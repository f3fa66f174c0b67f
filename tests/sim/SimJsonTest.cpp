/*
 * Checks the JSON value type by parsing literal texts and comparing what Write gives back, which
 * exercises parser and writer together. Further tests cover lookup by pointer, equality and
 * building an object member by member. Parse returns an empty result for bad input and can fill in
 * an error message.
 */
#include <gtest/gtest.h>

#include "sim/SimJson.h"

namespace {

TEST(SimJson, WritesWhatItParses) {
  // Text in canonical compact form reads and writes back unchanged.
  const char* cases[] = {
      "null", "true", "false", "0", "-17", "9007199254740993", "0.5", "1.017", "-0.25", "1e+100",
      "\"\"", "\"Rat\"", "\"quote \\\" backslash \\\\ newline \\n tab \\t\"", "\"\\u0001\"", "\"h\xc3\xa9x\"",
      "[]", "{}", "[1,[2,[3]],{\"a\":null}]",
      "{\"frame\":1,\"time\":0.017,\"scene\":\"game\",\"actors\":[{\"id\":2,\"type\":\"Rat\"}]}",
  };
  // 9007199254740993 is 2^53 + 1, which a double cannot hold, so its round trip shows that
  // integers are not kept as doubles. The last case also shows that members stay in the order they
  // were read.
  for (const char* text : cases) {
    std::string error;
    auto v = SimJson::Parse(text, &error);
    ASSERT_TRUE(v) << text << ": " << error;
    EXPECT_EQ(v->Write(), text);
  }
}

TEST(SimJson, ParsesWhitespaceAndEscapes) {
  auto v = SimJson::Parse(" { \"a\" : [ 1 , 2.5 ] ,\n\"b\":\"\\u00e9\\ud83d\\ude00\\/\" } ");
  ASSERT_TRUE(v);
  EXPECT_EQ(v->Write(), "{\"a\":[1,2.5],\"b\":\"\xc3\xa9\xf0\x9f\x98\x80/\"}");
}

TEST(SimJson, RejectsWhatIsNotJson) {
  const char* cases[] = {
      "", "game", "'game'", "01", "1.", ".5", "+1", "-", "1e", "[1,]", "[1 2]", "{\"a\"}", "{\"a\":1,}",
      "{a:1}", "\"open", "\"bad \\x escape\"", "\"\\ud800\"", "\"\\udc00\"", "nul", "true false", "[1]]",
      "\"tab\there\"",
  };
  for (const char* text : cases) {
    std::string error;
    EXPECT_FALSE(SimJson::Parse(text, &error)) << "'" << text << "'";
    EXPECT_FALSE(error.empty()) << text;
  }
}

TEST(SimJson, DeepNestingIsRefusedNotCrashed) {
  // A recursive parser without a depth limit would exhaust the stack here. The text is unclosed
  // and has to fail anyway; what matters is that Parse returns. A depth of 100 must still work.
  std::string deep(100000, '[');
  EXPECT_FALSE(SimJson::Parse(deep));
  std::string fine = std::string(100, '[') + std::string(100, ']');
  EXPECT_TRUE(SimJson::Parse(fine));
}

TEST(SimJson, PointerWalksMembersAndIndices) {
  // Holds awkward keys on purpose: one with a slash, one with a tilde, an empty one, and "4",
  // which looks like an index but names a member.
  auto doc = SimJson::Parse(
      "{\"score\":4,\"actors\":[{\"type\":\"Welko\"},{\"type\":\"Rat\",\"statuses\":[{\"turns\":2}]}],"
      "\"killValues\":{\"4\":1},\"a/b\":1,\"m~n\":2,\"\":3}");
  ASSERT_TRUE(doc);
  struct Case {
    const char* pointer;
    const char* expected;  // null: no such path
  };
  // In a pointer ~1 stands for a slash and ~0 for a tilde, and "/" names the member with the empty
  // key. "/actors/01" fails although index 1 exists, because leading zeros are not accepted.
  const Case cases[] = {
      {"/score", "4"},
      {"/actors/0/type", "\"Welko\""},
      {"/actors/1/statuses/0/turns", "2"},
      {"/killValues/4", "1"},
      {"/a~1b", "1"},
      {"/m~0n", "2"},
      {"/", "3"},
      {"", nullptr},  // the whole document, checked below
      {"/actors/2", nullptr},
      {"/actors/01", nullptr},
      {"/actors/-1", nullptr},
      {"/actors/x", nullptr},
      {"/score/0", nullptr},
      {"/missing", nullptr},
      {"score", nullptr},
  };
  for (const Case& c : cases) {
    const SimJson* at = doc->At(c.pointer);
    if (std::string(c.pointer).empty()) {
      // Compares addresses: the empty pointer yields the document itself, not a copy.
      ASSERT_EQ(at, &*doc);
      continue;
    }
    if (!c.expected) {
      EXPECT_EQ(at, nullptr) << c.pointer;
    } else {
      ASSERT_NE(at, nullptr) << c.pointer;
      EXPECT_EQ(at->Write(), c.expected) << c.pointer;
    }
  }
}

TEST(SimJson, ComparesNumbersByValueAndObjectsByContent) {
  // Dereferences the result unchecked, so use it only with valid JSON.
  auto j = [](const char* t) { return *SimJson::Parse(t); };
  EXPECT_EQ(j("1"), j("1.0"));
  EXPECT_EQ(j("0.5"), j("5e-1"));
  // 31/60 is 0.51666..., which Seconds rounds to 0.517, so a script can compare a time with the
  // value it sees printed.
  EXPECT_EQ(SimJson::Seconds(31.0 / 60.0), j("0.517"));
  EXPECT_EQ(j("{\"a\":1,\"b\":[true,null]}"), j("{\"b\":[true,null],\"a\":1.0}"));
  EXPECT_FALSE(j("1") == j("2"));
  EXPECT_FALSE(j("1") == j("\"1\""));
  EXPECT_FALSE(j("0") == j("false"));
  EXPECT_FALSE(j("null") == j("0"));
  EXPECT_FALSE(j("[1,2]") == j("[2,1]"));
  EXPECT_FALSE(j("{\"a\":1}") == j("{\"a\":1,\"b\":1}"));
  // As doubles these two neighbours would be equal, so integers have to be compared as integers.
  EXPECT_FALSE(j("9007199254740993") == j("9007199254740992"));
}

TEST(SimJson, SecondsShowAtMostThreeDecimals) {
  EXPECT_EQ(SimJson::Seconds(1.0 / 60.0).Write(), "0.017");
  // A hair under one second rounds up to 1 and is written without decimals.
  EXPECT_EQ(SimJson::Seconds(60.0 / 60.0 - 1e-12).Write(), "1");
  EXPECT_EQ(SimJson::Seconds(0.0).Write(), "0");
  EXPECT_EQ(SimJson::Seconds(12345.6789).Write(), "12345.679");
}

TEST(SimJson, SetKeepsTheFirstPositionOfAKey) {
  SimJson o = SimJson::Object();
  o.Set("frame", 1);
  o.Set("time", 0.5);
  // Replaces the value where it stands; frame does not move behind time.
  o.Set("frame", 2);
  EXPECT_EQ(o.Write(), "{\"frame\":2,\"time\":0.5}");
}

}  // namespace
