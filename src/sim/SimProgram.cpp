// welko-sim as a program: its command line, the data folder, the engine of a run, and the
// replays it plays.
#include "sim/SimProgram.h"

#include <charconv>
#include <climits>
#include <iostream>
#include <optional>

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
#include "sim/ReplayPlayer.h"
#include "sim/ReplayRecorder.h"
#include "sim/SimApi.h"
#include "sim/SimCommandGroups.h"
#include "sim/SimDataFolder.h"
#include "sim/SimScript.h"

#if defined(WELKO_HAVE_SDL) && __has_include("platform/sdl/SdlScreenshot.h")
#include "platform/sdl/SdlScreenshot.h"
#define WELKO_SIM_CAN_SHOOT 1
#endif

namespace {
// Longer script files are surely not scripts.
constexpr size_t MAX_SCRIPT_BYTES = size_t(64) << 20;

const char* USAGE =
    "usage: welko-sim [--seed N] [--data-dir DIR] [SCRIPT | -]\n"
    "       welko-sim --replay FILE [--verify]\n"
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
    "  --replay FILE   play a recorded match headless and print its final dump\n"
    "  --verify        with --replay: exit 1 when the final state differs from the recording\n"
    "Exit status: 0 when the script ran and every expect held, 1 when an expect failed or a\n"
    "command could not be carried out, 2 for a usage error or an unreadable script.\n"
    "With --replay: 0 when it played (and, with --verify, ended as recorded), 1 when it ended\n"
    "differently, 2 when the file is not a replay this version can play (a replay runs only the\n"
    "set-up commands seed, store, board ... clear, never one that writes a file or steps frames).\n";

const char* NOTES =
    "\n"
    "expect PATH VALUE: a failed expect is reported, the script goes on, and welko-sim exits 1.\n"
    "PATH is a JSON pointer into the dump (\"/score\", \"/hero/x\"), /actor/ID/... for the actor of\n"
    "\"actors\" with that id, or /cell/X,Y/... for the cell of \"cells\" at that point\n"
    "(expect /actor/7/type \"Rat\", expect /cell/3,4/terrain \"Water\"); an actor that is not on\n"
    "the board reads as null (expect /actor/7 null). VALUE is JSON: strings in double quotes.\n"
    "The dump's \"powers\" lists the spell buttons in slot order; \"targets\" the clickable tiles of\n"
    "the spell being aimed, [[x,y], ...] sorted by y then x. Every match of a run is recorded;\n"
    "set-up commands run during a match are kept in its replay and run again when it plays.\n";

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

int RunReplay(const std::string& path, bool verify, std::ostream& out, std::ostream& err) {
  std::string why;
  std::optional<ReplayFile> file = ReplayFile::Read(path, why);
  if (!file) {
    err << "welko-sim: cannot play '" << path << "': " << why << "\n";
    return SimScript::EXIT_USAGE;
  }
  return SimProgram::PlayReplay(std::move(*file), verify, out, err, SIZE_MAX, path);
}
}  // namespace

int SimProgram::PlayReplay(ReplayFile replay, bool verify, std::ostream& out, std::ostream& err, size_t maxFrames,
                           const std::string& name) {
  std::string why;
  std::optional<ReplayFile> file(std::move(replay));
  // Refused as a whole before anything of it runs.
  if (!ReplayPlayer::Playable(*file, why)) {
    err << "welko-sim: cannot play '" << name << "': " << why << "\n";
    return SimScript::EXIT_USAGE;
  }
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
    while (!player.Finished() && !commandFailed && player.FrameIndex() < maxFrames) player.StepFrame(engine);
    std::string summary;
    std::string hash = ReplayRecorder::StateFingerprint(engine, &summary);
    out << SimDump::Build(context, false).Write() << "\n" << std::flush;
    if (commandFailed) {
      status = SimScript::EXIT_FAILED;
    } else if (verify && hash != player.File().finalHash) {
      err << "welko-sim: the replay ended differently from the recording (fingerprint " << hash << ", recorded "
          << player.File().finalHash << ")\n";
      for (const std::string& line : ReplayPlayer::Differences(player.File().finalSummary, summary))
        err << "  " << line << "\n";
      status = SimScript::EXIT_FAILED;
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
  uint32_t seed = 1;
  std::string dataDir;
  std::string scriptPath;
  bool haveScript = false;
  bool stepEveryFrame = false;
  std::string replayPath;
  bool verify = false;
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
    return RunReplay(replayPath, verify, out, err);
  }
  if (verify) return usageError("--verify goes with --replay");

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
