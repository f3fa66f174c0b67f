/*
 * Pins down the bytes of the two save tables and how damaged bytes are read. A record is a key
 * with a length prefix, followed by a four-byte integer or by a string with its own prefix, and a
 * file is just its records in a row. Encoding follows the order of the table. Decoding reports
 * damage by returning false with an error, yet leaves the complete records before it in the table,
 * which recovery builds on.
 */
#include "persistence/SaveFile.h"

#include <gtest/gtest.h>

namespace {
using Bytes = SaveFile::Bytes;

// The prefix 0x0D is 13, the letters of changedAmount. -5 is FFFFFFFB in two's complement, stored
// with the low byte first.
TEST(SaveFile, IntRecordsAreLengthPrefixedKeysAndLittleEndianValues) {
  SaveFile::IntTable table;
  table.Set("numWins", 3);
  table.Set("changedAmount", -5);
  Bytes expected = {0x07, 'n', 'u', 'm', 'W', 'i', 'n', 's', 0x03, 0x00, 0x00, 0x00,
                    0x0D, 'c', 'h', 'a', 'n', 'g', 'e', 'd', 'A', 'm', 'o', 'u', 'n', 't', 0xFB, 0xFF, 0xFF, 0xFF};
  EXPECT_EQ(SaveFile::EncodeInts(table), expected);
}

// Each byte carries seven bits, lowest first, and its top bit says that another follows. 200 is 1
// * 128 + 72, so 72 with the top bit set gives C8, then 01. 127 and 128 sit on either side of the
// step to two bytes.
TEST(SaveFile, LengthPrefixesUseSevenBitGroups) {
  struct Case {
    size_t length;
    Bytes prefix;
  };
  const Case cases[] = {
      {0, {0x00}},           {127, {0x7F}},         {128, {0x80, 0x01}},
      {200, {0xC8, 0x01}},   {2755, {0xC3, 0x15}},  {16384, {0x80, 0x80, 0x01}},
  };
  for (const Case& c : cases) {
    SaveFile::StringTable table;
    table.Set("k", std::string(c.length, 'x'));
    Bytes bytes = SaveFile::EncodeStrings(table);
    // The 2 is the key: its prefix 01 and the letter k.
    ASSERT_EQ(bytes.size(), 2 + c.prefix.size() + c.length) << c.length;
    EXPECT_EQ(Bytes(bytes.begin(), bytes.begin() + 2), (Bytes{0x01, 'k'}));
    EXPECT_EQ(Bytes(bytes.begin() + 2, bytes.begin() + 2 + static_cast<long>(c.prefix.size())), c.prefix) << c.length;

    SaveFile::StringTable back;
    std::string error;
    ASSERT_TRUE(SaveFile::DecodeStrings(bytes, back, error)) << error;
    EXPECT_EQ(*back.Find("k"), std::string(c.length, 'x'));
  }
}

TEST(SaveFile, RecordsFollowTheOrderKeysWereFirstStored) {
  SaveFile::IntTable table;
  table.Set("b", 1);
  table.Set("a", 2);
  table.Set("b", 3);  // overwriting keeps the first position
  Bytes expected = {0x01, 'b', 3, 0, 0, 0, 0x01, 'a', 2, 0, 0, 0};
  EXPECT_EQ(SaveFile::EncodeInts(table), expected);
  // Clear also forgets the positions, so "a" now comes first.
  table.Clear();
  table.Set("a", 2);
  table.Set("b", 3);
  EXPECT_EQ(SaveFile::EncodeInts(table), (Bytes{0x01, 'a', 2, 0, 0, 0, 0x01, 'b', 3, 0, 0, 0}));
}

TEST(SaveFile, EmptyTableIsAnEmptyFileAndReadsBackEmpty) {
  EXPECT_TRUE(SaveFile::EncodeInts({}).empty());
  EXPECT_TRUE(SaveFile::EncodeStrings({}).empty());
  SaveFile::IntTable ints;
  std::string error;
  EXPECT_TRUE(SaveFile::DecodeInts({}, ints, error));
  EXPECT_TRUE(ints.Empty());
}

// Separators and line breaks need no escaping because lengths mark the ends. An empty key with an
// empty value is a valid record too.
TEST(SaveFile, StringRecordsRoundTripUtf8) {
  SaveFile::StringTable table;
  table.Set("savedWorld", "Welk\xC3\xB6|1,2;\n");
  table.Set("", "");
  SaveFile::StringTable back;
  std::string error;
  ASSERT_TRUE(SaveFile::DecodeStrings(SaveFile::EncodeStrings(table), back, error));
  EXPECT_EQ(back.Entries(), table.Entries());
}

TEST(SaveFile, CutShortFileKeepsTheCompleteRecordsBeforeTheCut) {
  SaveFile::IntTable table;
  table.Set("numWins", 3);
  table.Set("numLosses", 4);
  table.Set("currentRank", 5);
  Bytes full = SaveFile::EncodeInts(table);
  // numWins takes 1 + 7 + 4 bytes and numLosses 1 + 9 + 4, so the third record starts at 26. The
  // cut at 38 falls right after its key, with no byte of the value left.
  const size_t firstTwo = 12 + 14;
  // Cuts inside the third record's key and inside its value.
  for (size_t cut : {firstTwo + 1, firstTwo + 6, firstTwo + 12, full.size() - 1}) {
    Bytes part(full.begin(), full.begin() + static_cast<long>(cut));
    SaveFile::IntTable back;
    std::string error;
    EXPECT_FALSE(SaveFile::DecodeInts(part, back, error)) << cut;
    EXPECT_FALSE(error.empty());
    ASSERT_EQ(back.Count(), 2u) << cut;
    EXPECT_EQ(*back.Find("numWins"), 3);
    EXPECT_EQ(*back.Find("numLosses"), 4);
  }
  SaveFile::StringTable strings;
  strings.Set("a", "hello");
  Bytes s = SaveFile::EncodeStrings(strings);
  // The value now lacks its last letter, and the record is dropped rather than kept as "hell".
  s.pop_back();
  SaveFile::StringTable back;
  std::string error;
  EXPECT_FALSE(SaveFile::DecodeStrings(s, back, error));
  EXPECT_TRUE(back.Empty());
}

// Unlike Set, where the later value replaces the earlier one. The repeated key is not an error.
TEST(SaveFile, FirstOccurrenceOfADuplicateKeyWins) {
  Bytes bytes = {0x01, 'k', 7, 0, 0, 0, 0x01, 'j', 1, 0, 0, 0, 0x01, 'k', 9, 0, 0, 0};
  SaveFile::IntTable back;
  std::string error;
  ASSERT_TRUE(SaveFile::DecodeInts(bytes, back, error));
  EXPECT_EQ(back.Count(), 2u);
  EXPECT_EQ(*back.Find("k"), 7);
}

TEST(SaveFile, OverlongOrNegativeLengthPrefixIsRejected) {
  std::string error;
  SaveFile::IntTable back;
  // Six bytes of prefix, and a fifth byte that would make the length negative.
  EXPECT_FALSE(SaveFile::DecodeInts({0x80, 0x80, 0x80, 0x80, 0x80, 0x01}, back, error));
  // Four bytes fill 28 bits, and 0F in the fifth sets bits 28 to 31. Bit 31 is the sign, so the
  // length would be -1.
  EXPECT_FALSE(SaveFile::DecodeInts({0xFF, 0xFF, 0xFF, 0xFF, 0x0F}, back, error));
  // A prefix cut short, and a length that runs past the end.
  EXPECT_FALSE(SaveFile::DecodeInts({0x80}, back, error));
  EXPECT_FALSE(SaveFile::DecodeInts({0x05, 'a', 'b'}, back, error));
  EXPECT_TRUE(back.Empty());
}
}  // namespace
