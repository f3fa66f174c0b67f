#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "content/art/ArtLibrary.h"
#include "content/art/ArtPalette.h"
#include "foundation/ColorBlindSafe.h"
#include "foundation/MarkPalette.h"
#include "platform/Session.h"
#include "platform/Sprites.h"
#include "platform/Textures.h"

namespace {
using Mat = std::array<std::array<double, 3>, 3>;

// The usual simulation of full protanopia, deuteranopia and tritanopia (Machado, Oliveira and
// Fernandes 2009), applied to linear RGB; the first row is normal vision.
struct Vision {
  const char* name;
  Mat m;
};
const Vision VISIONS[] = {
    {"normal", {{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}}},
    {"protanopia", {{{0.152286, 1.052583, -0.204868}, {0.114503, 0.786281, 0.099216}, {-0.003882, -0.048116, 1.051998}}}},
    {"deuteranopia", {{{0.367322, 0.860646, -0.227968}, {0.280085, 0.672501, 0.047413}, {-0.011820, 0.042940, 0.968881}}}},
    {"tritanopia", {{{1.255528, -0.076749, -0.178779}, {-0.078411, 0.930809, 0.147602}, {0.004733, 0.691367, 0.303900}}}},
};

double Linear(double c) { return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); }

// CIELAB (D65) of a colour as a viewer with that vision sees it.
std::array<double, 3> SeenLab(Color c, const Mat& m) {
  const double in[3] = {Linear(c.r), Linear(c.g), Linear(c.b)};
  double rgb[3];
  for (int i = 0; i < 3; ++i)
    rgb[i] = std::clamp(m[i][0] * in[0] + m[i][1] * in[1] + m[i][2] * in[2], 0.0, 1.0);
  const double x = (0.4124 * rgb[0] + 0.3576 * rgb[1] + 0.1805 * rgb[2]) / 0.9505;
  const double y = 0.2126 * rgb[0] + 0.7152 * rgb[1] + 0.0722 * rgb[2];
  const double z = (0.0193 * rgb[0] + 0.1192 * rgb[1] + 0.9505 * rgb[2]) / 1.089;
  auto f = [](double t) { return t > 0.008856 ? std::cbrt(t) : 7.787 * t + 16.0 / 116; };
  return {116 * f(y) - 16, 500 * (f(x) - f(y)), 200 * (f(y) - f(z))};
}

// The colours the score tiles tell apart: the grey stone of a worthless kill and the four tops.
std::vector<Color> ScoreColors(const MarkPalette& p) {
  return {ArtPalette::STONE_DARK, p.scoreLow, p.scoreMid, p.scoreHigh, p.scoreTop};
}

// The smallest colour difference (CIE76) between two score tiles under one vision.
double ClosestPair(const MarkPalette& p, const Mat& m) {
  const std::vector<Color> colors = ScoreColors(p);
  double closest = 1e9;
  for (size_t i = 0; i < colors.size(); ++i)
    for (size_t j = i + 1; j < colors.size(); ++j) {
      const auto a = SeenLab(colors[i], m), b = SeenLab(colors[j], m);
      closest = std::min(closest, std::hypot(a[0] - b[0], a[1] - b[1], a[2] - b[2]));
    }
  return closest;
}

// A pixel of the slab's top face, away from its stars.
std::array<uint8_t, 3> TopFace(const Image& img) {
  const uint8_t* px = img.Pixel(img.width / 2, img.height / 2 - 44);
  return {px[0], px[1], px[2]};
}

class MarkColorsTest : public ::testing::Test {
 protected:
  void SetUp() override { Sprites::Clear(); }
  void TearDown() override { Sprites::Clear(); }
  Session session;
};
}  // namespace

// Far apart means a colour difference of 30 or more, where 2 is just noticeable side by side.
TEST_F(MarkColorsTest, TheSafeScoreColoursStayFarApartUnderEachColourBlindness) {
  for (const Vision& v : VISIONS) {
    const double safe = ClosestPair(MarkPalette::ColorBlindSafe(), v.m);
    EXPECT_GE(safe, 30) << v.name;
    EXPECT_GT(safe, ClosestPair(MarkPalette::Standard(), v.m)) << v.name;
  }
}

TEST_F(MarkColorsTest, TheChoiceSelectsThePaletteAndTheStandardOneIsTheDefault) {
  EXPECT_FALSE(ColorBlindSafe::On());
  EXPECT_EQ(&MarkPalette::Current(), &MarkPalette::Standard());
  ColorBlindSafe::On() = true;
  EXPECT_EQ(&MarkPalette::Current(), &MarkPalette::ColorBlindSafe());
}

TEST_F(MarkColorsTest, AScoreTileIsPaintedInTheChosenColoursAndRepaintedWhenTheChoiceChanges) {
  ArtLibrary::RegisterAll();
  const Sprite* red = Sprites::Find("monstertile_red");
  ASSERT_NE(red, nullptr);
  const auto standard = TopFace(*Textures::Get(red->texture));
  const int version = Textures::Version(red->texture);

  ColorBlindSafe::On() = true;
  ArtLibrary::RepaintMarks();
  EXPECT_GT(Textures::Version(red->texture), version);
  const auto safe = TopFace(*Textures::Get(red->texture));
  EXPECT_NE(safe, standard);
  // The painting is what a fresh one in the safe colours is, and darker than the standard red.
  EXPECT_EQ(safe, TopFace(ArtLibrary::Paint("monstertile_red")));
  EXPECT_LT(safe[0] + safe[1] + safe[2], standard[0] + standard[1] + standard[2]);

  // Back to the standard colours; a mark nobody has drawn yet is not painted for nothing.
  const Sprite* gold = Sprites::Find("monstertile_gold");
  ASSERT_NE(gold, nullptr);
  ColorBlindSafe::On() = false;
  ArtLibrary::RepaintMarks();
  EXPECT_EQ(TopFace(*Textures::Get(red->texture)), standard);
  EXPECT_FALSE(Textures::Painted(gold->texture));
}
