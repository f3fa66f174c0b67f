/*
 * Checks the replay text format by writing one rich sample, altering the text and parsing it
 * again. The sample's values and the literal lines searched for in the tests belong together, so a
 * change to one needs the other. A text edited on purpose gets a new check line, which lets the
 * parser reach the altered field; a text meant to look damaged keeps its old one. Parse returns
 * nothing on refusal and puts the reason in its second argument.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "persistence/ReplayFile.h"
#include "rules/RulesVersion.h"

namespace {
ReplayFile::Event In(InputEvent e) {
  ReplayFile::Event r;
  r.input = e;
  return r;
}
// What a and b hold depends on the kind: Screen carries 800 and 600, Focus a single 0, and Command
// leaves both at 0 and uses only the text.
ReplayFile::Event Other(ReplayFile::Event::Kind kind, int a, int b = 0, std::string text = "") {
  ReplayFile::Event r;
  r.kind = kind;
  r.a = a;
  r.b = b;
  r.text = std::move(text);
  return r;
}

// Every kind of event, held state and store value, with awkward texts and numbers.
ReplayFile Sample() {
  using K = InputEvent::Kind;
  ReplayFile r;
  r.gameVersion = WELKO_VERSION;
  r.rules = rules::VERSION;
  r.recordedAt = "2026-12-25T00:00:00Z";
  r.mode = "Daily";
  r.dailyDate = "2026-12-25";
  r.rank = 10;
  r.quickPlay = true;
  // The largest 32-bit unsigned value, which a reader going through a signed 32-bit integer would
  // not bring back.
  r.seed = 4294967295u;
  r.draws = 12345;
  // Seventeen significant digits, as many as a double can need to read back exactly; fewer digits
  // on writing could change the value.
  r.startTime = 12.345678901234567;
  r.startRealtime = 13.1;
  r.startFrame = 741;
  r.timeScale = 0.5f;
  r.screenWidth = 1920;
  r.screenHeight = 1080;
  r.held.pointer = {640.25f, 359.5f};
  r.held.pointerIsTouch = true;
  r.held.buttons = {0, 2};
  r.held.keys = {int(Key::Q), int(Key::LeftShift)};
  r.held.controllerButtons = {1};
  r.held.axes = {0.5f, -1, 0, 0.25f};
  r.held.touches = {Touch{3, {10, 20}, TouchPhase::Stationary}};
  r.basicBag = {1, 4, 2};
  // The format separates fields by spaces and records by line ends, so a key with a space and a
  // text with a space, a percent sign, a line end and a two-byte UTF-8 letter come back only if
  // they are escaped.
  r.store = {{"currentRank", false, true, -7, ""},
             {"saved world", true, true, 0, "a b%c\n\xc3\xa9"},
             {"empty", true, true, 0, ""},
             {"numWins", false, false, 0, ""}};
  ReplayFile::Frame f1;
  // The command stays last because the round-trip test reads it with back(). The button, axis,
  // move and touch events are also the lines that the out-of-range cases edit.
  f1.before = {In({K::PointerMove, 0, 0, {1.5f, 2.25f}, 0}), In({K::PointerButton, 0, 1, {}, 0}),
               In({K::Key, int(Key::Escape), 1, {}, 0}), In({K::Wheel, 0, 0, {0, -3}, 0}),
               In({K::Touch, 2, int(TouchPhase::Ended), {5, 6}, 0}), In({K::ControllerButton, 3, 1, {}, 0}),
               In({K::ControllerAxis, 1, 0, {}, -0.75f}), In({K::ReleaseAll, 0, 0, {}, 0}),
               Other(ReplayFile::Event::Kind::Focus, 0), Other(ReplayFile::Event::Kind::Pause, 1),
               Other(ReplayFile::Event::Kind::Screen, 800, 600), Other(ReplayFile::Event::Kind::Close, 0),
               Other(ReplayFile::Event::Kind::Command, 0, 0, "spawn 3 4 Rat Sleeping")};
  f1.dt = 0.016666666666666666;
  r.frames.push_back(f1);
  // These five have the same time step as f1, since 1.0 / 60 and its literal are the same double.
  // Together they make the run of six that is written as "x6"; with the frame of 0.25 below, the
  // file counts seven frames.
  for (int i = 0; i < 5; ++i) r.frames.push_back({{}, 1.0 / 60});
  r.frames.push_back({{}, 0.25});
  r.finalRules = "0123456789abcdef";
  r.finalShown = "fedcba9876543210";
  r.finalSummary = "{\"score\":3, \"info\":\"a b\"}";
  return r;
}
}  // namespace

TEST(ReplayFileTest, WhatIsWrittenReadsBackTheSame) {
  ReplayFile a = Sample();
  std::string text = a.Write();
  std::string why;
  auto b = ReplayFile::Parse(text, why);
  ASSERT_TRUE(b) << why << "\n" << text;
  // Written again, it is the same text: every field came back.
  EXPECT_EQ(b->Write(), text);
  ASSERT_EQ(b->frames.size(), a.frames.size());
  EXPECT_EQ(b->frames[0].before.size(), a.frames[0].before.size());
  EXPECT_EQ(b->frames[0].dt, a.frames[0].dt);
  EXPECT_EQ(b->startTime, a.startTime);
  EXPECT_EQ(b->store[1].text, a.store[1].text);
  EXPECT_EQ(b->frames[0].before.back().text, "spawn 3 4 Rat Sleeping");
  EXPECT_EQ(b->finalSummary, a.finalSummary);
  EXPECT_TRUE(b->HasCommands());
  // Alike frames share a line.
  EXPECT_NE(text.find("\nf 0.016666666666666666 x6\n"), std::string::npos);
}

TEST(ReplayFileTest, ValuesOutOfRangeAreRefused) {
  const std::string good = Sample().Write();
  // Each case swaps one piece of the good text for a bad one and names the words the refusal must
  // contain. The leading line end ties a match to the start of a line. 2026-02-29 is refused
  // because 2026 is not a leap year, and "frames 6" because seven frames follow.
  struct Case {
    const char* from;
    const char* to;
    const char* message;
  } cases[] = {
      {"\nscreen 1920 1080", "\nscreen 0 1080", "bad screen width"},
      {"\ne button 0 1", "\ne button 7 1", "bad button"},
      {"\ne axis 1 -0.75", "\ne axis 1 -7", "bad axis value"},
      {"\ne move 1.5 2.25", "\ne move nan 2.25", "bad screen point"},
      {"\ne touch 2 5 6 3", "\ne touch 2 5 6 9", "bad touch phase"},
      {"\nmode Daily 2026-12-25", "\nmode Daily 25.12.2026", "bad daily date"},
      {"\nmode Daily 2026-12-25", "\nmode Daily 2026-99-99", "bad daily date"},
      {"\nmode Daily 2026-12-25", "\nmode Daily 2026-02-29", "bad daily date"},
      {"\nbag basic 1 4 2", "\nbag basic 1 0 2", "bad spell"},
      {"\nf 0.25\n", "\nf 0\n", "frame of no time"},
      {"\nf 0.25\n", "\nf 61\n", "bad time step"},
      {"\nend\n", "\ne release\nend\n", "events after the last frame"},
      {"\nframes 7", "\nframes 6", "more frames"},
  };
  for (const Case& c : cases) {
    std::string bad = good;
    size_t at = bad.find(c.from);
    ASSERT_NE(at, std::string::npos) << c.from;
    bad.replace(at, std::strlen(c.from), c.to);
    // Drops the old check line and adds one that fits the edited text. With the old one, the
    // parser could refuse the file as damaged and the range check would go untested.
    bad = bad.substr(0, bad.rfind("check "));
    bad += "check " + ReplayFile::Fingerprint(bad) + "\n";
    std::string why;
    EXPECT_FALSE(ReplayFile::Parse(bad, why)) << c.to;
    EXPECT_NE(why.find(c.message), std::string::npos) << c.to << ": " << why;
  }
}

// Replaces the check line with one that fits the body. A body without a check line is kept whole,
// because rfind then gives npos, and simply gets one added.
std::string Signed(std::string body) {
  body = body.substr(0, body.rfind("check "));
  return body + "check " + ReplayFile::Fingerprint(body) + "\n";
}
// Replaces the first match only, then signs the result. The check is an EXPECT because an ASSERT
// cannot be used in a function that returns a value; if nothing matches, the text comes back
// signed but otherwise unchanged.
std::string Replaced(std::string s, const std::string& from, const std::string& to) {
  size_t at = s.find(from);
  EXPECT_NE(at, std::string::npos) << from;
  if (at != std::string::npos) s.replace(at, from.size(), to);
  return Signed(s);
}

// A replay plays on any game of the rules it names, whatever version recorded it. Format 1 named
// no rules: its game version tells them, and it is written back as it was.
TEST(ReplayFileTest, TheRulesVersionDecidesWhatPlays) {
  const std::string v2 = Sample().Write();
  const std::string rulesLine = "\nrules " + std::to_string(rules::VERSION) + "\n";
  const std::string finalLine = "\nfinal 0123456789abcdef fedcba9876543210\n";
  ReplayFile old = Sample();
  // The rules number from the sample is still set, but format 1 leaves it out on writing, as the
  // check on "rules" below confirms. The single finalHash takes the place of the two fingerprints.
  old.format = 1;
  old.gameVersion = "0.1.0";
  old.finalHash = "00112233aabbccdd";
  const std::string v1 = old.Write();
  ASSERT_EQ(v1.find("\nrules "), std::string::npos);
  ASSERT_NE(v1.find("\nfinal 00112233aabbccdd\n"), std::string::npos);
  const std::string newer = "\nrules " + std::to_string(rules::VERSION + 1) + "\n";
  struct Case {
    const char* name;
    std::string text;
    // Refused with this, or read ("").
    const char* message;
  } cases[] = {
      {"this game", v2, ""},
      {"another game version", Replaced(v2, "game " WELKO_VERSION "\n", "game 7.3.0\n"), ""},
      {"newer rules", Replaced(v2, rulesLine, newer), "played by newer rules"},
      {"no rules line", Replaced(v2, rulesLine, "\n"), "no rules version"},
      {"a bad rules number", Replaced(v2, rulesLine, "\nrules 1x\n"), "bad rules version"},
      {"one fingerprint in format 2", Replaced(v2, finalLine, "\nfinal 0123456789abcdef\n"), "malformed final"},
      {"format 1 of 0.1.0", v1, ""},
      {"format 1 of an unknown version", Replaced(v1, "game 0.1.0\n", "game 0.0.9\n"),
       "recorded with Welko 0.0.9, whose rules this version does not know"},
      {"format 1 naming its rules", Replaced(v1, "game 0.1.0\n", "game 0.1.0\nrules 1\n"), "no recording time"},
      {"two fingerprints in format 1", Replaced(v1, "\nfinal 00112233aabbccdd\n", finalLine), "malformed final"},
  };
  for (const Case& c : cases) {
    std::string why;
    auto r = ReplayFile::Parse(c.text, why);
    if (*c.message) {
      EXPECT_FALSE(r) << c.name;
      EXPECT_NE(why.find(c.message), std::string::npos) << c.name << ": " << why;
      continue;
    }
    ASSERT_TRUE(r) << c.name << ": " << why;
    EXPECT_EQ(r->rules, rules::VERSION) << c.name;
    // The text must come back unchanged, so reading keeps a foreign game version such as 7.3.0 and
    // does not turn a format 1 file into format 2.
    EXPECT_EQ(r->Write(), c.text) << c.name;
  }
  std::string why;
  auto read = ReplayFile::Parse(v1, why);
  ASSERT_TRUE(read) << why;
  EXPECT_EQ(read->format, 1);
  EXPECT_EQ(read->finalHash, "00112233aabbccdd");
  read = ReplayFile::Parse(v2, why);
  ASSERT_TRUE(read) << why;
  EXPECT_EQ(read->finalRules, "0123456789abcdef");
  EXPECT_EQ(read->finalShown, "fedcba9876543210");
}

// CR LF line ends read as the LF they were written as, the check line included; a CR anywhere
// else is still a change to the file.
TEST(ReplayFileTest, CrLfLineEndsReadAsWritten) {
  const std::string text = Sample().Write();
  std::string crlf;
  for (char c : text) crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
  std::string why;
  auto read = ReplayFile::Parse(crlf, why);
  ASSERT_TRUE(read) << why;
  EXPECT_EQ(read->Write(), text);
  std::string strayCr = text;
  // The offset of 6 skips the line end and "rank ", so the CR lands right before the 10. The text
  // is not signed again, so the old check line no longer fits it.
  strayCr.insert(strayCr.find("\nrank ") + 6, "\r");
  EXPECT_FALSE(ReplayFile::Parse(strayCr, why));
  EXPECT_NE(why.find("damaged"), std::string::npos) << why;
}

// The fingerprints start from 1469598103934665603, one digit short of the usual FNV-1a offset
// basis: every replay written so far is checked with it, so it stays.
TEST(ReplayFileTest, FingerprintsKeepTheirOffsetBasis) {
  EXPECT_EQ(ReplayFile::Fingerprint(""), "14650fb0739d0383");
  EXPECT_NE(ReplayFile::Fingerprint(""), "cbf29ce484222325");
}
