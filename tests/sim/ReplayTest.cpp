// Replays end to end: matches recorded by the harness (and by the window) play back headless to
// the same state, a changed stream or a damaged file is caught, and the daily island is the
// date's for everyone while leaving the ranked record alone.
#include <gtest/gtest.h>

#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <optional>
#include <set>
#include <sstream>

#include "TempDir.h"
#include "sim/AppCommon.h"
#include "sim/ReplayPlayer.h"
#include "sim/ReplayRecorder.h"
#include "sim/SimApi.h"
#include "sim/SimCommandGroups.h"
#include "sim/SimCommands.h"
#include "sim/SimProgram.h"
#include "sim/SimScript.h"
#include "board/Board.h"
#include "board/Cell.h"
#include "core/Game.h"
#include "actors/Actor.h"
#include "persistence/ReplayFile.h"
#include "rules/RulesVersion.h"
#include "sim/DigestTrace.h"
#include "platform/Camera.h"
#include "platform/Engine.h"
#include "platform/Session.h"
#include "platform/Files.h"
#include "platform/Input.h"
#include "platform/StoredSettings.h"
#include "progression/DailyIsland.h"

#ifdef WELKO_HAVE_SDL
#include "platform/sdl/SdlWindow.h"
#endif

namespace fs = std::filesystem;

namespace {
// What one run of the harness gave back. The -1 stands until Main has returned a status.
struct SimRun {
  int status = -1;
  std::string out;
  std::string err;
};

// Runs the harness inside the test process with string streams in place of the standard ones, so
// no program is started. The tests below name a script file in args; the script parameter is what
// Main would read as its input stream.
SimRun Sim(const std::vector<std::string>& args, const std::string& script = "") {
  std::istringstream in(script);
  std::ostringstream out, err;
  SimRun r;
  r.status = SimProgram::Main(args, in, out, err);
  r.out = out.str();
  r.err = err.str();
  return r;
}

std::string WriteScript(const TempDir& dir, const std::string& name, const std::string& text) {
  std::string path = dir / name;
  // The stream is a temporary and closes at the end of this statement, so the text is written out
  // before a caller hands the path to the harness.
  std::ofstream(path) << text;
  return path;
}

// Cuts the trailing newlines first, otherwise the last line would be the empty one after them:
// "a\nb\n" gives "b". For an output with no text, npos + 1 wraps to 0 and the result is empty.
std::string LastLine(const std::string& out) {
  std::string trimmed = out.substr(0, out.find_last_not_of('\n') + 1);
  size_t at = trimmed.rfind('\n');
  return at == std::string::npos ? trimmed : trimmed.substr(at + 1);
}

// The dump without what the backends played and logged since the last dump.
SimJson RulesPart(const std::string& line) {
  std::string why;
  auto j = SimJson::Parse(line, &why);
  EXPECT_TRUE(j) << why << ": " << line;
  // EXPECT_TRUE has noted the failure but does not leave the function, so this return keeps the
  // code below from using a value that is not there.
  if (!j) return SimJson();
  // Both keys are overwritten with the same blank value, so they compare equal on the two sides
  // whatever stood there.
  j->Set("sounds", SimJson());
  j->Set("log", SimJson());
  return *j;
}

// Binary mode keeps the bytes as they are, which matters because the text is later signed again
// and compared with its fingerprint.
std::string ReadText(const std::string& path) {
  std::ifstream f(path, std::ios::binary);
  std::ostringstream s;
  s << f.rdbuf();
  return s.str();
}

// One match to record: setup holds the script lines up to the bot's turns, and the seed goes in on
// the command line.
struct BotCase {
  const char* name;
  const char* setup;
  int seed;
};

class BotReplayTest : public ::testing::TestWithParam<BotCase> {};

TEST_P(BotReplayTest, ReplayEndsInTheRecordedState) {
  const BotCase& c = GetParam();
  TempDir dir;
  std::string replay = dir / "match.replay";
  // Undecided after these turns, so the recording ends where the script's dump looks.
  std::string script = WriteScript(dir, "match.welko",
                                   std::string(c.setup) + "\nbot 10\ndump\nrecord " + replay + "\n");
  SimRun rec = Sim({"--seed", std::to_string(c.seed), script});
  ASSERT_EQ(rec.status, 0) << rec.err;
  SimRun play = Sim({"--replay", replay, "--verify"});
  ASSERT_EQ(play.status, 0) << play.err;
  // What is shown came back too.
  EXPECT_EQ(play.err, "");
  // The replay prints the dump without cells: compare it with the recording's, cells dropped.
  SimJson recorded = RulesPart(LastLine(rec.out));
  SimJson played = RulesPart(LastLine(play.out));
  ASSERT_EQ(recorded.At("/gameOver")->Write(), "false") << "the match was decided: pick fewer turns";
  EXPECT_TRUE(recorded == played) << "recorded " << recorded.Write().substr(0, 400) << "\nplayed   "
                                  << played.Write().substr(0, 400);
  // Something happened: the hero took his turns.
  EXPECT_GT(played.At("/frame")->AsNumber(), 100);
}

// The cases vary what a recording has to carry: league, quick play, placement, the daily mode, a
// match that begins after another in the same run, and window events. The lambda turns each case's
// name into the test's name, so names must be unique and made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Matches, BotReplayTest,
    ::testing::Values(BotCase{"bronze", "store int currentRank 3\nscene game", 4},
                      BotCase{"silver_quickplay", "store int currentRank 7\nstore int quickPlayOn 1\nscene game", 9},
                      BotCase{"placement", "store int rankMessagePlayedAlready_1 1\nscene game placement\nclick popup:OK\nsettle", 2},
                      BotCase{"daily", "store int currentRank 12\nscene game daily 2026-03-14", 5},
                      BotCase{"second_match_of_a_run", "store int currentRank 5\nscene game\nbot 5\nscene game", 6},
                      // A close asked and declined and a window resized: both in the stream.
                      BotCase{"close_and_resize",
                              "store int currentRank 3\nscene game\nsettle\nbot 2\nclose\nkey Escape\n"
                              "window 1000 700\nbot 2\nwindow 1280 720\nsettle",
                              8}),
    [](const auto& info) { return std::string(info.param.name); });

// A set-up command of the script (a monster put down by hand) is part of the stream.
TEST(ReplayTest, SetUpCommandsPlayBackAtTheirMoment) {
  TempDir dir;
  std::string replay = dir / "setup.replay";
  // The icon is a picture the script asked for, not a part of the match.
  std::string script = WriteScript(dir, "setup.welko",
                                   "store int currentRank 4\nscene game\nbot 3\ncombo 14\nicon " + (dir / "icon.png") +
                                       "\nbarrier 5\nbot 6\nrecord " + replay + "\n");
  ASSERT_EQ(Sim({script}).status, 0);
  const std::string text = ReadText(replay);
  ASSERT_NE(text.find("e cmd combo%2014"), std::string::npos);
  EXPECT_EQ(text.find("e cmd icon"), std::string::npos);
  SimRun play = Sim({"--replay", replay, "--verify"});
  EXPECT_EQ(play.status, 0) << play.err;
}

// A set-up command that decides the match between two frames (a score set by hand) is in the
// stream, and the replay ends where the recording did.
TEST(ReplayTest, AMatchDecidedByASetUpCommandReplaysToItsEnd) {
  TempDir dir;
  std::string replay = dir / "won.replay";
  std::string script = WriteScript(dir, "won.welko",
                                   "store int currentRank 2\nstore int rankMessagePlayedAlready_2 1\nscene game\n"
                                   "score 100\ntap 10 8\nsettle\nrecord " + replay + "\n");
  ASSERT_EQ(Sim({script}).status, 0);
  SimRun play = Sim({"--replay", replay, "--verify"});
  EXPECT_EQ(play.status, 0) << play.err;
  EXPECT_NE(play.out.find("\"playerWon\":true"), std::string::npos) << play.out.substr(0, 300);
}

// A match played on the controller (stick, D-pad, A, a spell aimed with X and cast with A, B)
// records the pad's buttons and axes and plays back to the same end.
TEST(ReplayTest, AMatchPlayedOnTheControllerReplaysExactly) {
  TempDir dir;
  std::string replay = dir / "pad.replay";
  std::string script = WriteScript(dir, "pad.welko",
                                   "store int currentRank 3\nstore int rankMessagePlayedAlready_3 1\nseed 1\n"
                                   "scene game\nsettle\nstick 1 0\nstick 0 0\npad A\nsettle\npad Up\npad B\n"
                                   "pad Left\npad A\nsettle\nstick -0.5 -0.87\nstick 0 0\npad A\nsettle\n"
                                   "pad X\npad Right\npad A\nsettle\npad Y\npad B\nbot 4\ndump\nrecord " +
                                       replay + "\n");
  SimRun rec = Sim({script});
  ASSERT_EQ(rec.status, 0) << rec.err;
  const std::string text = ReadText(replay);
  EXPECT_NE(text.find("e pad 0 1"), std::string::npos);
  EXPECT_NE(text.find("e axis 0 1"), std::string::npos);
  SimRun play = Sim({"--replay", replay, "--verify"});
  ASSERT_EQ(play.status, 0) << play.err;
  SimJson recorded = RulesPart(LastLine(rec.out));
  SimJson played = RulesPart(LastLine(play.out));
  EXPECT_TRUE(recorded == played) << "recorded " << recorded.Write().substr(0, 400) << "\nplayed   "
                                  << played.Write().substr(0, 400);
  // The hero moved off his start.
  EXPECT_NE(played.At("/hero")->Write(), "{\"id\":1,\"x\":9,\"y\":8}");
}

// Every command of the harness is of one kind or the other: a new one must say whether a replay
// keeps it as a line to run again or as the input and frames it made.
TEST(ReplayTest, EveryCommandIsEitherSetUpOrInput) {
  SimCommandGroups::RegisterAll();
  for (const std::string& name : SimCommands::Names())
    EXPECT_NE(SimScript::FeedsOrLooks(name), SimScript::SetsUpMatch(name)) << name;
  for (const char* writes : {"icon", "shot", "sheet", "record"}) EXPECT_FALSE(SimScript::SetsUpMatch(writes));
}

// One changed input event (a tap moved to another tile) makes the match end elsewhere, and
// --verify says so; without --verify the replay still plays.
TEST(ReplayTest, VerifyCatchesADifferentEnding) {
  TempDir dir;
  std::string replay = dir / "m.replay";
  std::string script =
      WriteScript(dir, "m.welko", "store int currentRank 6\nscene game\nbot 40\nrecord " + replay + "\n");
  ASSERT_EQ(Sim({"--seed", "3", script}).status, 0);
  std::string why;
  auto file = ReplayFile::Read(replay, why);
  ASSERT_TRUE(file) << why;
  // Drop every pointer press after the first few turns: the hero stops where he is.
  int seen = 0;
  for (auto& f : file->frames)
    for (auto& e : f.before)
      if (e.kind == ReplayFile::Event::Kind::Input && e.input.kind == InputEvent::Kind::PointerButton &&
          e.input.down && ++seen > 6)
        e.input.down = 0;
  ASSERT_GT(seen, 6);
  std::string changed = dir / "changed.replay";
  ASSERT_TRUE(file->WriteTo(changed));
  SimRun play = Sim({"--replay", changed, "--verify"});
  EXPECT_EQ(play.status, 1);
  EXPECT_NE(play.err.find("ended differently"), std::string::npos) << play.err;
  EXPECT_NE(play.err.find("\n  gameOver: recorded true, played false\n"), std::string::npos) << play.err;
  EXPECT_EQ(Sim({"--replay", changed}).status, 0);
}

// What the window and --verify say when a replay ends differently: each key that differs.
TEST(ReplayTest, ADifferentEndingNamesWhatDiffers) {
  const std::string recorded = R"({"score":12,"combo":4,"hero":{"id":1,"x":9,"y":8},"popup":null})";
  auto lines = ReplayPlayer::Differences(recorded, R"({"score":9,"combo":4,"hero":{"id":1,"x":9,"y":7}})");
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0], "score: recorded 12, played 9");
  EXPECT_EQ(lines[1], R"(hero: recorded {"id":1,"x":9,"y":8}, played {"id":1,"x":9,"y":7})");
  EXPECT_EQ(lines[2], "popup: recorded null, played nothing");
  EXPECT_EQ(ReplayPlayer::Differences(recorded, recorded), std::vector<std::string>{"(the difference is in the cells)"});
  EXPECT_EQ(ReplayPlayer::Differences(recorded, R"({"score":1,"combo":1,"hero":null})", 2).back(), "(and more)");
  EXPECT_EQ(ReplayPlayer::Differences("not json", recorded).size(), 1u);
}

// One way to spoil a replay and a part of the message it must bring. make is a plain function
// pointer, so the lambdas in the table cannot capture anything.
struct BadFile {
  const char* name;
  // Makes the bad text from a good one.
  std::string (*make)(const std::string& good);
  const char* message;
};

// Cuts the text at its last "check " and appends a fingerprint of what is left. An edited file
// then passes the damage test, so the check meant by the case is the one that refuses it.
std::string ReSign(std::string body) {
  size_t at = body.rfind("check ");
  body = body.substr(0, at);
  return body + "check " + ReplayFile::Fingerprint(body) + "\n";
}
// Changes the first occurrence alone. If from is not found the text comes back unchanged, and the
// case then fails because a good replay is not refused.
std::string Replace(std::string s, const std::string& from, const std::string& to) {
  size_t at = s.find(from);
  if (at != std::string::npos) s.replace(at, from.size(), to);
  return s;
}

// A set-up command put into the stream before the first frame, as a replay's word.
std::string WithCommand(const std::string& good, const std::string& command, int times = 1) {
  std::string word;
  for (char c : command) word += c == ' ' ? std::string("%20") : c == '%' ? std::string("%25") : std::string(1, c);
  std::string lines;
  for (int i = 0; i < times; ++i) lines += "\ne cmd " + word;
  std::string s = good;
  s.insert(s.find("\nf "), lines);
  return ReSign(s);
}
// The frames replaced by `count` frames of `step` seconds and no input.
std::string WithFrames(const std::string& good, int count, const std::string& step) {
  size_t from = good.find("\nframes "), to = good.find("\nend\n");
  std::string frames = "\nframes " + std::to_string(count) + "\nf " + step + (count > 1 ? " x" + std::to_string(count) : "");
  return ReSign(good.substr(0, from) + frames + good.substr(to));
}

class BadReplayTest : public ::testing::TestWithParam<BadFile> {};

TEST_P(BadReplayTest, IsRefusedWithAClearMessage) {
  // Shared by the cases that run in one process, so the match is recorded once. The folder is
  // static as well and lasts until the process ends; a case run by itself finds good empty and
  // makes its own recording.
  static std::string good;
  static TempDir dir;
  if (good.empty()) {
    std::string replay = dir / "good.replay";
    std::string script =
        WriteScript(dir, "g.welko", "store int currentRank 2\nscene game\nclick popup:OK\nbot 8\nrecord " + replay + "\n");
    ASSERT_EQ(Sim({script}).status, 0);
    good = ReadText(replay);
    ASSERT_FALSE(good.empty());
  }
  const BadFile& b = GetParam();
  std::string path = dir / (std::string(b.name) + ".replay");
  // Binary again, so the bad file holds exactly the characters that make returned.
  std::ofstream(path, std::ios::binary) << b.make(good);
  SimRun play = Sim({"--replay", path, "--verify"});
  EXPECT_EQ(play.status, SimScript::EXIT_USAGE);
  EXPECT_NE(play.err.find(b.message), std::string::npos) << play.err;
  // Nothing may be printed: the file has to be refused before any of it is played.
  EXPECT_EQ(play.out, "");
}

INSTANTIATE_TEST_SUITE_P(
    Files, BadReplayTest,
    ::testing::Values(
        BadFile{"empty", [](const std::string&) { return std::string(); }, "not a replay file"},
        BadFile{"other", [](const std::string&) { return std::string("store int a 1\n"); }, "not a replay file"},
        BadFile{"truncated", [](const std::string& g) { return g.substr(0, g.size() / 2); }, "cut short"},
        BadFile{"truncated_to_the_check", [](const std::string& g) { return g.substr(0, g.rfind("check ") + 8); },
                "cut short"},
        BadFile{"corrupted", [](const std::string& g) { return Replace(g, "rank ", "rank 1"); }, "damaged"},
        BadFile{"future_format", [](const std::string& g) { return Replace(g, "welko-replay 2", "welko-replay 3"); },
                "newer version"},
        BadFile{"older_format", [](const std::string& g) { return Replace(g, "welko-replay 2", "welko-replay 0"); },
                "not a replay file"},
        // Rules this version does not know, whatever the game version.
        BadFile{"newer_rules",
                [](const std::string& g) {
                  return ReSign(Replace(g, "\nrules " + std::to_string(rules::VERSION) + "\n",
                                        "\nrules " + std::to_string(rules::VERSION + 1) + "\n"));
                },
                "it was played by newer rules"},
        BadFile{"negative_step", [](const std::string& g) { return ReSign(Replace(g, "\nf 0.0", "\nf -0.0")); },
                "bad time step"},
        BadFile{"unknown_key", [](const std::string& g) { return ReSign(Replace(g, "\nf ", "\ne key Banana 1\nf ")); },
                "unknown key 'Banana'"},
        BadFile{"frame_count_too_big",
                [](const std::string& g) { return ReSign(Replace(g, "\nframes ", "\nframes 9")); }, "fewer frames"},
        BadFile{"huge_draw_count", [](const std::string& g) { return ReSign(Replace(g, "\nseed 1 ", "\nseed 1 99999999999")); },
                "bad draw count"},
        BadFile{"unknown_mode", [](const std::string& g) { return ReSign(Replace(g, "mode Ranked", "mode Arcade")); },
                "unknown mode"},
        // A replay runs only the commands that set a board and a match up.
        BadFile{"writes_an_icon", [](const std::string& g) { return WithCommand(g, "icon /tmp/welko-icon.png"); },
                "a replay may only set the board and the match up"},
        BadFile{"takes_a_screenshot", [](const std::string& g) { return WithCommand(g, "shot /tmp/welko-shot.png"); },
                "runs 'shot /tmp/welko-shot.png'"},
        BadFile{"writes_a_replay", [](const std::string& g) { return WithCommand(g, "record /tmp/welko.replay"); },
                "runs 'record /tmp/welko.replay'"},
        BadFile{"waits_a_week", [](const std::string& g) { return WithCommand(g, "wait 604800"); }, "runs 'wait 604800'"},
        BadFile{"leaves_the_match", [](const std::string& g) { return WithCommand(g, "scene mainmenu"); },
                "runs 'scene mainmenu'"},
        BadFile{"unknown_command", [](const std::string& g) { return WithCommand(g, "frobnicate 3"); },
                "'frobnicate 3' is not one this version knows"},
        BadFile{"malformed_command", [](const std::string& g) { return WithCommand(g, "combo many"); },
                "'combo many' is not one this version knows"},
        BadFile{"too_many_commands",
                [](const std::string& g) { return WithCommand(g, "combo 3", int(ReplayFile::MAX_COMMANDS) + 1); },
                "more than 10000 set-up commands"},
        // Ten hours of game time at most, however the frames are cut.
        BadFile{"over_ten_hours_of_long_frames", [](const std::string& g) { return WithFrames(g, 601, "60"); },
                "more than 10 hours of game time"},
        BadFile{"over_ten_hours_of_short_frames", [](const std::string& g) { return WithFrames(g, 1800001, "0.02"); },
                "more than 10 hours of game time"}),
    [](const auto& info) { return std::string(info.param.name); });

// A kept replay outlives a release: one recorded by another version of the game under the same
// rules plays and verifies, and the rules' digest it ends on is the one its trace ends on.
TEST(ReplayTest, AnotherGameVersionOfTheSameRulesVerifies) {
  TempDir dir;
  std::string replay = dir / "m.replay";
  ASSERT_EQ(Sim({"--seed", "5", WriteScript(dir, "m.welko", "store int currentRank 8\nscene game\nbot 12\nrecord " + replay + "\n")})
                .status,
            0);
  const std::string other = dir / "other.replay";
  std::ofstream(other, std::ios::binary) << ReSign(Replace(ReadText(replay), "\ngame " WELKO_VERSION "\n", "\ngame 9.4.2\n"));
  SimRun play = Sim({"--replay", other, "--verify", "--write-trace", dir / "m.trace"});
  EXPECT_EQ(play.status, 0) << play.err;
  EXPECT_EQ(play.err, "");
  std::string why;
  auto file = ReplayFile::Read(other, why);
  ASSERT_TRUE(file) << why;
  EXPECT_EQ(file->gameVersion, "9.4.2");
  auto trace = DigestTrace::Parse(ReadText(dir / "m.trace"), why);
  ASSERT_TRUE(trace && !trace->Lines().empty()) << why;
  EXPECT_EQ(ReplayFile::Hex(trace->Lines().back().hash), file->finalRules);
}

// A difference in what is only shown (an info line a later version words otherwise) is told and
// fails nothing; a difference in what the rules decide (the score) fails --verify.
TEST(ReplayTest, OnlyARulesDifferenceFailsVerify) {
  TempDir dir;
  std::string replay = dir / "m.replay";
  ASSERT_EQ(Sim({"--seed", "2", WriteScript(dir, "m.welko", "store int currentRank 4\nscene game\nbot 6\nrecord " + replay + "\n")})
                .status,
            0);
  std::string why;
  const auto recorded = ReplayFile::Read(replay, why);
  ASSERT_TRUE(recorded) << why;
  auto summary = SimJson::Parse(recorded->finalSummary);
  ASSERT_TRUE(summary && summary->Find("info") && summary->Find("info")->IsString()) << recorded->finalSummary;
  const std::string score = summary->Find("score")->Write();
  // Another digest in 16 hex digits.
  auto other = [](std::string h) {
    h[0] = h[0] == '0' ? '1' : '0';
    return h;
  };
  struct Case {
    const char* name;
    bool info, points;
    int status;
    std::vector<std::string> says;
  } cases[] = {
      {"shown", true, false, 0, {"ended as recorded, but what it shows differs", "\n  info: recorded \"Older words\", played \""}},
      {"rules", false, true, 1, {"ended differently", "\n  score: recorded 999, played " + score + "\n"}},
      {"both", true, true, 1, {"ended differently", "\n  score: recorded 999, played " + score + "\n"}},
  };
  for (const Case& c : cases) {
    ReplayFile f = *recorded;
    SimJson s = *summary;
    if (c.info) {
      s.Set("info", "Older words");
      f.finalShown = other(f.finalShown);
    }
    if (c.points) {
      s.Set("score", 999);
      f.finalRules = other(f.finalRules);
    }
    f.finalSummary = s.Write();
    const std::string path = dir / (std::string(c.name) + ".replay");
    ASSERT_TRUE(f.WriteTo(path));
    SimRun play = Sim({"--replay", path, "--verify"});
    EXPECT_EQ(play.status, c.status) << c.name << ": " << play.err;
    for (const std::string& line : c.says) EXPECT_NE(play.err.find(line), std::string::npos) << c.name << ": " << play.err;
    // The rules are told first, and alone.
    if (c.points) {
      EXPECT_EQ(play.err.find("info:"), std::string::npos) << play.err;
    }
    // Without --verify nothing is compared.
    EXPECT_EQ(Sim({"--replay", path}).err, "") << c.name;
  }
}

// The golden replays are of format 1, which kept one fingerprint of the whole state: their game
// version still tells their rules, and that fingerprint still holds them to every detail.
TEST(ReplayTest, Format1ReplaysAreHeldToTheirOneFingerprint) {
  const std::string golden = ReadText(std::string(WELKO_GOLDEN_REPLAYS) + "/bronze.replay");
  ASSERT_EQ(golden.rfind("welko-replay 1\ngame 0.1.0\n", 0), 0u);
  const size_t at = golden.find("\nfinal ") + 7;
  std::string changed = golden;
  changed[at] = changed[at] == '0' ? '1' : '0';
  struct Case {
    const char* name;
    std::string text;
    int status;
    const char* says;
  } cases[] = {
      {"unknown_version", ReSign(Replace(golden, "\ngame 0.1.0\n", "\ngame 0.0.9\n")), SimScript::EXIT_USAGE,
       "recorded with Welko 0.0.9, whose rules this version does not know"},
      {"other_ending", ReSign(changed), SimScript::EXIT_FAILED, "ended differently"},
  };
  TempDir dir;
  for (const Case& c : cases) {
    const std::string path = dir / (std::string(c.name) + ".replay");
    std::ofstream(path, std::ios::binary) << c.text;
    SimRun play = Sim({"--replay", path, "--verify"});
    EXPECT_EQ(play.status, c.status) << c.name << ": " << play.err;
    EXPECT_NE(play.err.find(c.says), std::string::npos) << c.name << ": " << play.err;
  }
}

// What is not a regular file is refused at once, as a replay and as a script: a pipe would block
// the read forever, a device fill the memory; a file over the limit is refused unread.
TEST(ReplayTest, OnlyARegularFileIsRead) {
  TempDir dir;
  ASSERT_EQ(::mkfifo((dir / "fifo").c_str(), 0600), 0);
  fs::create_symlink("/dev/zero", dir / "zero.replay");
  std::string big = WriteScript(dir, "big.replay", "");
  ASSERT_EQ(::truncate(big.c_str(), off_t(ReplayFile::MAX_BYTES) + 1), 0);
  struct Case {
    std::string path;
    const char* replay;
    const char* script;
  } cases[] = {{dir.path(), "is a folder", "is a folder"},
               {dir / "none.replay", "No such file", "No such file"},
               {dir / "fifo", "not a regular file", "not a regular file"},
               {"/dev/zero", "not a regular file", "not a regular file"},
               {dir / "zero.replay", "not a regular file", "not a regular file"},
               {big, "too big to be a replay", nullptr}};
  for (const Case& c : cases) {
    SimRun replay = Sim({"--replay", c.path});
    EXPECT_EQ(replay.status, SimScript::EXIT_USAGE) << c.path;
    EXPECT_NE(replay.err.find(c.replay), std::string::npos) << c.path << ": " << replay.err;
    if (!c.script) continue;
    SimRun script = Sim({c.path});
    EXPECT_EQ(script.status, SimScript::EXIT_USAGE) << c.path;
    EXPECT_NE(script.err.find(c.script), std::string::npos) << c.path << ": " << script.err;
  }
}

// A replay made on another system, its line ends turned into CR LF, plays as the original.
TEST(ReplayTest, CrLfLineEndsPlayAsTheOriginal) {
  TempDir dir;
  std::string replay = dir / "lf.replay";
  ASSERT_EQ(Sim({WriteScript(dir, "m.welko", "store int currentRank 5\nscene game\nbot 6\nrecord " + replay + "\n")}).status,
            0);
  std::string text = ReadText(replay), crlf;
  for (char c : text) crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
  std::ofstream(dir / "crlf.replay", std::ios::binary) << crlf;
  SimRun lf = Sim({"--replay", replay, "--verify"});
  SimRun played = Sim({"--replay", dir / "crlf.replay", "--verify"});
  EXPECT_EQ(played.status, 0) << played.err;
  EXPECT_EQ(played.out, lf.out);
}

// A shared replay cannot reach the player's files: a command that would write one is refused
// before anything plays, and what a replay sets up stays in its own temporary folder.
TEST(ReplayTest, PlaybackLeavesThePlayersDataFolderAlone) {
  TempDir player, dir;
  const std::string save = player / "SavesDir/corvelInts.sav";
  fs::create_directories(player / "SavesDir");
  std::ofstream(save, std::ios::binary) << "the player's rank-8 record";
  auto listing = [&] {
    std::string all;
    for (auto& e : fs::recursive_directory_iterator(player.path()))
      all += e.path().string() + (e.is_regular_file() ? " " + ReadText(e.path().string()) : "") + "\n";
    return all;
  };
  const std::string before = listing();
  std::string replay = dir / "m.replay";
  ASSERT_EQ(Sim({WriteScript(dir, "m.welko", "store int currentRank 3\nscene game\nbot 4\nstore int currentRank 9\n"
                                             "store str note x\ncombo 9\nbot 2\nrecord " + replay + "\n")})
                .status,
            0);
  const std::string good = ReadText(replay);
  ASSERT_NE(good.find("e cmd store%20int%20currentRank%209"), std::string::npos);
  const char* old = std::getenv("WELKO_DATA_DIR");
  const std::string kept = old ? old : "";
  ::setenv("WELKO_DATA_DIR", player.path().c_str(), 1);
  for (const std::string& command : {"icon " + save, "shot " + save, "sheet " + save, "record " + save}) {
    std::ofstream(dir / "bad.replay", std::ios::binary) << WithCommand(good, command);
    SimRun r = Sim({"--replay", dir / "bad.replay"});
    EXPECT_EQ(r.status, SimScript::EXIT_USAGE) << command;
    EXPECT_NE(r.err.find("may only set the board and the match up"), std::string::npos) << r.err;
    EXPECT_EQ(r.out, "") << command;
  }
  SimRun r = Sim({"--replay", replay, "--verify"});
  EXPECT_EQ(r.status, 0) << r.err;
  if (old) ::setenv("WELKO_DATA_DIR", kept.c_str(), 1);
  else ::unsetenv("WELKO_DATA_DIR");
  EXPECT_EQ(listing(), before);
}

// Every match goes to replays/; the newest twenty stay, and "Save replay" keeps one for good.
TEST(ReplayTest, RecentReplaysArePrunedAndAKeptOneStays) {
  TempDir dir;
  std::string script = "store int currentRank 3\n";
  // Each "scene game" leaves the match before it, and the main menu leaves the last one. That
  // makes 23 matches, three more than are to stay.
  for (int i = 0; i < 23; ++i) script += "scene game\nframes 3\n";
  script += "scene mainmenu\n";
  ASSERT_EQ(Sim({"--data-dir", dir.path(), WriteScript(dir, "many.welko", script)}).status, 0);
  size_t recent = 0;
  // The iterator does not go into subfolders, so replays under kept are not counted. The
  // comparison adds 1 or 0.
  for (auto& e : fs::directory_iterator(dir / "replays")) recent += e.path().extension() == ".replay";
  EXPECT_EQ(recent, ReplayRecorder::KEEP_RECENT);

  // A decided match; its end screen offers the button.
  std::string won = "store int currentRank 2\nstore int rankMessagePlayedAlready_2 1\nscene game\nscore 100\n"
                    "tap 10 8\nsettle\nwait 8\nclick SaveReplay\n";
  // Uses the same data folder, which already holds its full number of recent replays. The store
  // line marks the rank 2 welcome as shown, so no popup stands in the way, and a score of 100 is
  // well over that rank's goal of 25.
  SimRun r = Sim({"--data-dir", dir.path(), WriteScript(dir, "won.welko", won)});
  ASSERT_EQ(r.status, 0) << r.err;
  size_t kept = 0;
  for (auto& e : fs::directory_iterator(dir / "replays/kept")) {
    ++kept;
    std::string why;
    // The kept file must be a complete replay that can be read back, not just a file of the right
    // name.
    EXPECT_TRUE(ReplayFile::Read(e.path().string(), why)) << why;
  }
  EXPECT_EQ(kept, 1u);
}

// ---- The daily island ----

TEST(DailyIslandTest, SeedIsTheDatesAlone) {
  EXPECT_EQ(DailyIsland::SeedFor("2026-12-25"), DailyIsland::SeedFor("2026-12-25"));
  // The dates are close relatives: neighbouring days, the same day in another year or month, and
  // 52 for 25, which catches a sum that ignores the order of the digits. SeedFor takes that last
  // text although it is no real date.
  const char* dates[] = {"2026-12-24", "2026-12-25", "2026-12-26", "2027-12-25", "2026-01-25", "2026-12-52"};
  std::set<uint32_t> seeds;
  for (const char* d : dates) seeds.insert(DailyIsland::SeedFor(d));
  // The set drops duplicates, so equal sizes mean that no two of these dates share a seed.
  EXPECT_EQ(seeds.size(), std::size(dates));
  // Stays within 31 bits, so the seed is also a non-negative number in a signed 32-bit int.
  for (uint32_t s : seeds) EXPECT_LE(s, 0x7fffffffu);
}

TEST(DailyIslandTest, ValidDates) {
  struct Case {
    const char* text;
    bool valid;
  } cases[] = {{"2026-12-25", true}, {"2024-02-29", true}, {"2026-02-29", false}, {"2026-13-01", false},
               {"2026-00-10", false}, {"2026-1-05", false},  {"26-12-2026", false}, {"2026-12-25x", false},
               {"", false},           {"2026-04-31", false}, {"2000-02-29", true},  {"2100-02-29", false}};
  // The leap days cover the century rule: 2000 divides by 400 and has a 29 February, 2100 does
  // not. "2026-1-05" shows that the zero padding is required, and the trailing x that the whole
  // text must fit.
  for (const Case& c : cases) EXPECT_EQ(DailyIsland::ValidDate(c.text), c.valid) << c.text;
}

TEST(DailyIslandTest, RanksFollowTheLeague) {
  // A player's rank is reduced to one fixed rank for his league: 1 and 4 both give 2, 5 and 9 give
  // 5, 13 gives 10 and 20 gives 15. Players of one league therefore meet the same difficulty.
  EXPECT_EQ(DailyIsland::RankFor(1), 2);
  EXPECT_EQ(DailyIsland::RankFor(4), 2);
  EXPECT_EQ(DailyIsland::RankFor(5), 5);
  EXPECT_EQ(DailyIsland::RankFor(9), 5);
  EXPECT_EQ(DailyIsland::RankFor(13), 10);
  EXPECT_EQ(DailyIsland::RankFor(20), 15);
}

// Two players of one league on one date: different ranks, records and generator seeds, the
// same island, monsters and spells.
TEST(DailyIslandTest, TwoPlayersGetTheSameStart) {
  TempDir dir;
  auto start = [&](const std::string& store, int seed, const std::string& date) {
    std::string s = WriteScript(dir, "d" + std::to_string(seed) + ".welko", store + "scene game daily " + date + "\ndump cells\n");
    SimRun r = Sim({"--seed", std::to_string(seed), s});
    EXPECT_EQ(r.status, 0) << r.err;
    SimJson d = RulesPart(LastLine(r.out));
    SimJson keep = SimJson::Object();
    for (const char* k : {"actors", "powers", "cells", "scoreGoal", "league", "mode"})
      if (const SimJson* v = d.Find(k)) keep.Set(k, *v);
    return keep.Write();
  };
  std::string a = start("store int currentRank 6\nstore int numWins 3\n", 11, "2026-12-25");
  // The second player has just played a ranked match: his spell bags are half used.
  std::string b = start("store int currentRank 9\nstore int numLosses 7\nstore int streakNum 2\nscene game\nbot 6\n", 4242,
                        "2026-12-25");
  EXPECT_EQ(a, b);
  EXPECT_NE(a.find("\"Daily\""), std::string::npos);
  std::string other = start("store int currentRank 6\n", 11, "2026-12-26");
  EXPECT_NE(a, other);
}

#ifdef WELKO_HAVE_SDL
// A match played in the real window loop, with its real, uneven frame times and input fed as a
// player's would be, replays headless to the same end.
TEST(ReplayWindowTest, WindowMatchVerifiesHeadless) {
  SimCommandGroups::RegisterAll();
  TempDir dir;
  std::optional<Session> session(std::in_place);
  Files::SetDataFolder(dir.path());
  StoredSettings::Reload();
  SaveManager::Reload();
  App::RegisterContent(App::NoReplays());
  App::SeedRules(777);
  SaveManager::SetInt("currentRank", 6);
  std::string replay = dir / "window.replay";
  {
    Engine engine;
    SdlWindow window;
    SdlWindowOptions options;
    // Uncapped, on a clock running thirty times the wall's: fifteen seconds of play, with the
    // loop's own uneven frame times, in about half a second.
    options.vsync = false;
    options.maxFps = 0;
    options.clockRate = 30;
    std::string why;
    if (!window.Open(engine, options, why)) GTEST_SKIP() << "no window: " << why;
    ReplayRecorder recorder(engine);
    const App::ContentRegistration replays(recorder);
    engine.LoadSceneNow("mainmenu");
    std::mt19937 player(5);
    int frame = 0;
    bool pressed = false;
    window.beforeFrame = [&] {
      ++frame;
      Input& in = engine.input();
      if (frame == 3) {
        Game::Mode() = GameMode::Ranked;
        engine.LoadScene("game");
      }
      if (pressed) {
        in.FeedPointerButton(0, false);
        pressed = false;
        return;
      }
      std::string whyNot;
      Game* game = Game::GetPrivateInstance();
      if (engine.realtime() > 15 || (game && game->IsGameOver())) {
        engine.RequestQuit();
        return;
      }
      Actor* hero = Board::Welko();
      Board* board = Board::GetPrivateInstance();
      if (!hero || !board || !hero->cell || !SimHooks::AtRest(whyNot)) return;
      std::vector<Cell*> next = board->GetAdjacent(hero->cell.Get());
      if (next.empty()) return;
      Cell* to = next[size_t(std::uniform_int_distribution<int>(0, int(next.size()) - 1)(player))];
      auto world = SimHooks::GetCellCentre()(to->point.x, to->point.y);
      Camera* cam = Camera::Main();
      if (!world || !cam) return;
      Vec3 s = cam->WorldToScreenPoint(*world);
      in.FeedPointerMove({s.x, s.y});
      in.FeedPointerButton(0, true);
      pressed = true;
    };
    window.beforeQuit = [&] { recorder.Finish(); };
    window.Run();
    window.Close();
    ASSERT_TRUE(recorder.Last());
    ASSERT_TRUE(recorder.Last()->WriteTo(replay));
    // Uneven frames and real presses went into it.
    std::set<double> steps;
    int presses = 0;
    for (auto& f : recorder.Last()->frames) {
      steps.insert(f.dt);
      for (auto& e : f.before) presses += e.input.kind == InputEvent::Kind::PointerButton && e.input.down;
    }
    EXPECT_GT(steps.size(), 3u);
    EXPECT_GE(presses, 5);
  }
  Files::SetDataFolder("");
  StoredSettings::Reload();
  SaveManager::Reload();
  // The harness below plays in a session of its own.
  session.reset();
  SimRun play = Sim({"--replay", replay, "--verify"});
  EXPECT_EQ(play.status, 0) << play.err;
  EXPECT_EQ(play.err, "");
}
#endif
}  // namespace
