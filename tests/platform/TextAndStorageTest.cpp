/*
 * Exercises rich-text parsing, sprite lookup with its fallback, and the key-value settings store.
 * The settings tests open a Session, point the data folder at a directory named after the process
 * id, then write, reload and read back, so that the values compared have been through the file.
 * Each of them moves the store off that directory before deleting it.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>

#include "platform/Files.h"
#include "platform/Log.h"
#include "platform/RichText.h"
#include "platform/Sprites.h"
#include "platform/StoredSettings.h"
#include "platform/Session.h"

TEST(RichText, InlineSpritesCountAsOneCharacter) {
  Sprites::AddImage("scorenumbers_3", Image(4, 4));
  // The sprite and name attributes are joined with an underscore. "icons_money" was not added here
  // and still gives a run, so parsing does not need the image.
  auto runs = RichText::Parse("Score <sprite=\"scorenumbers\" name=\"3\"><sprite=\"icons\" name=money>!");
  ASSERT_EQ(runs.size(), 4u);
  EXPECT_EQ(runs[0].text, "Score ");
  EXPECT_EQ(runs[1].kind, RichRun::Kind::Sprite);
  EXPECT_EQ(runs[1].sprite, "scorenumbers_3");
  EXPECT_EQ(runs[2].sprite, "icons_money");
  // Six characters in "Score ", two sprites and the "!" make 9; cutting to 7 therefore ends on the
  // first sprite.
  EXPECT_EQ(RichText::CountCharacters(runs), 9);
  auto cut = RichText::Truncate(runs, 7);
  EXPECT_EQ(RichText::CountCharacters(cut), 7);
  EXPECT_EQ(cut.back().kind, RichRun::Kind::Sprite);
}

TEST(RichText, ColourAndBoldTagsAndUnknownTags) {
  auto runs = RichText::Parse("a<color=#FF000080>b<b>c</b></color><wave>d");
  ASSERT_GE(runs.size(), 3u);
  EXPECT_FALSE(runs[0].hasColor);
  EXPECT_TRUE(runs[1].hasColor);
  EXPECT_NEAR(runs[1].color.a, 128 / 255.f, 1e-4);
  EXPECT_TRUE(runs[2].bold);
  // Known tags go, while an unknown tag stays as plain text.
  EXPECT_EQ(RichText::StripTags("x<b>y</b>\nz<wave>"), "xy\nz<wave>");
  // The é takes two bytes, so the byte length would be 6.
  EXPECT_EQ(RichText::Utf8Length("héllo"), 5);
}

TEST(Sprites, MissingSpriteLogsOnceAndFallsBackToThePlaceholder) {
  Sprites::AddImage(Sprites::PLACEHOLDER, Image(2, 2));
  int warnings = 0;
  // The callback captures a local by reference, so it must be unsubscribed before the test
  // returns.
  int token = Log::Subscribe([&](LogLevel level, const std::string& msg, const std::string&) {
    if (level == LogLevel::Warning && msg == "Couldn't find sprite: 'no_such_sprite'") ++warnings;
  });
  const Sprite* a = Sprites::Get("no_such_sprite");
  const Sprite* b = Sprites::Get("no_such_sprite");
  Log::Unsubscribe(token);
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a->name, Sprites::PLACEHOLDER);
  EXPECT_EQ(a, b);
  EXPECT_EQ(warnings, 1);
}

TEST(StoredSettings, ValuesPersistAcrossReloadsAndWritesAreAtomic) {
  Session session;
  auto dir = std::filesystem::temp_directory_path() / ("welko-settings-" + std::to_string(::getpid()));
  std::filesystem::remove_all(dir);
  Files::SetDataFolder(dir.string());
  StoredSettings::Reload();
  StoredSettings::SetInt("rank", 12);
  // Tab and newline separate the fields and lines of the settings file, so they must be escaped to
  // survive, and so must the backslash.
  StoredSettings::SetString("savedWorld", "tab\there\nnewline \\ backslash");
  StoredSettings::SetFloat("volume", 0.25f);
  StoredSettings::Reload();
  EXPECT_EQ(StoredSettings::GetInt("rank"), 12);
  EXPECT_EQ(StoredSettings::GetString("savedWorld"), "tab\there\nnewline \\ backslash");
  EXPECT_FLOAT_EQ(StoredSettings::GetFloat("volume"), 0.25f);
  EXPECT_EQ(StoredSettings::GetInt("missing", -4), -4);
  EXPECT_EQ(StoredSettings::GetInt("savedWorld", 9), 9);  // wrong kind reads as the default
  // No temporary file is left behind.
  int files = 0;
  for (auto& e : std::filesystem::directory_iterator(dir)) {
    (void)e;
    ++files;
  }
  EXPECT_EQ(files, 1);
  StoredSettings::DeleteAll();
  // Reading the file again shows that the deletion reached the disk.
  StoredSettings::Reload();
  EXPECT_FALSE(StoredSettings::HasKey("rank"));
  Files::SetDataFolder("");
  StoredSettings::Reload();
  std::filesystem::remove_all(dir);
}

TEST(StoredSettings, NumbersReadBackExactlyOrNotAtAll) {
  Session session;
  auto dir = std::filesystem::temp_directory_path() / ("welko-settings-numbers-" + std::to_string(::getpid()));
  std::filesystem::remove_all(dir);
  Files::SetDataFolder(dir.string());
  StoredSettings::Reload();
  // Floats that six digits would round.
  for (float f : {0.1f, 1.0f / 3, 16777217.0f, 3.40282347e38f, 1e-45f}) {
    StoredSettings::SetFloat("f", f);
    StoredSettings::Reload();
    // The comparison is exact, and the default of -1 is not among the values, so a dropped entry
    // fails too.
    EXPECT_EQ(StoredSettings::GetFloat("f", -1), f);
  }
  // A file edited by hand: numbers out of range or not whole are dropped, not wrapped or cut.
  ASSERT_TRUE(Files::WriteAtomic((dir / "settings.txt").string(),
                                 std::string("i\tbig\t4294967297\ni\tneg\t-2147483649\ni\tcut\t12abc\n"
                                             "i\tok\t-2147483648\nf\tnan\tx1\n")));
  // And a temporary file an interrupted write left, by a process long gone.
  std::ofstream(dir / "settings.txt.tmp99999999") << "i\tstale\t1\n";
  StoredSettings::Reload();
  // 4294967297 is 2^32 + 1 and would wrap to 1; "12abc" would be cut to 12. Both must give the
  // default instead.
  EXPECT_EQ(StoredSettings::GetInt("big", -1), -1);
  EXPECT_EQ(StoredSettings::GetInt("neg", -1), -1);
  EXPECT_EQ(StoredSettings::GetInt("cut", -1), -1);
  // The lowest int itself is in range, one above the rejected "neg".
  EXPECT_EQ(StoredSettings::GetInt("ok", -1), INT32_MIN);
  EXPECT_FALSE(StoredSettings::HasKey("nan"));
  EXPECT_FALSE(std::filesystem::exists(dir / "settings.txt.tmp99999999"));
  Files::SetDataFolder("");
  StoredSettings::Reload();
  std::filesystem::remove_all(dir);
}
