#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <set>
#include <sstream>
#include <string>

#include <unistd.h>

#include "content/art/ArtContactSheet.h"
#include "content/art/ArtLibrary.h"
#include "platform/Sprites.h"
#include "platform/Textures.h"

namespace {
const Image* PixelsOf(const Sprite* s) { return s ? Textures::Get(s->texture) : nullptr; }

bool HasOpaquePixel(const Image& img) {
  for (size_t i = 3; i < img.rgba.size(); i += 4)
    if (img.rgba[i] > 0) return true;
  return false;
}

class ArtTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Sprites::Clear();
    Sprites::SetProvider(nullptr);
  }
  void TearDown() override {
    Sprites::Clear();
    Sprites::SetProvider(nullptr);
  }
};
}  // namespace

TEST_F(ArtTest, EveryManifestNameIsRegisteredWithPixels) {
  ArtLibrary::RegisterAll();
  for (const std::string& name : ArtLibrary::SpriteNames()) {
    const Sprite* s = Sprites::Find(name);
    ASSERT_NE(s, nullptr) << name;
    const Image* img = PixelsOf(s);
    ASSERT_NE(img, nullptr) << name;
    EXPECT_FALSE(img->Empty()) << name;
  }
  for (const std::string& strip : ArtLibrary::StripNames()) {
    ASSERT_TRUE(Sprites::HasStrip(strip)) << strip;
    const auto frames = Sprites::GetStrip(strip);
    EXPECT_EQ(int(frames.size()), ArtLibrary::StripFrameCount(strip)) << strip;
    EXPECT_GT(ArtLibrary::StripTicksPerFrame(strip), 0) << strip;
    // The first frame of every animation shows something (fading strips may end empty).
    EXPECT_TRUE(HasOpaquePixel(*PixelsOf(frames.front()))) << strip;
  }
}

// Names the rules look up directly; the painter must know each, with the frames the rules expect.
TEST_F(ArtTest, NamesTheGameUsesExist) {
  const std::vector<std::string> names{
      "512hex", "castle_floor", "castle_edge_tile", "reflection-normal", "monstertile_x", "monstertile_red",
      "monstertile_blue", "monstertile_silver", "monstertile_gold", "icefloe_edgetile_notcracked",
      "icefloe_edgetile_cracked", "PointyHexRef", "tenvane", "frozen_Rat", "frozen_cracked_Rat",
      "frozen_demonsquid", "frozen_cracked_demonsquid", "frozen_Welko", "frozen_Brute", "frozen_Pillar",
      "castle_powertile_active", "castle_powertile_edge_fading", "candy_jump_active_",
      "candy_rotisserie_edgetile_fading_", "candy_floe", "hud_skillicon_Abomination_dark",
      "hud_skillicon_Jump_press", "hud_cancel", "hud_cancel_small", "overlay_arrow_ice_downleft",
      "overlay_arrow_ice_upright", "hud_overlay_gale", "hud_overlay_rotisserie_l", "hud_okbutton_depressed",
      "hud_defaultbutton", "hudfront_pc_silver", "portrait_quillsh", "portrait_kaytin", "portrait_rival_name",
      "scorenumbers_0", "scorenumbers_9", "scorenumbers_slash", "float_0", "float_5", "Teleport", "attack",
      "damage", "splash", "sleepyZs", "stunneda", "Icedust", "abomination", "confetti_b_", "Slime_flat",
      "troggleCharge", "exclamation", "floating_heart", "effect_snowball", "Firespawn", "CurrentExit"};
  for (const auto& n : names) EXPECT_TRUE(ArtLibrary::Has(n)) << n;

  // Each kind's idle animation at the speed its kind runs it.
  const std::vector<std::pair<std::string, int>> idles{
      {"kissyrat", 10}, {"rat", 10}, {"brute", 8}, {"foxy", 6}, {"Slime_not_flat", 10}, {"trickster", 8},
      {"troggle", 8}, {"cursekid", 8}, {"lordvargas", 6}, {"bat", 6}, {"lich", 8}, {"squid", 6},
      {"cindersquid", 6}, {"watersquid", 8}, {"castle_pillar", 7}, {"welko", 7}};
  for (const auto& [strip, ticks] : idles) {
    EXPECT_GE(ArtLibrary::StripFrameCount(strip), 2) << strip;
    EXPECT_EQ(ArtLibrary::StripTicksPerFrame(strip), ticks) << strip;
  }
  // The multiplier labels sit at indices 0, 4, 6 and 8 of the sheet.
  EXPECT_GE(ArtLibrary::StripFrameCount("pip_number"), 9);
  EXPECT_EQ(ArtLibrary::StripFrameCount("scorenumbers"), 11);
}

TEST_F(ArtTest, HexShapeIsClearAtItsCornersAndSolidInside) {
  const Image hex = ArtLibrary::Paint("512hex");
  ASSERT_EQ(hex.width, 128);
  ASSERT_EQ(hex.height, 146);
  const int w = hex.width, h = hex.height;
  for (auto [x, y] : std::vector<std::pair<int, int>>{{0, 0}, {w - 1, 0}, {0, h - 1}, {w - 1, h - 1}, {4, 8}})
    EXPECT_EQ(hex.Pixel(x, y)[3], 0) << x << "," << y;
  const uint8_t* mid = hex.Pixel(w / 2, h / 2);
  EXPECT_EQ(mid[3], 255);
  EXPECT_EQ(mid[0], 255);
  // The pointy tips and the flat sides reach the edges of the canvas, so hexes tile.
  EXPECT_GT(hex.Pixel(w / 2, 1)[3], 0);
  EXPECT_GT(hex.Pixel(1, h / 2)[3], 0);
  EXPECT_GT(hex.Pixel(w - 2, h / 2)[3], 0);
}

TEST_F(ArtTest, ColoursComeOutStraightNotPremultiplied) {
  // The fog tints "512hex" black at 30 %: a half-covered edge pixel must stay white, not grey.
  const Image hex = ArtLibrary::Paint("512hex");
  bool sawPartial = false;
  for (int y = 0; y < hex.height; ++y) {
    const uint8_t* px = hex.Pixel(hex.width / 4, y);
    if (px[3] > 0 && px[3] < 255) {
      sawPartial = true;
      EXPECT_GE(px[0], 250) << y;
    }
  }
  EXPECT_TRUE(sawPartial);
}

TEST_F(ArtTest, LazyRegistrationRegistersOnFirstRequest) {
  ArtLibrary::InstallLazy();
  EXPECT_TRUE(Sprites::SpriteNames().empty());
  ASSERT_TRUE(Sprites::HasStrip("rat"));
  EXPECT_EQ(int(Sprites::GetStrip("rat").size()), ArtLibrary::StripFrameCount("rat"));
  // Asking for one frame registers the strip it belongs to.
  EXPECT_NE(Sprites::Find("brute_1"), nullptr);
  EXPECT_TRUE(Sprites::HasStrip("brute"));
  // Inline digits are found under the rich text's naming.
  EXPECT_NE(Sprites::Find("scorenumbers_slash"), nullptr);
  EXPECT_EQ(Sprites::Find("no_such_art"), nullptr);
}

// A run that never draws paints nothing: a picture has its catalogue size at once and its pixels
// when they are first read, one strip frame at a time, the same pixels as painting it directly.
TEST_F(ArtTest, APictureIsPaintedWhenItsPixelsAreFirstRead) {
  ArtLibrary::InstallLazy();
  const Sprite* walking = Sprites::Find("brute_1");
  const Sprite* standing = Sprites::Find("brute_0");
  ASSERT_TRUE(walking && standing);
  const ArtEntry* entry = ArtLibrary::Entry("brute");
  ASSERT_NE(entry, nullptr);
  EXPECT_EQ(walking->source.w, float(entry->width));
  EXPECT_EQ(walking->source.h, float(entry->height));
  EXPECT_EQ(walking->pivot, entry->pivot);
  EXPECT_EQ(Textures::Width(walking->texture), entry->width);
  EXPECT_FALSE(Textures::Painted(walking->texture));
  EXPECT_FALSE(Textures::Painted(standing->texture));

  const Image* pixels = Textures::Get(walking->texture);
  ASSERT_NE(pixels, nullptr);
  EXPECT_TRUE(Textures::Painted(walking->texture));
  EXPECT_FALSE(Textures::Painted(standing->texture));
  EXPECT_EQ(pixels->width, entry->width);
  EXPECT_EQ(pixels->rgba, ArtLibrary::Paint("brute_1").rgba);
  EXPECT_NE(pixels->rgba, ArtLibrary::Paint("brute_0").rgba);
  // Read again, the same pixels: painted once.
  EXPECT_EQ(Textures::Get(walking->texture), pixels);
}

TEST_F(ArtTest, ActorBodiesAndTheirFrozenSpritesShareCanvasAndPivot) {
  const std::vector<std::pair<std::string, std::string>> pairs{
      {"brute", "frozen_Brute"}, {"rat", "frozen_Rat"}, {"squid", "frozen_demonsquid"},
      {"welko", "frozen_cracked_Welko"}, {"castle_pillar", "frozen_Pillar"}};
  for (const auto& [strip, frozen] : pairs) {
    const ArtEntry* a = ArtLibrary::Entry(strip);
    const ArtEntry* f = ArtLibrary::Entry(frozen);
    ASSERT_TRUE(a && f) << strip;
    EXPECT_EQ(a->width, f->width) << strip;
    EXPECT_EQ(a->height, f->height) << strip;
    EXPECT_EQ(a->pivot, f->pivot) << strip;
    EXPECT_EQ(a->pixelsPerUnit, f->pixelsPerUnit) << strip;
  }
}

// Writes the contact sheet and the board preview beside it; with WELKO_ART_SHEET set it goes there (WELKO_ART_NAMES, a comma
// separated list, narrows it, and WELKO_ART_FRAMES=1 shows every frame of a strip).
TEST_F(ArtTest, ContactSheetIsWritten) {
  const char* env = std::getenv("WELKO_ART_SHEET");
  const std::string path =
      env ? std::string(env) : (std::filesystem::path(::testing::TempDir()) /
                                    ("welko-art-sheet-" + std::to_string(::getpid()) + ".png"))
                                       .string();
  std::vector<std::string> names;
  if (const char* list = std::getenv("WELKO_ART_NAMES")) {
    std::stringstream ss(list);
    for (std::string n; std::getline(ss, n, ',');)
      if (!n.empty()) names.push_back(n);
  }
  const char* frames = std::getenv("WELKO_ART_FRAMES");
  ASSERT_TRUE(ArtContactSheet::Write(path, names, frames && std::string(frames) == "1"));
  EXPECT_GT(std::filesystem::file_size(path), 1000u);
  const std::string board = path.substr(0, path.size() - 4) + "-board.png";
  ASSERT_TRUE(ArtContactSheet::WriteBoardPreview(board));
  EXPECT_GT(std::filesystem::file_size(board), 1000u);
  if (!env) {
    std::filesystem::remove(path);
    std::filesystem::remove(board);
  }
}
