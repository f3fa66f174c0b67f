#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "content/ContentManifest.h"
#include "content/EndScreens.h"
#include "content/GameContent.h"
#include "content/InterfaceTemplates.h"
#include "content/MatchHud.h"
#include "content/art/ArtLibrary.h"
#include "content/audio/SoundLibrary.h"
#include "platform/Templates.h"

namespace {
std::string Join(const std::vector<std::string>& names) {
  std::string out;
  for (const std::string& n : names) out += (out.empty() ? "" : ", ") + n;
  return out;
}

bool Contains(const std::vector<std::string>& names, const std::string& name) {
  return std::find(names.begin(), names.end(), name) != names.end();
}
}  // namespace

// One failure lists every missing name, so a gap is fixed in one pass.
TEST(ManifestTest, EverySpriteHasArt) {
  std::vector<std::string> missing;
  for (const std::string& n : ContentManifest::Sprites())
    if (!ArtLibrary::Has(n) || ArtLibrary::Paint(n).Empty()) missing.push_back(n);
  EXPECT_TRUE(missing.empty()) << Join(missing);
}

// The engine plays a still sprite asked for as a strip as one frame (the placeholder kinds do).
TEST(ManifestTest, EveryStripHasFrames) {
  std::vector<std::string> missing;
  for (const std::string& n : ContentManifest::Strips())
    if (ArtLibrary::StripFrameCount(n) == 0 && !ArtLibrary::Has(n)) missing.push_back(n);
  EXPECT_TRUE(missing.empty()) << Join(missing);
}

TEST(ManifestTest, EverySoundAndPieceOfMusicHasAClip) {
  const std::vector<std::string> effects = SoundLibrary::SoundNames();
  std::vector<std::string> missing;
  for (const std::string& n : ContentManifest::Sounds())
    if (!Contains(effects, n)) missing.push_back(n);
  for (const std::string& n : ContentManifest::Music())
    if (!SoundLibrary::IsMusic(n)) missing.push_back(n);
  EXPECT_TRUE(missing.empty()) << Join(missing);
}

// Rendering every clip is slow; one effect and one piece prove the recipes behind the names play.
TEST(ManifestTest, AManifestSoundAndPieceRenderSamples) {
  EXPECT_FALSE(SoundLibrary::Synthesize(ContentManifest::Sounds().front()).samples.empty());
  EXPECT_FALSE(SoundLibrary::Synthesize(ContentManifest::Music().back()).samples.empty());
}

TEST(ManifestTest, EveryTemplateIsRegistered) {
  // The same registrations the two scenes make while they are built.
  GameContent::RegisterTemplates();
  MatchHud::RegisterTemplates();
  InterfaceTemplates::Register();
  EndScreens::RegisterTemplates();
  std::vector<std::string> missing;
  for (const std::string& n : ContentManifest::TemplateNames())
    if (!Templates::Has(n)) missing.push_back(n);
  EXPECT_TRUE(missing.empty()) << Join(missing);
}

// Names built from parts must come out as the art names them, not as the enumerators spell them.
TEST(ManifestTest, BuiltNamesFollowTheArtsSpelling) {
  const auto sprites = ContentManifest::Sprites();
  const auto strips = ContentManifest::Strips();
  for (const char* n : {"hudfront_pc_silver", "portrait_kaytin", "portrait_quillsh", "frozen_Rat",
                        "frozen_cracked_demonsquid", "overlay_arrow_ice_downleft", "hud_skillicon_Gale_dark",
                        "candy_firebomb", "monstertile_gold"})
    EXPECT_TRUE(Contains(sprites, n)) << n;
  for (const char* n : {"candy_jump_edgetile_fading_", "float_5", "kissyrat", "Slime_not_flat", "confetti_b_"})
    EXPECT_TRUE(Contains(strips, n)) << n;
}
