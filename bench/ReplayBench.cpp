// Recording matches: settled bot turns per second with every match recorded as welko-sim
// records it (the end of each match digested, no file written), and the cost of that digest
// alone on a rank-12 match.
#include <benchmark/benchmark.h>

#include <string>

#include "BenchHarness.h"
#include "sim/ReplayEnding.h"
#include "sim/ReplayRecorder.h"

namespace {
std::string RankedStart(int seed) {
  return "store clear\nstore int currentRank 12\nseed " + std::to_string(seed) + "\nscene game\n";
}

// A rank-12 match played by the bot while recorded, the recording finished at its end.
void BM_RecordedBotTurns(benchmark::State& state) {
  BenchHarness h;
  ReplayRecorder recorder(h.engine());
  recorder.writeFiles = false;
  h.context().recorder = &recorder;
  int seed = 0;
  long long turns = 0;
  for (auto _ : state) {
    state.PauseTiming();
    bool started = h.Run(RankedStart(++seed));
    state.ResumeTiming();
    if (!started || !recorder.Recording()) {
      state.SkipWithError("a match did not start recording");
      break;
    }
    if (h.Run("bot 300")) turns += h.Number("turns");
    recorder.Finish();
    benchmark::DoNotOptimize(recorder.Last());
  }
  h.context().recorder = nullptr;
  state.counters["turns/s"] = benchmark::Counter(double(turns), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_RecordedBotTurns)->Unit(benchmark::kMillisecond)->MinTime(1.0);

// What the end of a recording costs: the state of a rank-12 match after a few turns, digested
// as a replay keeps it (arg 0), or fingerprinted whole as format 1 kept it, which a playback of
// such a file still does once (arg 1).
void BM_ReplayEndState(benchmark::State& state) {
  BenchHarness h;
  if (!h.Run(RankedStart(4) + "bot 3\n")) {
    state.SkipWithError("the match did not start");
    return;
  }
  for (auto _ : state) {
    if (state.range(0)) benchmark::DoNotOptimize(ReplayEnding::Format1Fingerprint(h.engine()));
    else benchmark::DoNotOptimize(ReplayEnding::Of(h.engine()));
  }
}
BENCHMARK(BM_ReplayEndState)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
}  // namespace
