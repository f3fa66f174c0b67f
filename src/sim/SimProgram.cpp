// welko-sim as a program: its command line, the data folder, the engine of a run, and the
// replays it plays.
#include "sim/SimProgram.h"

#include <charconv>
#include <iterator>
#include <variant>
#include <climits>
#include <cstdio>
#include <iostream>
#include <optional>

#include "foundation/MatchDriver.h"
#include "persistence/SaveManager.h"
#include "platform/AudioClips.h"
#include "platform/Engine.h"
#include "platform/Files.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/Session.h"
#include "platform/headless/HeadlessAudio.h"
#include "platform/headless/HeadlessRenderer.h"
#include "sim/AppCommon.h"
#include "sim/DigestTrace.h"
#include "sim/ReplayPlayer.h"
#include "sim/ReplayEnding.h"
#include "sim/ReplayRecorder.h"
#include "sim/SceneDigest.h"
#include "sim/SimApi.h"
#include "sim/SimCommandGroups.h"
#include "sim/SimDataFolder.h"
#include "sim/SimScript.h"

#if defined(WELKO_HAVE_SDL) && __has_include("platform/sdl/SdlScreenshot.h")
#include "platform/sdl/SdlScreenshot.h"
#define WELKO_SIM_CAN_SHOOT 1
#endif

namespace {
// The rule steps' log of --step-log.
class StepLog {
 public:
  static void To(std::ostream* out) {
    out_ = out;
    MatchDriver::onRun = out ? &Write : nullptr;
  }
  StepLog() = default;
  ~StepLog() { To(nullptr); }
  StepLog(const StepLog&) = delete;
  StepLog& operator=(const StepLog&) = delete;

 private:
  static void Write(const rules::Entry& e, const rules::RuleClock& at) {
    static constexpr const char* NAMES[] = {"CookKill",     "CookBlast", "CurseKidEmbers", "CurseKidSpawn", "VortexKill",
                                            "FireWalk",     "IceFallCheck", "RockFlown",   "RockHit",       "TakeOff",
                                            "Land",         "Splash",    "HeroRespawn",    "BatStep",       "ShowHero",
                                            "BarrierCheck", "JumpHop",   "SnowballFreeze", "ShowEnd",       "MonsterMove",
                                            "TurnOver"};
    static_assert(std::size(NAMES) == std::variant_size_v<rules::Step>);
    static constexpr const char* LANES[] = {"wait", "realwait", "beat"};
    char line[256];
    std::snprintf(line, sizeof line, "step frame=%llu time=%.6f realtime=%.6f lane=%s end=%.6f set=%llu id=%llu kind=%s\n",
                  (unsigned long long)at.frame, at.time, at.realtime, LANES[size_t(e.lane)], e.end,
                  (unsigned long long)e.startFrame, (unsigned long long)e.id, NAMES[e.step.index()]);
    *out_ << line;
  }
  static inline std::ostream* out_ = nullptr;
};

// Longer script files are surely not scripts.
constexpr size_t MAX_SCRIPT_BYTES = size_t(64) << 20;
// A trace has a line for every frame at most: far below this for any replay.
constexpr size_t MAX_TRACE_BYTES = size_t(64) << 20;

const char* USAGE =
    "usage: welko-sim [--seed N] [--data-dir DIR] [SCRIPT | -]\n"
    "       welko-sim --replay FILE [--verify] [--write-trace TRACE] [--check-trace TRACE]\n"
    "       welko-sim --help | --version\n";

// The options and what the exit status means; --help adds every command and the notes below.
const char* OPTIONS =
    "\n"
    "Runs the game headless, driven by a script (a file, or standard input for '-' or none),\n"
    "and prints the state as JSON lines.\n"
    "  --seed N        seed of the rules' generator (default 1)\n"
    "  --data-dir DIR  data folder to use (default: a fresh temporary folder, removed at exit)\n"
    "  --step-every-frame  settle and bot step every frame instead of running quiet frames in bulk\n"
    "                  (the same results, slower; for checking the fast-forward)\n"
    "  --step-log      write a line to standard error for every rule wait as it goes on (the\n"
    "                  monsters' beats excepted): the frame, the clocks, when it was due, what set it\n"
    "  --replay FILE   play a recorded match headless and print its final dump\n"
    "  --verify        with --replay: exit 1 when the rules' final state differs from the\n"
    "                  recording; a difference only in what is shown is told, and passes\n"
    "  --write-trace TRACE  with --replay: write the rules' digest after every frame where it\n"
    "                  changed (\"frame hash\" lines), as the golden replays keep beside them\n"
    "  --check-trace TRACE  with --replay: exit 1 at the first frame whose rules' digest differs\n"
    "                  from the trace\n"
    "Exit status: 0 when the script ran and every expect held, 1 when an expect failed or a\n"
    "command could not be carried out, 2 for a usage error or an unreadable script.\n"
    "With --replay: 0 when it played (and, with --verify, its rules ended as recorded), 1 when\n"
    "they ended differently, 2 when the file is not a replay this version can play (one played by\n"
    "other rules, whatever game version recorded it; a replay runs only the set-up commands seed,\n"
    "store, board ... clear, never one that writes a file or steps frames).\n";

const char* NOTES =
    "\n"
    "expect PATH VALUE: a failed expect is reported, the script goes on, and welko-sim exits 1.\n"
    "PATH is a JSON pointer into the dump (\"/score\", \"/hero/x\"), /actor/ID/... for the actor of\n"
    "\"actors\" with that id, or /cell/X,Y/... for the cell of \"cells\" at that point\n"
    "(expect /actor/7/type \"Rat\", expect /cell/3,4/terrain \"Water\"); an actor that is not on\n"
    "the board reads as null (expect /actor/7 null). VALUE is JSON: strings in double quotes.\n"
    "The dump's \"powers\" lists the spell buttons in slot order; \"targets\" the clickable tiles of\n"
    "the spell being aimed, [[x,y], ...] sorted by y then x. Every match of a run is recorded;\n"
    "set-up commands run during a match are kept in its replay and run again when it plays.\n"
    "The dump's \"pad\", there once a game controller has been used, is {\"inUse\": whether it was\n"
    "the last thing used, \"chosen\": the hero's neighbour it chose [x,y], \"target\": the aimed\n"
    "spell's target it chose [x,y], \"focus\": the focused control, a popup button by its label or\n"
    "another by its object's name}; `pad` takes a button's label (A, LB, Up) or its place (South).\n"
    "The dump's \"marks\", there with the colour-blind-safe choice on or on the settings screen, is\n"
    "{\"colorBlindSafe\": the choice, \"checkbox\": the settings' box (null off that screen),\n"
    "\"scoreTiles\": the score tiles' colours from the lowest worth up, \"targets\": each distinct\n"
    "look of the marks on the board now, \"SPRITE #RRGGBBAA\"}.\n";

std::string Help() {
  const std::string bounds = "A dump's \"sounds\" and \"log\" are those since the previous printed dump: the latest " +
                             std::to_string(HeadlessAudio::MAX_PLAYED) + " sounds and\n" +
                             std::to_string(SimContext::MAX_LOG_LINES) +
                             " log lines; \"soundsDropped\" and \"logDropped\", there only when some were let go,\n"
                             "count the earlier ones.\n";
  return std::string(USAGE) + OPTIONS +
         "\nScript commands (one a line; blank lines and lines starting with # are ignored):\n" + SimCommands::Help() +
         NOTES + bounds;
}

// The application quitting at the end of a run: held-back saves are written, and the engine lets
// go of its backends before they go away.
void QuitHarnessEngine(Engine& engine) {
  engine.Quit();
  SaveManager::OnQuit();
  engine.renderer = nullptr;
  engine.audio = nullptr;
#ifdef WELKO_SIM_CAN_SHOOT
  SdlScreenshot::Release();
#endif
}

int RunReplay(const std::string& path, bool verify, const SimProgram::Trace& trace, std::ostream& out,
              std::ostream& err) {
  std::string why;
  std::optional<ReplayFile> file = ReplayFile::Read(path, why);
  if (!file) {
    err << "welko-sim: cannot play '" << path << "': " << why << "\n";
    return SimScript::EXIT_USAGE;
  }
  return SimProgram::PlayReplay(std::move(*file), verify, out, err, SIZE_MAX, path, trace);
}

// The trace a playback must follow, read whole before anything plays.
std::optional<DigestTrace> ReadTrace(const std::string& path, std::string& why) {
  auto bytes = Files::ReadAll(path, MAX_TRACE_BYTES, why);
  if (!bytes) return std::nullopt;
  std::optional<DigestTrace> trace = DigestTrace::Parse(std::string(bytes->begin(), bytes->end()), why);
  if (!trace) why = "'" + path + "' is not a digest trace: " + why;
  return trace;
}

// Follows a playback frame by frame: notes the digest of each frame, and compares it with the
// trace it must follow, if any. The first frame that differs is reported once.
class TraceFollower {
 public:
  TraceFollower(const std::optional<DigestTrace>& expected, std::ostream& err)
      : expected_(expected), cursor_(expected ? *expected : empty_), err_(err) {}

  void Frame(const Engine& engine, size_t frame) {
    const uint64_t hash = SceneDigest::Hash(SceneDigest::Extract(engine), text_);
    played_.Note(frame, hash);
    if (!expected_ || failed_) return;
    std::optional<uint64_t> want = cursor_.At(frame);
    if (want && *want == hash) return;
    failed_ = true;
    char buf[96];
    std::snprintf(buf, sizeof buf, "played %016llx, traced %s", static_cast<unsigned long long>(hash),
                  want ? Hex(*want).c_str() : "nothing");
    err_ << "welko-sim: the rules' state differs from the trace after frame " << frame << " (" << buf
         << "); the state played:\n" << Head(text_);
  }
  // After the last frame: a trace that goes on differs too.
  void Finish(size_t lastFrame) {
    if (!expected_ || failed_ || !cursor_.HasLinesAfter(lastFrame)) return;
    failed_ = true;
    err_ << "welko-sim: the trace goes on after the replay's last frame, " << lastFrame << "\n";
  }
  bool Failed() const { return failed_; }
  const DigestTrace& Played() const { return played_; }

 private:
  static std::string Hex(uint64_t h) {
    char buf[24];
    std::snprintf(buf, sizeof buf, "%016llx", static_cast<unsigned long long>(h));
    return buf;
  }
  // The digest's lines but the board's terrain and edges, which would fill the screen.
  static std::string Head(const std::string& text) {
    std::string out;
    size_t at = 0;
    while (at < text.size()) {
      size_t end = text.find('\n', at);
      if (end == std::string::npos) end = text.size();
      if (text.compare(at, 2, "t=") != 0 && text.compare(at, 2, "e=") != 0) out.append(text, at, end - at).append("\n");
      at = end + 1;
    }
    return out;
  }

  const DigestTrace empty_;
  const std::optional<DigestTrace>& expected_;
  DigestTrace::Cursor cursor_;
  std::ostream& err_;
  DigestTrace played_;
  std::string text_;
  bool failed_ = false;
};
}  // namespace

int SimProgram::PlayReplay(ReplayFile replay, bool verify, std::ostream& out, std::ostream& err, size_t maxFrames,
                           const std::string& name, const Trace& trace) {
  std::string why;
  std::optional<ReplayFile> file(std::move(replay));
  // Refused as a whole before anything of it runs.
  if (!ReplayPlayer::Playable(*file, why)) {
    err << "welko-sim: cannot play '" << name << "': " << why << "\n";
    return SimScript::EXIT_USAGE;
  }
  std::optional<DigestTrace> expected;
  if (!trace.checkTrace.empty()) {
    expected = ReadTrace(trace.checkTrace, why);
    if (!expected) {
      err << "welko-sim: " << why << "\n";
      return SimScript::EXIT_USAGE;
    }
  }
  const bool tracing = expected || !trace.writeTrace.empty();
  // A fresh session: nothing of an earlier run in this process carries over. It holds the save
  // store, so it outlives the data folder.
  Session session;
  SimDataFolder folder;
  if (!folder.Open("", why)) {
    err << "welko-sim: " << why << "\n";
    return SimScript::EXIT_USAGE;
  }
  Log::SetEchoLevel(LogLevel::Error);
  // A replay being played back is not recorded again.
  App::RegisterContent(App::NoReplays());
  // Nothing here is heard: every clip keeps its length and none is synthesised.
  const bool describedBefore = AudioClips::DescribeOnly();
  AudioClips::SetDescribeOnly(true);
  Random::SeedVisual(file->seed);
  Random::Music().seed(file->seed);
  int status = SimScript::EXIT_OK;
  {
    Engine engine;
    HeadlessRenderer renderer;
    HeadlessAudio audio;
    engine.renderer = &renderer;
    engine.audio = &audio;
    // The set-up commands' own output is not the replay's.
    std::ostream quiet(nullptr);
    SimContext context(engine, &audio, quiet, err);
    ReplayPlayer player(std::move(*file));
    bool commandFailed = false;
    player.runCommand = [&](const std::string& text) {
      SimScript::Line line;
      std::string error;
      if (!SimScript::ParseLine(text, 0, line, error) || !SimScript::RunLine(line, context)) {
        err << "welko-sim: the replay's set-up command '" << text << "' failed" << (error.empty() ? "" : ": " + error)
            << "\n";
        commandFailed = true;
      }
    };
    player.Begin(engine);
    TraceFollower follower(expected, err);
    if (tracing) follower.Frame(engine, 0);
    while (!player.Finished() && !commandFailed && player.FrameIndex() < maxFrames) {
      player.StepFrame(engine);
      if (tracing) follower.Frame(engine, player.FrameIndex());
    }
    if (tracing) follower.Finish(player.FrameIndex());
    std::optional<ReplayEnding::Verdict> verdict;
    if (verify && !commandFailed) verdict = ReplayEnding::Check(player.File(), engine);
    out << SimDump::Build(context, false).Write() << "\n" << std::flush;
    if (!trace.writeTrace.empty() && !Files::WriteAtomic(trace.writeTrace, follower.Played().Write())) {
      err << "welko-sim: cannot write the trace '" << trace.writeTrace << "'\n";
      status = SimScript::EXIT_FAILED;
    }
    if (follower.Failed()) status = SimScript::EXIT_FAILED;
    if (commandFailed) {
      status = SimScript::EXIT_FAILED;
    } else if (verdict && !verdict->rulesAgree) {
      err << "welko-sim: the replay ended differently from the recording (fingerprint " << verdict->played
          << ", recorded " << verdict->recorded << ")\n";
      for (const std::string& line : verdict->differences) err << "  " << line << "\n";
      status = SimScript::EXIT_FAILED;
    } else if (verdict && !verdict->shownAgrees) {
      // The rules ended as recorded; what differs is only shown, and fails nothing.
      err << "welko-sim: the replay ended as recorded, but what it shows differs (shown digest " << verdict->played
          << ", recorded " << verdict->recorded << ")\n";
      for (const std::string& line : verdict->differences) err << "  " << line << "\n";
    }
    QuitHarnessEngine(engine);
  }
  Log::SetEchoLevel(LogLevel::Warning);
  AudioClips::SetDescribeOnly(describedBefore);
  return status;
}

int SimProgram::Main(const std::vector<std::string>& args, std::istream& in, std::ostream& out, std::ostream& err) {
  // Before anything runs: the dump's keys listen to the log from the start.
  SimCommandGroups::RegisterAll();
  // The step log writes to this run's `err` and stops with the run.
  StepLog stepLog;
  uint32_t seed = 1;
  std::string dataDir;
  std::string scriptPath;
  bool haveScript = false;
  bool stepEveryFrame = false;
  std::string replayPath;
  bool verify = false;
  Trace trace;
  auto usageError = [&](const std::string& message) {
    err << "welko-sim: " << message << "\n" << USAGE << "(welko-sim --help lists the options and every command)\n";
    return SimScript::EXIT_USAGE;
  };
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    if (a == "--help" || a == "-h") {
      out << Help();
      return SimScript::EXIT_OK;
    }
    if (a == "--version") {
      out << "welko-sim " << WELKO_VERSION << "\n";
      return SimScript::EXIT_OK;
    }
    if (a == "--verify") {
      verify = true;
      continue;
    }
    if (a == "--replay") {
      if (i + 1 >= args.size() || args[i + 1].empty()) return usageError("--replay needs a file");
      replayPath = args[++i];
      continue;
    }
    if (a == "--write-trace" || a == "--check-trace") {
      if (i + 1 >= args.size() || args[i + 1].empty()) return usageError(a + " needs a file");
      (a == "--write-trace" ? trace.writeTrace : trace.checkTrace) = args[++i];
      continue;
    }
    if (a == "--seed" || a == "--data-dir") {
      if (i + 1 >= args.size()) return usageError(a + " needs a value");
      const std::string& v = args[++i];
      if (a == "--seed") {
        unsigned long long s = 0;
        auto [p, ec] = std::from_chars(v.data(), v.data() + v.size(), s);
        if (v.empty() || ec != std::errc() || p != v.data() + v.size() || s > UINT32_MAX)
          return usageError("--seed needs a number 0 … 4294967295, got '" + v + "'");
        seed = uint32_t(s);
      } else {
        if (v.empty()) return usageError("--data-dir needs a folder");
        dataDir = v;
      }
      continue;
    }
    if (a == "--step-log") {
      StepLog::To(&err);
      continue;
    }
    if (a == "--step-every-frame") {
      stepEveryFrame = true;
      continue;
    }
    if (a.size() > 1 && a[0] == '-') return usageError("unknown option '" + a + "'");
    if (haveScript) return usageError("one script only (got '" + scriptPath + "' and '" + a + "')");
    scriptPath = a;
    haveScript = true;
  }

  if (!replayPath.empty()) {
    if (haveScript) return usageError("--replay plays a replay, not a script");
    return RunReplay(replayPath, verify, trace, out, err);
  }
  if (verify) return usageError("--verify goes with --replay");
  if (!trace.writeTrace.empty() || !trace.checkTrace.empty()) return usageError("a trace goes with --replay");

  // A file is parsed as a whole before anything runs; standard input runs line by line as it
  // arrives, so that a program (a bot) can talk to the harness through a pipe.
  bool streaming = !haveScript || scriptPath == "-";
  SimScript script;
  if (!streaming) {
    // A pipe goes on standard input ('-'): here only a regular file is read, and only so much.
    std::string why;
    auto bytes = Files::ReadAll(scriptPath, MAX_SCRIPT_BYTES, why);
    if (!bytes) {
      err << "welko-sim: cannot read script '" << scriptPath << "': " << why << "\n";
      return SimScript::EXIT_USAGE;
    }
    if (bytes->size() > MAX_SCRIPT_BYTES) {
      err << "welko-sim: cannot read script '" << scriptPath << "': it is bigger than "
          << (MAX_SCRIPT_BYTES >> 20) << " MB\n";
      return SimScript::EXIT_USAGE;
    }
    if (!script.Parse(std::string(bytes->begin(), bytes->end()))) {
      for (auto& e : script.Errors()) err << e << "\n";
      return SimScript::EXIT_USAGE;
    }
  }

  // A fresh session: nothing of an earlier run in this process carries over. It holds the save
  // store, so it outlives the data folder.
  Session session;
  SimDataFolder folder;
  std::string folderError;
  if (!folder.Open(dataDir, folderError)) {
    err << "welko-sim: " << folderError << "\n";
    return SimScript::EXIT_USAGE;
  }

  // Warnings of the game would interleave with the dumps of a terminal run; errors still show.
  Log::SetEchoLevel(LogLevel::Error);
  // The matches keep their replays on the recorder once it is made.
  App::RegisterContent(App::NoReplays());
  // Nothing here is heard: every clip keeps its length and none is synthesised.
  const bool describedBefore = AudioClips::DescribeOnly();
  AudioClips::SetDescribeOnly(true);
  App::SeedRules(seed);
  Random::SeedVisual(seed);
  Random::Music().seed(seed);

  int status = SimScript::EXIT_OK;
  {
    Engine engine;
    HeadlessRenderer renderer;
    HeadlessAudio audio;
    engine.renderer = &renderer;
    engine.audio = &audio;
    engine.screenWidth = 1280;
    engine.screenHeight = 720;
    SimContext context(engine, &audio, out, err);
    context.botRng.seed(seed);
    ReplayRecorder recorder(engine);
    const App::ContentRegistration replays(recorder);
    context.recorder = &recorder;
    context.fastForward = !stepEveryFrame;
    if (streaming)
      status = SimScript::RunStream(in, context);
    else
      status = script.Run(context);
    // The end of the script ends the match being recorded, before quitting changes anything.
    recorder.Finish();
    // The end of the script is the application quitting: held-back saves are written.
    QuitHarnessEngine(engine);
  }
  Log::SetEchoLevel(LogLevel::Warning);
  AudioClips::SetDescribeOnly(describedBefore);
  return status;
}
