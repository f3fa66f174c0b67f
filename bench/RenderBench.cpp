// A busy frame through the SDL software renderer drawing offscreen at 1280×720: 2,000 sprites
// of 24 to 48 texture pixels drawn a little smaller than their pixel size (as when the window is
// not the size the art was made for), an eighth of them rotated, a third tinted and a tenth
// off-screen, and 50 text labels. The budget is 4 ms a frame.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "platform/Camera.h"
#include "platform/Engine.h"
#include "platform/Session.h"
#include "platform/Object.h"
#include "platform/RenderSystem.h"
#include "platform/SpriteRenderer.h"
#include "platform/Sprites.h"
#include "platform/TextLabel.h"
#include "platform/sdl/SdlOffscreen.h"

namespace {
Image Disc(int size, uint8_t r, uint8_t g, uint8_t b) {
  Image img(size, size);
  float c = (size - 1) / 2.f;
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      float a = std::clamp(c - std::hypot(x - c, y - c), 0.f, 1.f);
      uint8_t* p = img.Pixel(x, y);
      if (a > 0) p[0] = r, p[1] = g, p[2] = b, p[3] = uint8_t(a * 255);
    }
  return img;
}

struct Frame {
  Session session;
  std::unique_ptr<Engine> engine = std::make_unique<Engine>();
  std::unique_ptr<SdlOffscreen> off = std::make_unique<SdlOffscreen>(1280, 720);

  Frame(int sprites, int labels, bool rotate, bool spriteCache = true, bool seeThroughTints = true) {
    off->renderer()->SetSpriteCacheEnabled(spriteCache);
    engine->screenWidth = 1280;
    engine->screenHeight = 720;
    engine->renderer = off->renderer();
    Object::Create("Camera")->AddComponent<Camera>()->orthographicSize = 5.4f;  // 66.7 px per unit
    const Sprite* kinds[4] = {
        Sprites::AddImage("bench_a", Disc(48, 240, 200, 60), {0.5f, 0.5f}, 72),
        Sprites::AddImage("bench_b", Disc(40, 60, 160, 230), {0.5f, 0.5f}, 72),
        Sprites::AddImage("bench_c", Disc(32, 230, 80, 80), {0.5f, 0.5f}, 72),
        Sprites::AddImage("bench_d", Disc(24, 90, 210, 110), {0.5f, 0.5f}, 72)};
    std::mt19937 rng(7);
    std::uniform_real_distribution<float> x(-9.2f, 9.2f), y(-5.1f, 5.1f), unit(0, 1);
    for (int i = 0; i < sprites; ++i) {
      Object* o = Object::Create("s");
      // A tenth lies beyond the screen's edges and should cost nothing.
      float sx = x(rng), sy = y(rng);
      if (i % 10 == 0) sx += sx < 0 ? -12 : 12;
      o->transform.SetPosition({sx, sy, 0});
      if (rotate && i % 8 == 0) o->transform.localEulerAngles.z = 360 * unit(rng);
      auto* sr = o->AddComponent<SpriteRenderer>();
      sr->SetSprite(kinds[i % 4]);
      sr->sortingOrder = i % 7;
      if (i % 3 == 0) sr->color = Color{unit(rng), unit(rng), unit(rng), seeThroughTints ? 0.6f + 0.4f * unit(rng) : 1.f};
      renderers.push_back(sr);
    }
    const char* words[] = {"Score", "Combo x3", "Ranked match", "Level 12", "Ice", "Fire!"};
    for (int i = 0; i < labels; ++i) {
      Object* o = Object::Create("t");
      o->transform.SetPosition({x(rng), y(rng), 0});
      auto* tl = o->AddComponent<TextLabel>();
      tl->text = std::string(words[i % 6]) + " " + std::to_string(100 * i);
      tl->fontSize = 0.3f + 0.05f * float(i % 5);
      tl->bold = i % 4 == 0;
      tl->sortingOrder = 10;
    }
    engine->Step(1 / 60.0);
    engine->Render();  // uploads textures and renders the strings once
  }
  ~Frame() { engine->renderer = nullptr; }
  std::vector<SpriteRenderer*> renderers;
};

void Report(benchmark::State& state, Frame& f) {
  state.counters["drawn"] = f.off->renderer()->drawnLastFrame();
  state.counters["culled"] = f.off->renderer()->culledLastFrame();
}

void BM_RenderFrame(benchmark::State& state) {
  Frame f(int(state.range(0)), int(state.range(1)), true);
  for (auto _ : state) f.engine->Render();
  Report(state, f);
}
BENCHMARK(BM_RenderFrame)->Args({2000, 50})->Unit(benchmark::kMillisecond);

// The same frame with opaque tints: only the soft rims are blended.
void BM_RenderFrameOpaqueTints(benchmark::State& state) {
  Frame f(2000, 50, true, true, false);
  for (auto _ : state) f.engine->Render();
  Report(state, f);
}
BENCHMARK(BM_RenderFrameOpaqueTints)->Unit(benchmark::kMillisecond);

// The same frame drawn straight through SDL's tinting, scaling and rotating copies.
void BM_RenderFrameWithoutSpriteCache(benchmark::State& state) {
  Frame f(2000, 50, true, false);
  for (auto _ : state) f.engine->Render();
  Report(state, f);
}
BENCHMARK(BM_RenderFrameWithoutSpriteCache)->Unit(benchmark::kMillisecond);

// The worst case for the cache: a tenth of the sprites fade, so their variants are new every frame.
void BM_RenderFrameWithFades(benchmark::State& state) {
  Frame f(2000, 50, true);
  int frame = 0;
  for (auto _ : state) {
    ++frame;
    // Steps of one alpha level, so no variant repeats within the run.
    for (size_t i = 5; i < f.renderers.size(); i += 10) f.renderers[i]->color.a = float((frame + i) % 256) / 255.f;
    f.engine->Render();
  }
  Report(state, f);
  if (SdlSpriteCache* cache = f.off->renderer()->spriteCache())
    state.counters["made"] = benchmark::Counter(double(cache->made()), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_RenderFrameWithFades)->Unit(benchmark::kMillisecond)->Iterations(200);

// The parts alone, to see where the time goes.
void BM_RenderSpritesOnly(benchmark::State& state) {
  Frame f(2000, 0, state.range(0) != 0);
  for (auto _ : state) f.engine->Render();
  Report(state, f);
}
BENCHMARK(BM_RenderSpritesOnly)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_RenderTextOnly(benchmark::State& state) {
  Frame f(0, 50, false);
  for (auto _ : state) f.engine->Render();
  Report(state, f);
}
BENCHMARK(BM_RenderTextOnly)->Unit(benchmark::kMillisecond);

// The scene walk without SDL: what RenderSystem itself costs for the same frame.
class NullBackend : public RenderBackend {
 public:
  explicit NullBackend(RenderBackend& measure) : measure_(measure) {}
  void BeginFrame(Color) override {}
  void DrawSprite(const SpriteDraw&) override {}
  void DrawText(const TextDraw&) override {}
  Vec2 MeasureText(const std::string& s, float px, bool bold) override { return measure_.MeasureText(s, px, bold); }
  void EndFrame() override {}

 private:
  RenderBackend& measure_;
};

void BM_SceneWalkOnly(benchmark::State& state) {
  Frame f(2000, 50, true);
  NullBackend null(*f.off->renderer());
  f.engine->renderer = &null;
  for (auto _ : state) f.engine->Render();
}
BENCHMARK(BM_SceneWalkOnly)->Unit(benchmark::kMillisecond);
}  // namespace
