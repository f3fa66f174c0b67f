/*
 * Runs whole scripts through SimProgram::Main, with string streams in place of the standard ones,
 * and checks the exit status, the output and the error text. Status 0 means the script held, 1
 * that an expect failed or a command could not be carried out, and 2 that the command line or a
 * script line was malformed. The fixture offers a run from a file and one from standard input,
 * because the first is parsed whole and the second line by line. Commands, dump keys and hooks
 * live in registries shared by the whole process, so what a test registers can outlast its run.
 */
#include <gtest/gtest.h>

#include <stdlib.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "sim/SimApi.h"
#include "sim/SimCommandGroups.h"
#include "sim/SimProgram.h"
#include "sim/SimScript.h"
#include "persistence/SaveManager.h"
#include "platform/Engine.h"
#include "platform/Files.h"
#include "platform/Log.h"
#include "platform/AudioBackend.h"
#include "platform/AudioClip.h"
#include "platform/headless/HeadlessAudio.h"
#include "platform/Session.h"
#include "platform/Sprites.h"
#include "platform/Textures.h"

namespace fs = std::filesystem;

namespace {

// The status starts at -1, which matches none of the statuses 0, 1 and 2 the tests expect.
struct RunResult {
  int status = -1;
  std::string out;
  std::string err;
};

// Gives each test a folder of its own, named after the process id and the test, so that test
// processes running side by side do not share files.
class SimScriptTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The harness's own registrations first, so that a test's own replace them.
    SimCommandGroups::RegisterAll();
    dir_ = fs::temp_directory_path() /
           ("welko-sim-test-" + std::to_string(::getpid()) + "-" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // A run that broke off before TearDown may have left a folder of the same name, so it is
    // emptied first.
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }

  // Runs a script from a file (parsed as a whole before it runs).
  RunResult RunFile(const std::string& script, std::vector<std::string> args = {}) {
    std::string path = (dir_ / "script.welko").string();
    // The stream is a temporary that closes at the end of this statement, so the script is fully
    // written before Main opens it.
    std::ofstream(path) << script;
    // The script goes after the options: {"--seed", "77"} becomes --seed 77 followed by the path.
    args.push_back(path);
    return RunArgs(args, "");
  }
  // Runs a script from standard input (line by line).
  RunResult RunStdin(const std::string& script, std::vector<std::string> args = {}) {
    args.push_back("-");
    return RunArgs(args, script);
  }
  // Both runners end here. Main gets fresh streams on each call, so the output of two runs in one
  // test is never mixed.
  RunResult RunArgs(const std::vector<std::string>& args, const std::string& input) {
    std::istringstream in(input);
    std::ostringstream out, err;
    RunResult r;
    r.status = SimProgram::Main(args, in, out, err);
    r.out = out.str();
    r.err = err.str();
    return r;
  }

  fs::path dir_;
};

bool Contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

TEST_F(SimScriptTest, ExitStatusesOfTheCommandLine) {
  struct Case {
    std::vector<std::string> args;
    int status;
    const char* out;
    const char* err;
  };
  // The number 4294967296 is 2 to the power 32, one more than 32 unsigned bits hold, and -4 shows
  // that a sign is refused too. /tmp exists but is a folder, so being able to find the path is not
  // enough.
  const Case cases[] = {
      {{"--help"}, 0, "usage: welko-sim", ""},
      {{"--version"}, 0, "welko-sim ", ""},
      {{"--seed"}, 2, "", "--seed needs a value"},
      {{"--seed", "-4", "-"}, 2, "", "--seed needs a number"},
      {{"--seed", "4294967296", "-"}, 2, "", "--seed needs a number"},
      {{"--data-dir"}, 2, "", "--data-dir needs a value"},
      {{"--fast"}, 2, "", "unknown option '--fast'"},
      {{"a.welko", "b.welko"}, 2, "", "one script only"},
      {{"/no/such/script.welko"}, 2, "", "cannot read script '/no/such/script.welko'"},
      {{"/tmp"}, 2, "", "cannot read script '/tmp'"},
  };
  // The first argument labels a failure, so each row needs at least one.
  for (const Case& c : cases) {
    RunResult r = RunArgs(c.args, "");
    EXPECT_EQ(r.status, c.status) << c.args[0];
    EXPECT_TRUE(Contains(r.out, c.out)) << c.args[0] << " printed: " << r.out;
    EXPECT_TRUE(Contains(r.err, c.err)) << c.args[0] << " said: " << r.err;
  }
}

TEST_F(SimScriptTest, ADataFolderThatCannotBeUsedIsAUsageError) {
  // Folders no lookup can get through, even for root: a loop of links, a path under a file.
  fs::create_directory_symlink(dir_ / "loop", dir_ / "loop");
  std::ofstream(dir_ / "file") << "x";
  for (const fs::path& bad : {dir_ / "loop" / "saves", dir_ / "file" / "saves"}) {
    // The dump would print a line if the script got as far as running; the folder has to be
    // refused before that.
    RunResult r = RunStdin("dump\n", {"--data-dir", bad.string()});
    EXPECT_EQ(r.status, 2) << bad;
    EXPECT_TRUE(Contains(r.err, "cannot create the data folder '" + bad.string() + "'")) << r.err;
    EXPECT_EQ(r.out, "");
  }
}

TEST_F(SimScriptTest, AMalformedScriptFileRunsNothing) {
  RunResult r = RunFile("echo before\n\n# a comment\nframes ten\nexpect /frame\nteleport 1 2\necho after\n");
  EXPECT_EQ(r.status, 2);
  EXPECT_EQ(r.out, "");
  EXPECT_TRUE(Contains(r.err, "line 4: frames: expected <int>, got 'ten'")) << r.err;
  EXPECT_TRUE(Contains(r.err, "line 5: expect: missing a JSON value")) << r.err;
  EXPECT_TRUE(Contains(r.err, "line 6: unknown command 'teleport'")) << r.err;
}

TEST_F(SimScriptTest, StandardInputRunsUntilAMalformedLine) {
  RunResult r = RunStdin("echo before\nframes ten\necho after\n");
  EXPECT_EQ(r.status, 2);
  EXPECT_EQ(r.out, "before\n");
  EXPECT_TRUE(Contains(r.err, "line 2: frames:")) << r.err;
}

TEST_F(SimScriptTest, AFailedExpectShowsBothValuesAndTheScriptGoesOn) {
  // Loading the scene takes one frame, so /frame is 1 and the expected 2 fails. Each failed expect
  // is reported with its line and the script goes on to the echo, but the status ends as 1.
  RunResult r = RunStdin("scene game\nexpect /frame 2\nexpect /scene \"mainmenu\"\nexpect /nothing 1\necho done\n");
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.out, "done\n");
  EXPECT_TRUE(Contains(r.err, "line 2: expect /frame: expected 2, got 1")) << r.err;
  EXPECT_TRUE(Contains(r.err, "line 3: expect /scene: expected \"mainmenu\", got \"game\"")) << r.err;
  EXPECT_TRUE(Contains(r.err, "line 4: expect /nothing: expected 1, got nothing")) << r.err;
}

TEST_F(SimScriptTest, ExpectNamesAnActorByItsIdAndACellByItsPoint) {
  // On the first island the hero is actor 1 at (9, 8); with the monsters cleared a spawned rat
  // takes id 22.
  const std::string setUp = "scene game\nclear monsters\nspawn 8 8 Rat\neffect 10 8 Fire\n";
  // A line with holds set to false is meant to fail, and must then show up in the error text.
  struct Case {
    const char* line;
    bool holds;
  };
  const Case cases[] = {
      {"expect /actor/1/type \"Welko\"", true},
      {"expect /actor/22 {\"id\":22,\"type\":\"Rat\",\"x\":8,\"y\":8,\"state\":\"Sleeping\",\"statuses\":[],"
       "\"stunned\":false,\"slimeFlat\":false,\"dying\":false,\"bouncing\":false,\"cooldown\":0}",
       true},
      {"expect /actor/22/x 9", false},
      {"expect /cell/9,8/terrain \"Floor\"", true},
      {"expect /cell/10,8/effects [{\"type\":\"Fire\",\"turns\":-1}]", true},
      {"expect /cell/8,9/effects [{\"type\":\"Fire\",\"turns\":-1}]", false},
      // An actor that is not on the board reads as null; nothing is under it.
      {"expect /actor/99 null", true},
      {"expect /actor/22 null", false},
      {"expect /actor/99/type \"Rat\"", false},
      {"expect /cell/99,99/terrain \"Water\"", false},
      // The plain pointers into the lists still work.
      {"expect /actors/0/id 1", true},
  };
  std::string script = setUp;
  for (const Case& c : cases) script += std::string(c.line) + "\n";
  RunResult r = RunStdin(script);
  // Some of the cases are meant to fail, so the run as a whole does too.
  EXPECT_EQ(r.status, 1);
  for (size_t i = 0; i < std::size(cases); ++i) {
    std::string where = "line " + std::to_string(5 + i) + ": ";
    // A case held if its line number is absent from the errors.
    EXPECT_EQ(!Contains(r.err, where), cases[i].holds) << cases[i].line << "\n" << r.err;
  }
  EXPECT_TRUE(Contains(r.err, "expect /actor/99/type: expected \"Rat\", got nothing (no such actor)")) << r.err;
}

TEST_F(SimScriptTest, ACommandThatCannotBeCarriedOutStopsTheScript) {
  struct Case {
    const char* script;
    const char* err;
  };
  // These lines are well formed but ask for something impossible, so the status is 1 and not 2.
  // The same number 4294967296 gives 2 as a --seed option and 1 as a seed command. Unlike a failed
  // expect, such a command ends the script, so the echo that closes each script must not print.
  const Case cases[] = {
      {"scene game\nspawn 99 99 Rat\necho after\n", "line 2: spawn:"},  // no such cell
      {"frames -1\necho after\n", "line 1: frames: the frame count must not be negative"},
      {"key Hyper\necho after\n", "line 1: key: unknown key 'Hyper'"},
      {"scene mainmenu\nclick nosuchbutton\necho after\n", "line 2: click: no active control named 'nosuchbutton'"},
      {"seed 4294967296\necho after\n", "line 1: seed:"},
      {"settle -1\necho after\n", "line 1: settle:"},
  };
  for (const Case& c : cases) {
    RunResult r = RunStdin(c.script);
    EXPECT_EQ(r.status, 1) << c.script;
    EXPECT_EQ(r.out, "") << c.script;
    EXPECT_TRUE(Contains(r.err, c.err)) << c.script << " said: " << r.err;
  }
}

TEST_F(SimScriptTest, FramesAndWaitAdvanceWholeSixtiethsOfASecond) {
  // A frame is 1/60 s, and the time is rounded to three places: one frame reads 0.017. The scene
  // takes frame 1, 59 more make 60 frames or 1 s, and 0.5 s adds 30 to reach 90. A wait of 0.01 s
  // is shorter than a frame but still costs a whole one, giving 91, while zero costs none. The
  // second scene makes 92.
  RunResult r = RunStdin(
      "expect /frame 0\nexpect /scene null\n"
      "scene mainmenu\nexpect /frame 1\nexpect /time 0.017\n"
      "frames 59\nexpect /frame 60\nexpect /time 1\n"
      "wait 0.5\nexpect /frame 90\nexpect /time 1.5\n"
      "wait 0.01\nexpect /frame 91\n"
      "wait 0\nframes 0\nexpect /frame 91\n"
      "scene game ranked\nexpect /frame 92\nexpect /scene \"game\"\n");
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.err, "");
}

// The step log shows each rule wait going on in the first frame at or past its end (never the
// frame that set it), on the clock framestep sets; and it stops with its run.
TEST_F(SimScriptTest, TheStepLogShowsWhenEachRuleWaitWentOn) {
  // The rat is put at (10, 8), between the hero at (9, 8) and the new water at (11, 8), and the
  // tap on its cell must lead to exactly one Splash step. With framestep 30 a frame lasts 1/30 s,
  // the bound used below.
  const std::string drowning =
      "framestep 30\nscene game\nclick popup:OK\nclear monsters\nspawn 10 8 Rat Following\nterrain 11 8 Water\n"
      "frames 1\ntap 10 8\nsettle\n";
  RunResult r = RunFile(drowning, {"--step-log"});
  ASSERT_EQ(r.status, 0) << r.err;
  // The log belongs on the error stream, so that the script's own output stays the same with or
  // without it.
  EXPECT_FALSE(Contains(r.out, "step ")) << r.out;
  std::istringstream lines(r.err);
  std::string line;
  int splashes = 0;
  while (std::getline(lines, line)) {
    unsigned long long frame = 0, set = 0, id = 0;
    double time = 0, real = 0, end = 0;
    char lane[16] = {}, kind[32] = {};
    // The widths 15 and 31 leave room for the closing null in the two buffers. A result of 8 means
    // that every field was read; anything less stops the test before half-filled values are
    // compared.
    ASSERT_EQ(std::sscanf(line.c_str(), "step frame=%llu time=%lf realtime=%lf lane=%15s end=%lf set=%llu id=%llu kind=%31s",
                          &frame, &time, &real, lane, &end, &set, &id, kind),
              8)
        << line;
    EXPECT_GT(frame, set) << line;
    // Only this lane is held against the time field. A wait must go on at its end or less than one
    // frame later: with an end of 1.01 s and frames at 1.000 and 1.033, it goes on at 1.033. The
    // 1e-9 absorbs rounding in the printed numbers and keeps a delay of a full frame from passing.
    if (std::string(lane) == "wait") {
      EXPECT_GE(time + 1e-9, end) << line;
      EXPECT_LT(time - end, 1.0 / 30 - 1e-9) << line;
    }
    if (std::string(kind) == "Splash") ++splashes;
  }
  EXPECT_EQ(splashes, 1) << r.err;
  // A later run without the option logs nothing.
  RunResult quiet = RunFile(drowning);
  // The same script again in the same process shows that the option does not stay switched on
  // after its run.
  ASSERT_EQ(quiet.status, 0) << quiet.err;
  EXPECT_EQ(quiet.err, "");
}

TEST_F(SimScriptTest, TheDumpIsOneLineWithItsKeysInOrder) {
  // Gives three dumps to compare: before any scene, in the menu, and in a match with its cells.
  RunResult r = RunStdin("dump\nscene mainmenu\ndump\nscene game\ndump cells\n");
  ASSERT_EQ(r.status, 0) << r.err;
  std::istringstream lines(r.out);
  std::vector<SimJson> dumps;
  std::string line;
  while (std::getline(lines, line)) {
    auto v = SimJson::Parse(line);
    ASSERT_TRUE(v) << line;
    dumps.push_back(*v);
  }
  ASSERT_EQ(dumps.size(), 3u);
  const std::vector<std::string> matchOrder = {
      "frame", "time", "scene", "mode", "inputState", "score", "scoreGoal", "combo", "multiplier",
      "displayedPips", "visibleBar", "barrier", "gameOver", "playerWon", "league", "killValues", "info", "tip",
      "hero", "actors", "powers", "targets", "popup", "popupQueue", "enemyTurn", "rank", "sounds", "log"};
  auto keys = [](const SimJson& d) {
    std::vector<std::string> k;
    for (auto& m : d.Members()) k.push_back(m.first);
    return k;
  };
  // Before any scene and in the match: the fixed order (the game may add keys after "log").
  auto first = keys(dumps[0]);
  // The range below reaches matchOrder.size() keys into the list, so a shorter list must stop the
  // test here.
  ASSERT_GE(first.size(), matchOrder.size());
  EXPECT_EQ(std::vector<std::string>(first.begin(), first.begin() + matchOrder.size()), matchOrder);
  // The menu names its screen, after the scene, and has no match values.
  auto menu = keys(dumps[1]);
  ASSERT_GT(menu.size(), 3u);
  // Index 3 comes straight after frame, time and scene.
  EXPECT_EQ(menu[3], "screen");
  // The key must be there with a JSON null as its value. At() gives a null pointer for a path that
  // does not exist, so the pointer is checked before IsNull().
  for (const char* k : {"/mode", "/score", "/hero", "/actors", "/enemyTurn"})
    EXPECT_TRUE(dumps[1].At(k) && dumps[1].At(k)->IsNull()) << k;
  // "dump cells" adds the cells, last.
  EXPECT_EQ(keys(dumps[2]).back(), "cells");
  EXPECT_EQ(dumps[0].At("/cells"), nullptr);
  EXPECT_EQ(dumps[2].At("/scene")->AsString(), "game");
}

TEST_F(SimScriptTest, SoundsAndLogShowWhatHappenedSinceTheLastDump) {
  SimCommands::Register("t_log", {"<text>"}, "test: log a line", [](SimContext&, const SimArgs& a) { Log::Info(a.Str(0)); });
  RunResult r = RunStdin(
      "t_log first\nt_log second\n"
      // Looking does not use the lines up; a printed dump does.
      "expect /log [\"first\", \"second\"]\nexpect /log/1 \"second\"\n"
      "dump\nexpect /log []\nt_log third\ndump\n");
  EXPECT_EQ(r.status, 0) << r.err;
  std::istringstream lines(r.out);
  std::string a, b;
  std::getline(lines, a);
  std::getline(lines, b);
  EXPECT_EQ(SimJson::Parse(a)->At("/log")->Write(), "[\"first\",\"second\"]");
  EXPECT_EQ(SimJson::Parse(b)->At("/log")->Write(), "[\"third\"]");
  // With no sound played the key is still written, as an empty list.
  EXPECT_EQ(SimJson::Parse(b)->At("/sounds")->Write(), "[]");
}

// A long run without a dump keeps only the latest sounds and log lines, and says how many went
// before them; a dump lets go of what it printed.
TEST_F(SimScriptTest, ALongStretchWithoutADumpKeepsTheLatestSoundsAndLogLinesAndCountsTheRest) {
  // The limits come from the code under test, so the test follows when they change.
  constexpr size_t KEPT_SOUNDS = HeadlessAudio::MAX_PLAYED, KEPT_LINES = SimContext::MAX_LOG_LINES;
  // Takes two counts, clips and then lines, and numbers both from 0, so that the first name left
  // in a dump tells how many were dropped. It steps no frame.
  SimCommands::Register("t_noise", {"<int> <int>"}, "test: play and log numbered clips and lines",
                        [](SimContext& ctx, const SimArgs& a) {
                          for (int64_t i = 0; i < a.Int(0); ++i) {
                            AudioClip clip;
                            clip.name = "clip" + std::to_string(i);
                            ctx.engine().audio->Play(clip, 1, false);
                          }
                          for (int64_t i = 0; i < a.Int(1); ++i) Log::Info("line" + std::to_string(i));
                        });
  // Five clips and seven lines too many: clip0 to clip4 and line0 to line6 fall out, so the lists
  // begin with clip5 and line7 and the counts are 5 and 7.
  const std::string many = std::to_string(KEPT_SOUNDS + 5) + " " + std::to_string(KEPT_LINES + 7);
  RunResult r = RunStdin("t_noise " + many + "\ndump\nt_noise 2 3\ndump\n");
  ASSERT_EQ(r.status, 0) << r.err;
  std::istringstream lines(r.out);
  std::string first, second;
  std::getline(lines, first);
  std::getline(lines, second);
  auto a = SimJson::Parse(first), b = SimJson::Parse(second);
  ASSERT_TRUE(a && b) << r.out;
  ASSERT_EQ(a->At("/sounds")->Items().size(), KEPT_SOUNDS);
  EXPECT_EQ(a->At("/sounds/0")->AsString(), "clip5");
  EXPECT_EQ(a->At("/soundsDropped")->AsInt(), 5);
  ASSERT_EQ(a->At("/log")->Items().size(), KEPT_LINES);
  EXPECT_EQ(a->At("/log/0")->AsString(), "line7");
  EXPECT_EQ(a->At("/logDropped")->AsInt(), 7);
  // After a dump the window starts afresh: nothing dropped, so no counts.
  EXPECT_EQ(b->At("/sounds")->Write(), "[\"clip0\",\"clip1\"]");
  EXPECT_EQ(b->At("/log")->Write(), "[\"line0\",\"line1\",\"line2\"]");
  // The key is left out altogether when nothing was dropped, rather than written as 0.
  EXPECT_EQ(b->Find("soundsDropped"), nullptr);
  EXPECT_EQ(b->Find("logDropped"), nullptr);
}

TEST_F(SimScriptTest, TheGameAddsCommandsDumpKeysAndTheModeHook) {
  // The hook and the "mode" key below both hold a reference to this local, so they have to be
  // taken back before the test returns.
  std::string modeSeen;
  SimHooks::SetModeSetter([&](const std::string& mode) { modeSeen = mode; });
  SimDump::RegisterKey("mode", [&](const SimContext&) { return SimJson(modeSeen); });
  // Ten times the frame count: the scene takes frame 1 and t_count steps to frame 2, hence the 20
  // in the script.
  SimDump::RegisterKey("t_extra", [](const SimContext& c) { return SimJson(int64_t(c.engine().frameCount()) * 10); });
  int counted = 0;
  SimCommands::Register("t_count", {"<int>"}, "test: count", [&](SimContext& ctx, const SimArgs& a) {
    counted += int(a.Int(0));
    ctx.StepFrame();
  });
  // The hook receives "Placement" for the word placement, and "Ranked" when no mode is given. In
  // the menu /mode reads null although the registered key would still return the last mode seen.
  RunResult r = RunStdin(
      "scene game placement\nexpect /mode \"Placement\"\nt_count 3\nexpect /t_extra 20\n"
      "scene mainmenu\nexpect /mode null\nscene game\nexpect /mode \"Ranked\"\ndump\n");
  // Taken back before the first check, so that the ASSERT below cannot leave the function with
  // them still in place.
  SimHooks::SetModeSetter(nullptr);
  SimDump::RegisterKey("mode", nullptr);
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(counted, 3);
  // A new key goes after the fixed ones.
  auto dump = SimJson::Parse(r.out);
  ASSERT_TRUE(dump);
  std::vector<std::string> keys;
  for (auto& m : dump->Members()) keys.push_back(m.first);
  auto log = std::find(keys.begin(), keys.end(), "log");
  auto extra = std::find(keys.begin(), keys.end(), "t_extra");
  ASSERT_NE(extra, keys.end());
  // Compares positions in the key list. Were "log" missing, its iterator would be end() and this
  // would fail as well.
  EXPECT_LT(log, extra);
}

TEST_F(SimScriptTest, AnExpectAsksOnlyTheKeyItLooksAtAndSeesItAsTheDumpDoes) {
  int asked = 0;
  // Counts how often the dump calls this key, which tells whether an expect built one value or the
  // whole dump.
  SimDump::RegisterKey("t_counted", [&](const SimContext&) {
    ++asked;
    return SimJson(7);
  });
  struct Case {
    const char* line;
    bool holds;
    int asks;  // how often the counted key is asked by the line
  };
  const Case cases[] = {
      {"scene game", true, 0},
      {"expect /score 0", true, 0},
      {"expect /actor/1/type \"Welko\"", true, 0},
      {"expect /cell/9,8/terrain \"Floor\"", true, 0},
      {"expect /t_counted 7", true, 1},
      {"expect /t_counted/x 7", false, 1},
      // A menu key is absent from a match, a match key null in the menu, as in the dump.
      {"expect /screen null", false, 0},
      {"scene mainmenu", true, 0},
      {"expect /mode null", true, 0},
      {"expect /hero null", true, 0},
      {"expect /screen \"None\"", false, 0},
      {"expect /nothing 1", false, 0},
      // A path that names no single key looks at the whole dump, without the cells.
      {"expect /~0 1", false, 1},
  };
  // The count after each line (a scene change also asks: it ends the match being recorded).
  std::vector<int> counts;
  // Runs after each case, so counts[i] is the running total once case i is done.
  SimCommands::Register("t_asked", {""}, "counts the dump keys asked so far", [&](SimContext&, const SimArgs&) { counts.push_back(asked); });
  std::string script;
  for (const Case& c : cases) script += std::string(c.line) + "\nt_asked\n";
  RunResult r = RunStdin(script);
  SimDump::RegisterKey("t_counted", nullptr);
  EXPECT_EQ(r.status, 1);
  // Guards the indexing below, and shows that no failed expect kept a later line from running.
  ASSERT_EQ(counts.size(), std::size(cases));
  for (size_t i = 0; i < std::size(cases); ++i) {
    std::string where = "line " + std::to_string(1 + 2 * i) + ": ";
    EXPECT_EQ(!Contains(r.err, where), cases[i].holds) << cases[i].line << "\n" << r.err;
    // True only for lines that begin with "expect". Scene lines are left out because a scene
    // change may ask the key for reasons of its own.
    if (std::string(cases[i].line).rfind("expect", 0) == 0) {
      // The difference to the total before is what this one line asked; the first case has no
      // total before it and counts from 0.
      EXPECT_EQ(counts[i] - (i ? counts[i - 1] : 0), cases[i].asks) << cases[i].line;
    }
  }
  EXPECT_TRUE(Contains(r.err, "expect /screen: expected null, got nothing (no such path)")) << r.err;
}

// A harness run reads no pixels, so it paints no art (a screenshot paints what it shows).
TEST_F(SimScriptTest, AMatchPlayedHeadlessPaintsNoArt) {
  // Sprites and textures outlive a run, so art painted by an earlier test in this process would
  // otherwise be counted here.
  Sprites::Clear();
  Textures::Clear();
  const std::string shot = (dir_ / "match.png").string();
  RunResult r = RunStdin("scene game\nsettle\ntap 10 8\nsettle\nbot 5\n");
  EXPECT_EQ(r.status, 0) << r.err;
  auto painted = [] {
    int n = 0;
    // Ids run from 0 to Count() - 1, so this covers every texture there is.
    for (int id = 0; id < Textures::Count(); ++id) n += Textures::Painted(id);
    return n;
  };
  // Shows that the match did set up textures; without that, zero painted ones would prove nothing.
  EXPECT_GT(Textures::Count(), 50);
  EXPECT_EQ(painted(), 0);
#ifdef WELKO_HAVE_SDL
  r = RunStdin("scene game\nshot " + shot + "\n");
  EXPECT_EQ(r.status, 0) << r.err;
  // The shot must paint a good number of textures but not all of them, so painting on demand is
  // checked from both sides.
  EXPECT_GT(painted(), 20);
  EXPECT_LT(painted(), Textures::Count());
#endif
}

TEST_F(SimScriptTest, TheSameScriptPrintsTheSameOutput) {
  const std::string script = "scene mainmenu\nwait 1.25\ndump\nscene game\nsettle\nframes 7\ndump\necho end\n";
  // Both runs share one process, so equal output also means that nothing the first run left behind
  // changes the second. The dumps cover the menu and a settled match.
  RunResult a = RunStdin(script, {"--seed", "77"});
  RunResult b = RunStdin(script, {"--seed", "77"});
  EXPECT_EQ(a.status, 0) << a.err;
  EXPECT_EQ(a.out, b.out);
  EXPECT_FALSE(a.out.empty());
}

TEST_F(SimScriptTest, AGivenDataFolderKeepsTheStoreAndATemporaryOneIsRemoved) {
  fs::path data = dir_ / "data";
  // The double space in the name has to survive, which shows that the text is stored as written
  // and not split into words and joined again.
  RunResult r = RunStdin("store int t_rank 6\nstore str t_name Prince  Welko\n", {"--data-dir", data.string()});
  ASSERT_EQ(r.status, 0) << r.err;
  {
    // The store, read back in a session of its own.
    Session session;
    // The folder is set first and the store reloaded after it, because a reload reads from the
    // folder in force at that moment. The same pair at the end of the block moves the store off
    // the test's folder before the next run.
    Files::SetDataFolder(data.string());
    SaveManager::Reload();
    EXPECT_EQ(SaveManager::GetInt("t_rank", 0), 6);
    EXPECT_EQ(SaveManager::GetString("t_name", ""), "Prince  Welko");
    Files::SetDataFolder("");
    SaveManager::Reload();
  }

  fs::path tmp = dir_ / "tmp";
  // The folder must exist before TMPDIR names it, since temp_directory_path() fails on a path that
  // is not a folder.
  fs::create_directories(tmp);
  // Copied into a string, because the pointer from getenv may no longer be valid after setenv. An
  // unset variable is kept as empty text and unset again below.
  std::string oldTmp = std::getenv("TMPDIR") ? std::getenv("TMPDIR") : "";
  ::setenv("TMPDIR", tmp.c_str(), 1);
  // Without --data-dir the store goes to a temporary folder, which TMPDIR now places inside tmp;
  // finding tmp empty afterwards shows that it was removed.
  r = RunStdin("store int t_rank 6\nscene mainmenu\n");
  // Put back straight after the run, because the fixture of later tests builds its folder from the
  // same variable.
  if (oldTmp.empty()) ::unsetenv("TMPDIR");
  else ::setenv("TMPDIR", oldTmp.c_str(), 1);
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_TRUE(fs::is_empty(tmp));
}

}  // namespace
