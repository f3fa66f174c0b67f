// The island's set-up decided over a match's state alone, with no scene: the part of making a
// match that the rules hold, carried out on the state as a match with no scene would.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "platform/hex/HexShape.h"
#include "rules/Generation.h"

namespace {

class StateSink final : public rules::SetupSink {
 public:
  explicit StateSink(rules::MatchState& m) : m_(m) {}
  void SetWater(HexPoint at) override { m_.cells.At(at).terrain = TerrainType::Water; }
  void Place(HexPoint at, ActorType kind) override {
    rules::ActorState& a = m_.actors.emplace_back();
    a.id = m_.nextActorId++;
    a.kind = kind;
    a.cell = at;
    a.onBoard = true;
    m_.cells.At(at).occupants.push_back(a.id);
  }
  void Wake(HexPoint at) override {
    for (rules::ActorState& a : m_.actors)
      if (a.cell == at) a.enemyState = EnemyState::Following;
  }
  void MakeShore(HexPoint at) override { m_.cells.At(at).edge = true; }
  void AddCandy(HexPoint at, PowerType kind) override { m_.cells.At(at).candy = kind; }
  void AddPowerTile(HexPoint at) override { m_.cells.At(at).powerTile = true; }

 private:
  rules::MatchState& m_;
};

// A rank-12 island on the board's 26 by 26 grid, a new seed each time.
void BM_IslandSetUp(benchmark::State& state) {
  const auto shape = HexShape::Rectangle(26, 26);
  uint32_t seed = 0;
  for (auto _ : state) {
    rules::MatchState m;
    m.cells = HexGrid<rules::CellState>(shape);
    m.rng.seed(++seed);
    StateSink sink(m);
    rules::Generation::SetUp(m, 12, LeagueType::Gold, sink);
    benchmark::DoNotOptimize(m.actors.size());
  }
}
BENCHMARK(BM_IslandSetUp)->Unit(benchmark::kMicrosecond);

}  // namespace
