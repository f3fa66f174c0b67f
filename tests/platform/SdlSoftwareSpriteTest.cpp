// The span blender against the plain straight-alpha formula, over random pixels, tints and
// placements that clip at every edge.
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

#include "platform/sdl/SoftwareSprite.h"

namespace {
// Alpha sits in the top byte, followed by red, green and blue.
uint32_t Pack(int a, int r, int g, int b) { return uint32_t(a) << 24 | uint32_t(r) << 16 | uint32_t(g) << 8 | uint32_t(b); }
int Ch(uint32_t p, int shift) { return int((p >> shift) & 0xff); }
}  // namespace

TEST(SdlSoftwareSpriteTest, BlendMatchesStraightAlphaOverWithTintsAndClipping) {
  // The fixed seed gives the same pixels on every run, so a failure can be repeated.
  std::mt19937 rng(3);
  const int W = 23, H = 17;  // odd sizes exercise the four-pixel loop's tails
  std::vector<uint32_t> src(size_t(W) * H);
  for (auto& p : src) {
    // About half the pixels are forced to be fully transparent or fully opaque, the two ends that
    // random alpha would rarely hit.
    int pick = int(rng() % 4);
    int a = pick == 0 ? 0 : pick == 1 ? 255 : int(rng() % 256);
    p = Pack(a, int(rng() % 256), int(rng() % 256), int(rng() % 256));
  }
  SoftwareSprite sprite(src.data(), W, H);
  const int TW = 40, TH = 30;
  struct Place {
    int x, y;
  };
  struct Tint {
    uint8_t rgba[4];
  };
  // In turn: fully inside, cut at the left and top, cut at the right and bottom, wholly off the
  // left (-30 + 23 is below 0), and starting just past the right edge.
  for (Place at : {Place{5, 6}, {-7, -4}, {TW - 10, TH - 8}, {-30, 0}, {TW, 2}})
    for (Tint t : {Tint{{255, 255, 255, 255}}, Tint{{255, 128, 0, 255}}, Tint{{40, 200, 255, 100}}, Tint{{9, 9, 9, 0}}}) {
      std::vector<uint32_t> target(size_t(TW) * TH);
      for (auto& p : target) p = Pack(255, int(rng() % 256), int(rng() % 256), int(rng() % 256));
      // Blending overwrites the target, so the formula needs a copy of the old pixels.
      std::vector<uint32_t> before = target;
      sprite.BlendInto(target.data(), TW * 4, TW, TH, at.x, at.y, t.rgba);
      int worst = 0;
      for (int y = 0; y < TH; ++y)
        for (int x = 0; x < TW; ++x) {
          uint32_t d = before[size_t(y) * TW + x];
          int sx = x - at.x, sy = y - at.y;
          // Outside the sprite alpha stays 0, so the expected value is the old pixel and a stray
          // write is caught too.
          double a = 0, c[3] = {0, 0, 0};
          if (sx >= 0 && sy >= 0 && sx < W && sy < H) {
            uint32_t s = src[size_t(sy) * W + sx];
            // Pixel and tint alpha multiply: an opaque pixel with tint alpha 100 gives 100 / 255,
            // about 0.39.
            a = Ch(s, 24) / 255.0 * t.rgba[3] / 255.0;
            c[0] = Ch(s, 16) * t.rgba[0] / 255.0, c[1] = Ch(s, 8) * t.rgba[1] / 255.0, c[2] = Ch(s, 0) * t.rgba[2] / 255.0;
          }
          uint32_t got = target[size_t(y) * TW + x];
          for (int k = 0; k < 3; ++k) {
            int shift = 16 - 8 * k;
            double want = c[k] * a + Ch(d, shift) * (1 - a);
            worst = std::max(worst, int(std::lround(std::fabs(want - Ch(got, shift)))));
          }
          EXPECT_EQ(Ch(got, 24), 255);  // over an opaque target the result stays opaque
        }
      // Allows a channel to be off by up to 3 of 255, as leeway for rounding.
      EXPECT_LE(worst, 3) << "at " << at.x << "," << at.y << " tint alpha " << int(t.rgba[3]);
    }
}
