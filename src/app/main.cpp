// welko: the game in a window.
#include <stdlib.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "sim/AppCommon.h"
#include "content/art/ArtLibrary.h"
#include "sim/ReplayEnding.h"
#include "sim/ReplayPlayer.h"
#include "sim/ReplayRecorder.h"
#include "sim/SimCommandGroups.h"
#include "persistence/SaveManager.h"
#include "platform/Files.h"
#include "platform/AudioClips.h"
#include "platform/Engine.h"
#include "platform/Session.h"
#include "platform/Random.h"
#include "platform/StoredSettings.h"
#include "platform/sdl/SdlWindow.h"

namespace {
void PrintHelp() {
  std::printf(
      "Usage: welko [--fullscreen | --windowed] [--nosound] [--replay FILE] [--help] [--version]\n"
      "Plays Welko in a window.\n"
      "  --fullscreen      start in full screen (this time only)\n"
      "  --windowed        start in a window (this time only)\n"
      "  --nosound         play without sound or music\n"
      "  F11 or Alt+Enter  toggle full screen (remembered for the next start)\n"
      "  --replay FILE     watch a recorded match (Space pause, 1 2 4 speed, Right one frame\n"
      "                    while paused, Escape close); your saves are not touched\n"
      "  --help            show this help and exit\n"
      "  --version         show the version and exit\n");
}

// The settings screen, F11 and Alt+Enter store the window size and full-screen state for the
// next start; a flag may override the state for this run.
SdlWindowOptions StartWindowOptions(std::optional<bool> fullscreenFlag, bool sound) {
  App::WindowPlan plan = App::PlanWindow(fullscreenFlag);
  SdlWindowOptions o;
  o.width = plan.width;
  o.height = plan.height;
  o.fullscreen = plan.fullscreen;
  o.sound = sound;
  return o;
}

// Drops the fraction and does not roll minutes into hours: 125.9 gives "2:05" and 3661 gives
// "61:01".
std::string Clock(double seconds) {
  int s = int(seconds);
  char buf[16];
  std::snprintf(buf, sizeof buf, "%d:%02d", s / 60, s % 60);
  return buf;
}

// Watches a replay in a window, in a temporary data folder so that the player's saves stay as
// they are.
int WatchReplay(const std::string& path, bool sound) {
  std::string why;
  std::optional<ReplayFile> file = ReplayFile::Read(path, why);
  if (file && !ReplayPlayer::Playable(*file, why)) file.reset();
  // A file that reads well is still refused if it holds commands, and this reason is the one
  // printed. An unusable file exits with 2, a failure to set up the folder or the window with 1.
  if (file && file->HasCommands())
    why = "it was made by the harness with set-up commands; play it with welko-sim --replay";
  if (!file || file->HasCommands()) {
    std::fprintf(stderr, "welko: cannot play '%s': %s\n", path.c_str(), why.c_str());
    return 2;
  }
  const char* tmp = std::getenv("TMPDIR");
  std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/welko-replay-XXXXXX";
  // mkdtemp writes the name it made over the X's, so it needs a writable buffer with its own end
  // mark.
  std::vector<char> buf(pattern.begin(), pattern.end());
  buf.push_back('\0');
  if (!::mkdtemp(buf.data())) {
    std::fprintf(stderr, "welko: cannot create a temporary folder under %s\n", pattern.c_str());
    return 1;
  }
  const std::string folder = buf.data();
  Session session;
  // The folder is switched before the two reloads, so that settings and saves are read from the
  // temporary folder and not from the player's.
  Files::SetDataFolder(folder, true);
  StoredSettings::Reload();
  SaveManager::Reload();

  // Stands if the window cannot be opened; otherwise the result of Run replaces it.
  int code = 1;
  {
    // The inner block ends the player, the window and the engine, in that order, before the data
    // folder is switched back and the temporary one deleted.
    Engine engine;
    SdlWindow window;
    SdlWindowOptions options;
    options.width = file->screenWidth;
    options.height = file->screenHeight;
    options.sound = sound;
    if (!window.Open(engine, options, why)) {
      std::fprintf(stderr, "welko: cannot open a window: %s\n", why.c_str());
    } else {
      // A replay being watched is not recorded again.
      App::RegisterContent(App::NoReplays());
      AudioClips::SetBackgroundRendering(true);
      // Seeded as the harness seeds its playback, so that both play the same.
      Random::SeedVisual(file->seed);
      Random::Music().seed(file->seed);
      // The file is moved into the player here, so its size and seeds are read above; from now on
      // it is reached through player.File().
      ReplayPlayer player(std::move(*file));
      player.Begin(engine);
      const double duration = player.Duration();
      bool paused = false;
      int speed = 1;
      // Recorded time owed to the playback, in seconds: real time adds to it, and each frame
      // played takes its own length off.
      double budget = 0;
      std::string verdict;
      // Called on every step once the replay is over; a verdict already set makes it return, so
      // the check and the printing happen once. Like the playback callbacks below, it refers to
      // locals of this block, which live until Run has returned.
      auto finish = [&] {
        if (!verdict.empty()) return;
        const ReplayEnding::Verdict v = ReplayEnding::Check(player.File(), engine);
        // Named as welko-sim --verify names it, the first difference in the title too.
        auto first = [&] { return v.differences.front().substr(0, v.differences.front().find(':')); };
        // A difference in the rules outranks one in what is shown, so the second is reported only
        // when the rules agree.
        if (!v.rulesAgree) {
          verdict = "ended differently: " + first();
          std::printf("welko: the replay ended differently from the recording (fingerprint %s, recorded %s)\n",
                      v.played.c_str(), v.recorded.c_str());
        } else if (!v.shownAgrees) {
          verdict = "ended as recorded, shown differently: " + first();
          std::printf("welko: the replay ended as recorded, but what it shows differs (shown digest %s, recorded %s)\n",
                      v.played.c_str(), v.recorded.c_str());
        } else {
          verdict = "ended as recorded";
          std::printf("welko: the replay ended as recorded\n");
        }
        for (const std::string& line : v.differences) std::printf("  %s\n", line.c_str());
        std::fflush(stdout);
      };
      SdlWindow::Playback playback;
      playback.step = [&](double real) {
        if (player.Finished()) {
          // The match goes on by itself (the end screens), with no input.
          finish();
          engine.Step(real);
          return;
        }
        // No time is added while paused, so the replay does not leap ahead when it resumes.
        if (paused) return;
        // The cap keeps a long stall from being caught up in one burst: at speed 4 a stall of 0.5
        // s would owe 2 s but is held to 1 s. At that speed a normal step of 1/60 s owes four
        // recorded frames of the same length.
        budget = std::min(budget + real * speed, 0.25 * speed);
        // At most 64 recorded frames are played in one window step, however short they are; what
        // is still owed stays in the budget.
        for (int n = 0; n < 64 && !player.Finished(); ++n) {
          double next = player.File().frames[player.FrameIndex()].dt;
          // The tiny margin keeps rounding in the sums from holding a due frame back until the
          // next step.
          if (budget + 1e-9 < next) break;
          budget -= next;
          player.StepFrame(engine);
        }
        if (player.Finished()) finish();
      };
      // Right plays a frame without touching the budget. If that frame is the last, the next call
      // of step gives the verdict, as it looks for the end before it looks at the pause.
      playback.key = [&](Key key) {
        if (key == Key::Space) paused = !paused;
        else if (key == Key::Num1) speed = 1;
        else if (key == Key::Num2) speed = 2;
        else if (key == Key::Num4) speed = 4;
        else if (key == Key::Right && paused && !player.Finished()) player.StepFrame(engine);
        else if (key == Key::Escape) engine.RequestQuit();
      };
      // A replay of no length shows as complete, which also avoids dividing by zero.
      playback.progress = [&] { return duration > 0 ? float(player.Elapsed() / duration) : 1.f; };
      playback.title = [&] {
        std::string t = "Welko replay - " + player.File().mode + " - " + std::to_string(speed) + "x - " +
                        Clock(player.Elapsed()) + " / " + Clock(duration);
        if (paused && !player.Finished()) t += " - paused";
        if (!verdict.empty()) t += " - " + verdict;
        return t;
      };
      window.SetPlayback(std::move(playback), options.width, options.height);
      code = window.Run();
      window.Close();
    }
  }
  Files::SetDataFolder("");
  std::error_code ec;
  // Given an error code, the removal reports a failure there instead of throwing; it is ignored,
  // and the result of the playback is returned.
  std::filesystem::remove_all(folder, ec);
  return code;
}
}  // namespace

int main(int argc, char** argv) {
  std::string replay;
  // Left empty when neither flag is given, so that the plan can tell "not asked" from "windowed".
  // If both are given, the later one counts.
  std::optional<bool> fullscreen;
  bool sound = true;
  for (int i = 1; i < argc; ++i) {
    if (!std::strcmp(argv[i], "--fullscreen") || !std::strcmp(argv[i], "--windowed")) {
      fullscreen = !std::strcmp(argv[i], "--fullscreen");
      continue;
    }
    if (!std::strcmp(argv[i], "--nosound")) {
      sound = false;
      continue;
    }
    if (!std::strcmp(argv[i], "--replay")) {
      // A missing or empty name is refused here; otherwise the name is taken along with the flag,
      // so the loop does not read it as an option.
      if (i + 1 >= argc || !*argv[i + 1]) {
        std::fprintf(stderr, "welko: --replay needs a file (try --help)\n");
        return 2;
      }
      replay = argv[++i];
      continue;
    }
    // Arguments are handled from left to right, so help and version answer at once, but an unknown
    // option before them ends the program first.
    if (!std::strcmp(argv[i], "--help") || !std::strcmp(argv[i], "-h")) {
      PrintHelp();
      return 0;
    }
    if (!std::strcmp(argv[i], "--version")) {
      std::printf("welko %s\n", WELKO_VERSION);
      return 0;
    }
    std::fprintf(stderr, "welko: unknown option '%s' (try --help)\n", argv[i]);
    return 2;
  }
  // Replays fingerprint a match by the harness's state dump: its keys are registered first.
  SimCommandGroups::RegisterAll();
  // The replay makes its own Session, Engine and window, so it is handed over before the ones of a
  // played game exist.
  if (!replay.empty()) return WatchReplay(replay, sound);

  Session session;
  Engine engine;
  SdlWindow window;
  std::string error;
  if (!window.Open(engine, StartWindowOptions(fullscreen, sound), error)) {
    std::fprintf(stderr, "welko: cannot open a window: %s\n", error.c_str());
    return 1;
  }
  App::RegisterContent(App::NoReplays());
  // Painted after the content is registered, since that is what brings in the art.
  window.SetIcon(ArtLibrary::Paint(App::ICON_ART));
  // Music takes a few tenths of a second to render: do it off the frame loop.
  AudioClips::SetBackgroundRendering(true);
  App::SeedRules(Random::ClockSeed());
  // Every match is recorded; the end of the program ends the one being played.
  ReplayRecorder recorder(engine);
  // Declared after the recorder it refers to, so it is destroyed before it; the recorder in turn
  // goes before the window and the engine.
  const App::ContentRegistration replays(recorder);
  window.beforeQuit = [&recorder] { recorder.Finish(); };
  // Loaded last, when the scenes are registered and the recorder is in place.
  engine.LoadSceneNow(App::FIRST_SCENE);
  int code = window.Run();
  window.Close();
  return code;
}
