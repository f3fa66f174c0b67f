#include <benchmark/benchmark.h>

#include "content/audio/SoundLibrary.h"
#include "platform/AudioClips.h"

// Every effect, as the first match would render them one by one.
static void BM_SynthesizeAllEffects(benchmark::State& state) {
  auto names = SoundLibrary::SoundNames();
  for (auto _ : state) {
    for (const auto& n : names) benchmark::DoNotOptimize(SoundLibrary::Synthesize(n));
  }
}
BENCHMARK(BM_SynthesizeAllEffects)->Unit(benchmark::kMillisecond);

static void BM_SynthesizeMusic(benchmark::State& state, const char* name) {
  for (auto _ : state) benchmark::DoNotOptimize(SoundLibrary::Synthesize(name));
}
BENCHMARK_CAPTURE(BM_SynthesizeMusic, menu_theme, "menu_theme")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SynthesizeMusic, match_theme_3, "match_theme_3")->Unit(benchmark::kMillisecond);

// What start-up pays: registering the names, with nothing rendered.
static void BM_RegisterAll(benchmark::State& state) {
  for (auto _ : state) {
    AudioClips::Clear();
    SoundLibrary::RegisterAll();
  }
  AudioClips::Clear();
}
BENCHMARK(BM_RegisterAll)->Unit(benchmark::kMicrosecond);

// The benchmark executable links no ready-made main; this one is weak so that a main defined
// anywhere else in it takes precedence.
__attribute__((weak)) int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
