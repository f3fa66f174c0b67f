// Start-up cost of the procedural art: registering and painting everything at once versus
// registering on demand and painting what a first frame draws (a picture is painted when its
// pixels are first read, as a drawing backend reads them).
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "content/art/ArtLibrary.h"
#include "platform/Sprites.h"
#include "platform/Textures.h"

namespace {
void Reset() {
  Sprites::SetProvider(nullptr);
  Sprites::Clear();
  Textures::Clear();
}

// What the menu's first frame shows: logo, main and popup buttons, the placeholder.
const std::vector<std::string> kMenuNames{"logo", "hud_defaultbutton", "hud_defaultbutton_depressed", "hud_playbutton",
                                          "hud_playbutton_depressed", "hud_backbutton", "ui_white", "tenvane"};

// A typical first frame of a match: tiles, a few monster kinds, the HUD.
const std::vector<std::string> kMatchNames{
    "512hex", "castle_floor", "castle_edge_tile", "reflection-normal", "castle_powertile_active",
    "castle_powertile_edge_active", "candy_jump_active_", "welko", "rat", "brute", "bat", "castle_pillar",
    "watersquid", "actor_shadow", "hudfront_pc_bronze", "portrait_roderick", "pip_twox", "pip_twox_empty",
    "pip_barrier", "pip_number", "scorenumbers", "hud_hp", "hud_skillicon_Jump_on", "hud_skillicon_Floe_on",
    "hud_skillicon_Dash_on", "hud_skillicon_Blast_dark", "candy_snowball"};

// Looks the names up and reads the pixels a first frame draws: a still, or a strip's first frame.
void Touch(const std::vector<std::string>& names) {
  for (const auto& n : names) {
    const Sprite* drawn = nullptr;
    if (Sprites::HasStrip(n)) {
      auto frames = Sprites::GetStrip(n);
      if (!frames.empty()) drawn = frames.front();
    } else {
      drawn = Sprites::Find(n);
    }
    if (drawn) benchmark::DoNotOptimize(Textures::Get(drawn->texture));
  }
}
}  // namespace

// Registering every picture without painting one (what a run that draws nothing pays).
static void BM_ArtRegisterAll(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    Reset();
    state.ResumeTiming();
    ArtLibrary::RegisterAll();
  }
  state.counters["sprites"] = double(ArtLibrary::SpriteNames().size());
  Reset();
}
BENCHMARK(BM_ArtRegisterAll)->Unit(benchmark::kMillisecond);

// Registering and painting every picture, every frame of every strip.
static void BM_ArtPaintAll(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    Reset();
    state.ResumeTiming();
    ArtLibrary::RegisterAll();
    for (int id = 0; id < Textures::Count(); ++id) benchmark::DoNotOptimize(Textures::Get(id));
  }
  state.counters["textures"] = double(Textures::Count());
  Reset();
}
BENCHMARK(BM_ArtPaintAll)->Unit(benchmark::kMillisecond);

static void BM_ArtLazyMenuFirstFrame(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    Reset();
    state.ResumeTiming();
    ArtLibrary::InstallLazy();
    Touch(kMenuNames);
  }
  Reset();
}
BENCHMARK(BM_ArtLazyMenuFirstFrame)->Unit(benchmark::kMillisecond);

static void BM_ArtLazyMatchFirstFrame(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    Reset();
    state.ResumeTiming();
    ArtLibrary::InstallLazy();
    Touch(kMatchNames);
  }
  Reset();
}
BENCHMARK(BM_ArtLazyMatchFirstFrame)->Unit(benchmark::kMillisecond);

static void BM_ArtLookup(benchmark::State& state) {
  // A name lookup in the catalogue, as the lazy provider does for every first request.
  benchmark::DoNotOptimize(ArtLibrary::Catalog());
  for (auto _ : state) benchmark::DoNotOptimize(ArtLibrary::Has("frozen_cracked_demonsquid"));
}
BENCHMARK(BM_ArtLookup);
