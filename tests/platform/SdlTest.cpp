// The SDL backend really draws: a small scene captured offscreen by the software renderer.
#include <gtest/gtest.h>

#include <cstdio>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <memory>

#include "platform/Camera.h"
#include "platform/Engine.h"
#include "platform/Session.h"
#include "platform/Object.h"
#include "platform/SpriteRenderer.h"
#include "platform/Sprites.h"
#include "platform/TextLabel.h"
#include "platform/Textures.h"
#include "platform/sdl/SdlOffscreen.h"
#include "platform/sdl/SdlScreenshot.h"

namespace {
constexpr int W = 320, H = 180;  // 18 pixels per world unit with the camera below

Image Solid(int w, int h, uint8_t r, uint8_t g, uint8_t b) {
  Image img(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      uint8_t* p = img.Pixel(x, y);
      p[0] = r, p[1] = g, p[2] = b, p[3] = 255;
    }
  return img;
}

// An opaque disc whose rim fades out, on fully transparent black: the case that shows dark
// fringes when filtering mixes in the colour of invisible pixels.
Image SoftDisc(int size, uint8_t r, uint8_t g, uint8_t b) {
  Image img(size, size);
  float c = (size - 1) / 2.f;
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      float d = std::sqrt((x - c) * (x - c) + (y - c) * (y - c));
      float a = std::clamp(c - d, 0.f, 1.f);
      uint8_t* p = img.Pixel(x, y);
      if (a > 0) p[0] = r, p[1] = g, p[2] = b, p[3] = uint8_t(a * 255);
    }
  return img;
}

struct Rgb {
  int r = 0, g = 0, b = 0;
};
Rgb At(const Image& img, int x, int y) {
  const uint8_t* p = img.Pixel(x, y);
  return {p[0], p[1], p[2]};
}
bool Near(Rgb a, Rgb b, int tol = 6) {
  return std::abs(a.r - b.r) <= tol && std::abs(a.g - b.g) <= tol && std::abs(a.b - b.b) <= tol;
}
// Screen pixel (top-left origin) of a world point seen by a camera at the origin.
int Px(float wx) { return int(W / 2 + wx * 18); }
int Py(float wy) { return int(H / 2 - wy * 18); }

// The three ways the backend can draw a sprite: blended by us into the offscreen surface,
// prepared as a texture variant (a software renderer with a window), and SDL's own tinting,
// scaling and rotating copies (the way of hardware renderers).
enum class DrawPath { Direct, TextureVariants, SdlCopies };

class SdlScreenshotTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Object* cam = Object::Create("Camera");
    camera = cam->AddComponent<Camera>();
    camera->orthographicSize = 5;
    camera->backgroundColor = Color::FromBytes(20, 40, 200);
    red = Sprites::AddImage("sdltest_red", Solid(16, 16, 230, 20, 20), {0.5f, 0.5f}, 16);
    white = Sprites::AddImage("sdltest_white", Solid(16, 16, 255, 255, 255), {0.5f, 0.5f}, 16);
  }
  void TearDown() override { SdlScreenshot::Release(); }

  SpriteRenderer* AddSprite(const Sprite* s, Vec3 pos, Color tint = Color::White(), float scale = 1) {
    Object* o = Object::Create("sprite");
    o->transform.SetPosition(pos);
    o->transform.localScale = {scale, scale, 1};
    auto* sr = o->AddComponent<SpriteRenderer>();
    sr->SetSprite(s);
    sr->color = tint;
    return sr;
  }

  // An offscreen target set up to draw the way `path` says.
  std::unique_ptr<SdlOffscreen> Target() {
    auto off = std::make_unique<SdlOffscreen>(W, H);
    EXPECT_TRUE(off->ok()) << off->error();
    if (path != DrawPath::Direct) off->renderer()->SetTargetSurface(nullptr);
    if (path == DrawPath::SdlCopies) off->renderer()->SetSpriteCacheEnabled(false);
    return off;
  }

  Image Capture() {
    Image img;
    if (path == DrawPath::Direct) {
      std::string error;
      EXPECT_TRUE(SdlScreenshot::CaptureImage(engine, img, W, H, &error)) << error;
    } else {
      if (!offscreen) offscreen = Target();
      engine.renderer = offscreen->renderer();
      engine.Render();
      engine.renderer = nullptr;
      EXPECT_TRUE(offscreen->renderer()->ReadPixels(img));
    }
    EXPECT_EQ(img.width, W);
    EXPECT_EQ(img.height, H);
    return img;
  }

  DrawPath path = DrawPath::Direct;
  std::unique_ptr<SdlOffscreen> offscreen;

  Session session;
  Engine engine;
  Camera* camera = nullptr;
  const Sprite* red = nullptr;
  const Sprite* white = nullptr;
  const Rgb bg{20, 40, 200};
};
class SdlDrawPathTest : public SdlScreenshotTest, public ::testing::WithParamInterface<DrawPath> {
 protected:
  void SetUp() override {
    SdlScreenshotTest::SetUp();
    path = GetParam();
  }
};
}  // namespace

INSTANTIATE_TEST_SUITE_P(Paths, SdlDrawPathTest,
                         ::testing::Values(DrawPath::Direct, DrawPath::TextureVariants, DrawPath::SdlCopies),
                         [](const ::testing::TestParamInfo<DrawPath>& i) {
                           return i.param == DrawPath::Direct ? "Direct"
                                  : i.param == DrawPath::TextureVariants ? "TextureVariants" : "SdlCopies";
                         });

TEST_P(SdlDrawPathTest, SpritesAndTextLandWhereTheSceneSaysAndTheRestIsBackground) {
  AddSprite(red, {-4, 0, 0}, Color::White(), 2);                   // 36 px square around (88, 90)
  AddSprite(white, {4, 2, 0}, Color::FromBytes(30, 220, 40));       // tinted green, 18 px around (232, 54)
  SpriteRenderer* turned = AddSprite(red, {4, -2, 0}, Color::White(), 1.5f);  // rotated a quarter turn
  turned->object()->transform.localEulerAngles.z = 45;
  Object* label = Object::Create("label");
  label->transform.SetPosition({0, 3.5f, 0});
  auto* text = label->AddComponent<TextLabel>();
  text->text = "Welko";
  text->fontSize = 1.5f;  // 27 px line
  engine.screenWidth = W;
  engine.screenHeight = H;

  Image img = Capture();
  ASSERT_FALSE(img.Empty());
  EXPECT_TRUE(Near(At(img, Px(-4), Py(0)), {230, 20, 20}));
  EXPECT_TRUE(Near(At(img, Px(-4) - 15, Py(0) + 15), {230, 20, 20}));  // still inside the scaled square
  EXPECT_TRUE(Near(At(img, Px(-4) - 22, Py(0)), bg));                  // just outside it
  EXPECT_TRUE(Near(At(img, Px(4), Py(2)), {30, 220, 40}));
  EXPECT_TRUE(Near(At(img, Px(4), Py(-2)), {230, 20, 20}));
  // The rotated square reaches further along the diagonal's axis than the plain one would.
  EXPECT_TRUE(Near(At(img, Px(4) + 16, Py(-2)), {230, 20, 20}));
  // Its bounding box's corners stay background: the turned picture brings no opaque frame along.
  EXPECT_TRUE(Near(At(img, Px(4) + 12, Py(-2) - 12), bg));
  for (auto [x, y] : {std::pair{2, 2}, {W - 3, 2}, {2, H - 3}, {W - 3, H - 3}, {W / 2, H / 2}})
    EXPECT_TRUE(Near(At(img, x, y), bg)) << x << "," << y;

  // Text: the label's box holds light pixels, centred on the label.
  int lit = 0, minX = W, maxX = 0;
  for (int y = Py(3.5f) - 14; y <= Py(3.5f) + 14; ++y)
    for (int x = 0; x < W; ++x) {
      Rgb p = At(img, x, y);
      if (p.r > 150 && p.g > 150) {
        ++lit;
        minX = std::min(minX, x);
        maxX = std::max(maxX, x);
      }
    }
  EXPECT_GT(lit, 60);
  EXPECT_NEAR((minX + maxX) / 2.0, W / 2.0, 4);
  EXPECT_GT(maxX - minX, 50);
}

TEST_P(SdlDrawPathTest, SoftEdgesBlendTowardsTheSpriteColourNotBlack) {
  Sprites::AddImage("sdltest_disc", SoftDisc(16, 255, 0, 0), {0.5f, 0.5f}, 16);
  camera->backgroundColor = Color::FromBytes(0, 0, 255);
  AddSprite(Sprites::Find("sdltest_disc"), {0, 0, 0}, Color::White(), 5);  // 90 px, linear filtering
  engine.screenWidth = W;
  engine.screenHeight = H;
  Image img = Capture();
  ASSERT_FALSE(img.Empty());
  // Every pixel is red over blue: red + blue stays 255 where the blend is right.
  int worst = 255;
  for (int y = H / 2 - 50; y < H / 2 + 50; ++y)
    for (int x = W / 2 - 50; x < W / 2 + 50; ++x) {
      Rgb p = At(img, x, y);
      worst = std::min(worst, p.r + p.b);
    }
  EXPECT_GE(worst, 240) << worst;
  EXPECT_TRUE(Near(At(img, W / 2, H / 2), {255, 0, 0}));
}

TEST_P(SdlDrawPathTest, ReplacedTextureIsUploadedAgain) {
  const Sprite* s = Sprites::AddImage("sdltest_swap", Solid(8, 8, 230, 20, 20), {0.5f, 0.5f}, 8);
  AddSprite(s, {0, 0, 0});
  engine.screenWidth = W;
  engine.screenHeight = H;
  EXPECT_TRUE(Near(At(Capture(), W / 2, H / 2), {230, 20, 20}));
  Textures::Replace(s->texture, Solid(8, 8, 30, 220, 40));
  EXPECT_TRUE(Near(At(Capture(), W / 2, H / 2), {30, 220, 40}));
}

TEST_P(SdlDrawPathTest, OffScreenSpritesAreSkippedButPartlyVisibleOnesDrawn) {
  AddSprite(red, {40, 0, 0});                       // far right
  AddSprite(red, {-40, 30, 0});                     // far up left
  SpriteRenderer* corner = AddSprite(red, {-8.9f - 0.6f, 5.5f, 0}, Color::White(), 2);  // pokes into the top left
  corner->object()->transform.localEulerAngles.z = 30;
  engine.screenWidth = W;
  engine.screenHeight = H;
  auto off = Target();
  engine.renderer = off->renderer();
  engine.Render();
  engine.renderer = nullptr;
  EXPECT_EQ(off->renderer()->culledLastFrame(), 2);
  EXPECT_EQ(off->renderer()->drawnLastFrame(), 1);
  Image img;
  ASSERT_TRUE(off->renderer()->ReadPixels(img));
  EXPECT_TRUE(Near(At(img, 0, 0), {230, 20, 20}));
}

TEST_F(SdlScreenshotTest, CaptureWritesAPngAndRestoresTheEngine) {
  AddSprite(red, {0, 0, 0});
  engine.screenWidth = 1000;
  engine.screenHeight = 500;
  std::string path = ::testing::TempDir() + "welko_sdltest_shot.png";
  std::remove(path.c_str());
  std::string error;
  ASSERT_TRUE(SdlScreenshot::Capture(engine, path, W, H, &error)) << error;
  EXPECT_EQ(engine.screenWidth, 1000);
  EXPECT_EQ(engine.screenHeight, 500);
  EXPECT_EQ(engine.renderer, nullptr);
  std::ifstream in(path, std::ios::binary);
  char magic[8] = {};
  in.read(magic, 8);
  EXPECT_EQ(std::string(magic + 1, 3), "PNG");
  std::remove(path.c_str());

  EXPECT_FALSE(SdlScreenshot::Capture(engine, "/nonexistent-dir/x.png", W, H, &error));
  EXPECT_NE(error.find("/nonexistent-dir/x.png"), std::string::npos);
}

TEST(SdlTextCacheTest, MeasureMatchesTheDrawnTextAndSurvivesEviction) {
  SdlOffscreen off(400, 100);
  ASSERT_TRUE(off.ok()) << off.error();
  SdlTextCache cache(off.renderer()->sdl(), 4);
  ASSERT_TRUE(cache.HasFont());
  Vec2 m = cache.Measure("Hello, world", 32, false);
  EXPECT_NEAR(m.y, 32, 2);  // the size asked for is the line height
  EXPECT_GT(m.x, 120);
  EXPECT_GT(cache.Measure("Hello, world", 32, true).x, m.x);  // bold is wider

  SDL_Renderer* r = off.renderer()->sdl();
  SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
  SDL_RenderClear(r);
  cache.Draw("Hello, world", 32, false, {10, 20}, Color::White());
  Image img;
  ASSERT_TRUE(off.renderer()->ReadPixels(img));
  int minX = 400, maxX = -1, minY = 100, maxY = -1;
  for (int y = 0; y < 100; ++y)
    for (int x = 0; x < 400; ++x)
      if (img.Pixel(x, y)[0] > 40) minX = std::min(minX, x), maxX = std::max(maxX, x), minY = std::min(minY, y), maxY = std::max(maxY, y);
  ASSERT_GE(maxX, 0);
  // Ink stays inside the measured box and spans most of its width.
  EXPECT_GE(minX, 10);
  EXPECT_LE(maxX, 10 + int(m.x));
  EXPECT_GE(minY, 20);
  EXPECT_LE(maxY, 20 + int(m.y));
  EXPECT_GT(maxX - minX, int(m.x * 0.85f));
  Vec2 afterDraw = cache.Measure("Hello, world", 32, false);
  EXPECT_EQ(afterDraw.x, m.x);
  // The picture our own blending draws has the same size.
  auto soft = cache.Software("Hello, world", 32, false);
  ASSERT_TRUE(soft);
  EXPECT_EQ(soft->width(), int(m.x));
  EXPECT_EQ(soft->height(), int(m.y));

  for (int i = 0; i < 10; ++i) cache.Measure("word" + std::to_string(i), 20, false);
  EXPECT_LE(cache.EntryCount(), 4u);
  EXPECT_EQ(cache.Measure("Hello, world", 32, false).x, m.x);
}

namespace {
// Variants of sprites no longer on screen leave the cache after a while; those still drawn stay.
TEST(SdlSpriteCacheTest, VariantsNotDrawnForAWhileAreDropped) {
  SdlOffscreen off(W, H);
  ASSERT_TRUE(off.ok()) << off.error();
  SdlRenderer& r = *off.renderer();
  ASSERT_NE(r.spriteCache(), nullptr);
  int tex = Textures::Add(SoftDisc(24, 200, 80, 40));
  auto draw = [&](float size) {
    SpriteDraw d;
    d.texture = tex;
    d.source = {0, 0, 24, 24};
    d.dest = {40, 40, size, size};
    r.DrawSprite(d);
  };
  // Two sizes of the same picture: two variants.
  r.BeginFrame(Color::Black());
  draw(20);
  draw(30);
  r.EndFrame();
  EXPECT_EQ(r.spriteCache()->entries(), 2u);
  for (uint64_t f = 0; f <= SdlSpriteCache::IDLE_FRAMES; ++f) {
    r.BeginFrame(Color::Black());
    draw(30);
    r.EndFrame();
  }
  EXPECT_EQ(r.spriteCache()->entries(), 1u);
}
}  // namespace
