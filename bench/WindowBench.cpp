// The game in its window (SDL's dummy video driver unless SDL_VIDEODRIVER says otherwise, so the
// software renderer), 1280x720, through the window's own frame: events, step, draw, present.
//   BM_WindowMatchFrame     one frame of a rank-12 match after a few turns, main-thread CPU
//   BM_WindowZoomedFrame    the same with the board's view zoomed to its closest (2.5x)
//   BM_WindowMatchPeakRss   a whole rank-12 match, every turn followed by half a second of drawn
//                           frames, with the music as the game renders it; peak RSS of the process
//   BM_WindowStartup        start-up to the first drawn menu frame (run it in a fresh process:
//                           content registers once per process)
#include <benchmark/benchmark.h>
#include <stdlib.h>
#include <sys/resource.h>

#include <chrono>
#include <sstream>
#include <string>
#include <thread>

#include "BenchHarness.h"
#include "sim/AppCommon.h"
#include "sim/SimCommandGroups.h"
#include "sim/SimContext.h"
#include "sim/SimScript.h"
#include "platform/AudioClips.h"
#include "platform/Engine.h"
#include "platform/Session.h"
#include "platform/sdl/SdlWindow.h"

namespace {
constexpr double FRAME = 1.0 / 60.0;

double PeakRssMb() {
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  return double(u.ru_maxrss) / 1024.0;
}

class WindowGame {
 public:
  WindowGame() {
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    SimCommandGroups::RegisterAll();
    dir_ = OpenBenchDataFolder();
    SdlWindowOptions options;
    options.vsync = false;
    options.maxFps = 0;
    std::string error;
    open_ = window_.Open(engine_, options, error);
    App::RegisterContent(App::NoReplays());
    AudioClips::SetBackgroundRendering(true);
    App::SeedRules(1);
    context_ = std::make_unique<SimContext>(engine_, nullptr, out_, out_);
  }
  ~WindowGame() {
    context_.reset();
    window_.Close();
    CloseBenchDataFolder(dir_);
  }
  bool ok() const { return open_; }
  bool Run(const std::string& text) {
    SimScript script;
    return script.Parse(text) && script.Run(*context_) == SimScript::EXIT_OK;
  }
  bool Frames(int n) {
    for (int i = 0; i < n; ++i)
      if (!window_.StepFrame(FRAME)) return false;
    return true;
  }
  std::string Output() const { return out_.str(); }

 private:
  std::string dir_;
  Session session_;
  Engine engine_;
  SdlWindow window_;
  bool open_ = false;
  std::ostringstream out_;
  std::unique_ptr<SimContext> context_;
};

const char* kRank12 = "store int currentRank 12\nseed 4\nscene game\n";

void MatchFrames(benchmark::State& state, const std::string& after) {
  WindowGame game;
  if (!game.ok() || !game.Run(std::string(kRank12) + "bot 3\n" + after)) {
    state.SkipWithError("no window or no match");
    return;
  }
  // Let the first track finish rendering on its thread, then warm the caches.
  game.Frames(30);
  std::this_thread::sleep_for(std::chrono::seconds(1));
  game.Frames(60);
  for (auto _ : state) game.Frames(1);
  state.counters["peakRSS_MB"] = PeakRssMb();
}

void BM_WindowMatchFrame(benchmark::State& state) { MatchFrames(state, ""); }
BENCHMARK(BM_WindowMatchFrame)->Unit(benchmark::kMillisecond)->MinTime(2.0);

void BM_WindowZoomedFrame(benchmark::State& state) { MatchFrames(state, "zoom 2.5\n"); }
BENCHMARK(BM_WindowZoomedFrame)->Unit(benchmark::kMillisecond)->MinTime(2.0);

void BM_WindowMatchPeakRss(benchmark::State& state) {
  for (auto _ : state) {
    WindowGame game;
    if (!game.ok() || !game.Run(kRank12)) {
      state.SkipWithError("no window or no match");
      return;
    }
    int turns = 0;
    while (turns < 300 && game.Run("bot 1\n") && game.Output().find("\"decided\":true") == std::string::npos) {
      game.Frames(30);
      ++turns;
    }
    // The end screen and its music.
    game.Frames(300);
    state.counters["turns"] = turns;
  }
  state.counters["peakRSS_MB"] = PeakRssMb();
}
BENCHMARK(BM_WindowMatchPeakRss)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_WindowStartup(benchmark::State& state) {
  for (auto _ : state) {
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    Session session;
    Engine engine;
    SdlWindow window;
    SdlWindowOptions options;
    options.vsync = false;
    options.maxFps = 0;
    std::string error;
    if (!window.Open(engine, options, error)) {
      state.SkipWithError(error.c_str());
      return;
    }
    App::RegisterContent(App::NoReplays());
    AudioClips::SetBackgroundRendering(true);
    App::SeedRules(1);
    engine.LoadSceneNow(App::FIRST_SCENE);
    window.StepFrame(FRAME);
    state.PauseTiming();
    window.Close();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_WindowStartup)->Unit(benchmark::kMillisecond)->Iterations(1);
}  // namespace
