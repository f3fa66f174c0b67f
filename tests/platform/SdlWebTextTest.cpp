// The browser's strings (WebText: FreeType and HarfBuzz) against the desktop's (SDL_ttf): the
// same faces at the same sizes must give pictures of the same size with the same pixels, or the
// page's layouts would wrap and centre differently from the desktop's.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/sdl/SdlTextCache.h"
#include "platform/web/WebText.h"

namespace {
struct Case {
  const char* text;
  float size;
  bool bold;
};

// Kerning pairs, punctuation, digits, letters beyond ASCII, a lone space, and sizes between
// point sizes (the nearest line height wins).
const Case kCases[] = {
    {"Welcome, Prince Welko!", 32, true},
    {"AVATAR WAVE Ty. To, Vo", 22, false},
    {"Bump them into the water, the vortices and the fire,", 22, false},
    {"keep your combo up and beat your rival\xE2\x80\x99s score", 16.5f, false},
    {"0 / 74  \xC3\x97" "3  caf\xC3\xA9", 41, true},
    {" ", 20, false},
    {"j", 12, false},
    {"How to Play", 26.4f, true},
};

class WebTextTest : public ::testing::TestWithParam<Case> {};

TEST_P(WebTextTest, SameSizeAndPixelsAsTheDesktop) {
  const Case& c = GetParam();
  SdlTextCache desktop(nullptr);
  WebText web(SdlTextCache::REGULAR_FONT, SdlTextCache::BOLD_FONT);
  ASSERT_TRUE(desktop.HasFont());
  ASSERT_TRUE(web.HasFont());

  const Vec2 want = desktop.Measure(c.text, c.size, c.bold);
  const Vec2 got = web.Measure(c.text, c.size, c.bold);
  ASSERT_GT(want.x, 0);
  EXPECT_EQ(got.x, want.x);
  EXPECT_EQ(got.y, want.y);

  // The desktop's picture, blended onto nothing, leaves its coverage in the alpha byte.
  auto soft = desktop.Software(c.text, c.size, c.bold);
  ASSERT_TRUE(soft);
  std::vector<uint32_t> target(size_t(soft->width()) * size_t(soft->height()), 0);
  soft->BlendInto(target.data(), soft->width() * 4, soft->width(), soft->height(), 0, 0);
  const Image image = web.Render(c.text, c.size, c.bold);
  ASSERT_EQ(image.width, soft->width());
  ASSERT_EQ(image.height, soft->height());
  int worst = 0, inked = 0;
  for (int y = 0; y < image.height; ++y)
    for (int x = 0; x < image.width; ++x) {
      const int a = int(target[size_t(y) * size_t(image.width) + size_t(x)] >> 24);
      const int b = image.Pixel(x, y)[3];
      worst = std::max(worst, std::abs(a - b));
      inked += b > 0;
    }
  EXPECT_EQ(worst, 0);
  if (std::string(c.text) != " ") {
    EXPECT_GT(inked, 0);
  }
}

INSTANTIATE_TEST_SUITE_P(Strings, WebTextTest, ::testing::ValuesIn(kCases));

TEST(WebTextTest, EmptyStringIsALineHighAndNothingWide) {
  SdlTextCache desktop(nullptr);
  WebText web(SdlTextCache::REGULAR_FONT, SdlTextCache::BOLD_FONT);
  EXPECT_EQ(web.Measure("", 24, false).x, 0);
  EXPECT_EQ(web.Measure("", 24, false).y, desktop.Measure("", 24, false).y);
  EXPECT_TRUE(web.Render("", 24, false).Empty());
}

TEST(WebTextTest, MissingFaceMeasuresNothing) {
  WebText web("/nonexistent/regular.ttf", "/nonexistent/bold.ttf");
  EXPECT_FALSE(web.HasFont());
  EXPECT_EQ(web.Measure("Play", 24, false).x, 0);
  EXPECT_TRUE(web.Render("Play", 24, false).Empty());
}
}  // namespace
