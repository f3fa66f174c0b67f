// The headless harness: settled bot turns per second (making the matches is not timed), with
// and without the fast-forward of quiet frames, what making a match costs, the cost of one
// headless frame of a rank-12 match and of the rules' digest of one, and what the monsters'
// choices of a rank-12 turn cost over a copy of the match's state.
#include <benchmark/benchmark.h>

#include <string>

#include "BenchHarness.h"
#include "platform/Engine.h"
#include "foundation/LiveMatch.h"
#include "rules/ActorDef.h"
#include "rules/CellRules.h"
#include "rules/Distances.h"
#include "rules/GroundDistances.h"
#include "rules/MonsterMoves.h"
#include "sim/SceneDigest.h"

namespace {
std::string MatchStart(int rank, int seed) {
  // A fresh store each time: every match opens as the first at that rank.
  std::string s = "store clear\nstore int currentRank " + std::to_string(rank) + "\nseed " + std::to_string(seed) + "\nscene game\n";
  // The first ranks open with a welcome popup.
  if (rank <= 2) s += "click popup:OK\nframes 1\n";
  return s;
}

// Args: rank, fast-forward on (1) or off (0).
void BM_BotTurns(benchmark::State& state) {
  const int rank = int(state.range(0));
  BenchHarness h;
  h.context().fastForward = state.range(1) != 0;
  int seed = 0;
  long long turns = 0, matches = 0;
  for (auto _ : state) {
    state.PauseTiming();
    bool started = h.Run(MatchStart(rank, ++seed));
    state.ResumeTiming();
    if (!started) {
      state.SkipWithError("a match did not start");
      break;
    }
    // A match that opens with a popup in the way is skipped (the bot stops with a failure).
    if (h.Run("bot 300")) {
      turns += h.Number("turns");
      ++matches;
    }
  }
  state.counters["turns/s"] = benchmark::Counter(double(turns), benchmark::Counter::kIsRate);
  state.counters["turns/match"] = matches ? double(turns) / double(matches) : 0.0;
}
BENCHMARK(BM_BotTurns)
    ->ArgNames({"rank", "ff"})
    ->Args({1, 1})
    ->Args({12, 1})
    ->Args({1, 0})
    ->Args({12, 0})
    ->Unit(benchmark::kMillisecond)
    ->MinTime(1.0);

// Making a rank-12 match headless, in a process whose art and sounds are registered already:
// what each `scene game` of a script costs, the scene load (board, HUD) and the frame after it,
// in which the match is dealt (the island raised, the monsters and pickups placed).
void BM_MatchSceneLoad(benchmark::State& state) {
  BenchHarness h;
  int seed = 0;
  for (auto _ : state) {
    state.PauseTiming();
    bool cleared = h.Run("store clear\nstore int currentRank 12\nseed " + std::to_string(++seed) + "\n");
    state.ResumeTiming();
    if (!cleared || !h.Run("scene game\n")) {
      state.SkipWithError("the match did not load");
      break;
    }
  }
}
BENCHMARK(BM_MatchSceneLoad)->Unit(benchmark::kMillisecond);


// One 1/60 s frame of a rank-12 match left alone after a few turns (idle animations, the HUD,
// the pointer's hit test).
void BM_HeadlessFrame(benchmark::State& state) {
  BenchHarness h;
  if (!h.Run(MatchStart(12, 4) + "bot 3\n")) {
    state.SkipWithError("the match did not start");
    return;
  }
  for (auto _ : state) h.engine().Step(1.0 / 60.0);
}
BENCHMARK(BM_HeadlessFrame)->Unit(benchmark::kMicrosecond);

// The rules' digest of a rank-12 match, as a golden replay's trace takes it after every frame:
// read from the scene (arg 0), or read, written out and hashed (arg 1).
void BM_SceneDigest(benchmark::State& state) {
  BenchHarness h;
  if (!h.Run(MatchStart(12, 4) + "bot 3\n")) {
    state.SkipWithError("the match did not start");
    return;
  }
  std::string text;
  for (auto _ : state) {
    rules::Digest d = SceneDigest::Extract(h.engine());
    if (state.range(0)) benchmark::DoNotOptimize(SceneDigest::Hash(d, text));
    benchmark::DoNotOptimize(d);
  }
  state.counters["bytes"] = double(text.size());
}
BENCHMARK(BM_SceneDigest)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// Every monster of a rank-12 match choosing its move over a copy of the match's state: one
// iteration is one turn's choices, with the hero's walking distances searched afresh once.
void BM_MonsterChoices(benchmark::State& state) {
  BenchHarness h;
  if (!h.Run(MatchStart(12, 4) + "bot 3\n")) {
    state.SkipWithError("the match did not start");
    return;
  }
  rules::MatchState m = LiveMatch::State();
  GroundDistances walk(m.cells.Shape());
  const rules::ActorState* hero = rules::CellRules::Hero(m);
  const std::optional<HexPoint> from = hero ? hero->cell : std::nullopt;
  const rules::ReckonGround reckon = [&] { rules::Distances::ReckonGround(m, walk, from); };
  long long monsters = 0;
  for (auto _ : state) {
    walk.Clear();
    for (const rules::ActorState& a : m.actors) {
      if (!a.cell || !ActorDef::IsEnemy(a.kind)) continue;
      const std::vector<HexPoint> moves = rules::MonsterMoves::ValidMoves(m, a);
      benchmark::DoNotOptimize(rules::MonsterMoves::Choose(m, a, moves, reckon, m.rng));
      ++monsters;
    }
  }
  state.counters["monsters/turn"] = state.iterations() ? double(monsters) / double(state.iterations()) : 0.0;
  state.counters["turns/s"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_MonsterChoices)->Unit(benchmark::kMicrosecond);
}  // namespace
