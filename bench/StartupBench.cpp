// Start-up to the first drawn menu frame: content registered, "mainmenu" loaded, one frame
// stepped and drawn offscreen at 1280×720. The budget is 0.5 s. Content registers once per
// process, so only one cold round can be measured; run the benchmark in a fresh process.
#include <benchmark/benchmark.h>

#include "platform/AudioClips.h"

#include "sim/AppCommon.h"
#include "platform/Engine.h"
#include "platform/Session.h"
#include "platform/sdl/SdlOffscreen.h"

namespace {
void BM_StartupToFirstMenuFrame(benchmark::State& state) {
  for (auto _ : state) {
    Session session;
    Engine engine;
    SdlOffscreen off(1280, 720);
    engine.renderer = off.renderer();
    App::RegisterContent(App::NoReplays());
    // As the game does: music renders off the frame loop.
    AudioClips::SetBackgroundRendering(true);
    App::SeedRules(1);
    engine.LoadSceneNow(App::FIRST_SCENE);
    engine.Step(1 / 60.0);
    engine.Render();
    engine.renderer = nullptr;
  }
}
BENCHMARK(BM_StartupToFirstMenuFrame)->Unit(benchmark::kMillisecond)->Iterations(1);
}  // namespace
