// The rank panel shown in the match after its end screens, as the window draws it at 1280×720:
// it leaves the HUD's top corners (the league frame, the score and the combo meter) in view,
// and the words of its Play and Main Menu buttons stand at one height.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <sstream>
#include <string>

#include "platform/Camera.h"
#include "platform/Engine.h"
#include "platform/Image.h"
#include "platform/Object.h"
#include "platform/SpriteRenderer.h"
#include "platform/Sprites.h"
#include "platform/sdl/SdlScreenshot.h"
#include "sim/SimApi.h"
#include "sim/SimCommandGroups.h"
#include "sim/SimProgram.h"

namespace {
// Where a sprite lands on the screen: pixels, origin top left.
Rect ScreenRect(const SpriteRenderer& r, const Camera& cam, int screenH) {
  const Sprite* sp = r.sprite;
  if (!sp) return {};
  const float ppu = cam.PixelsPerUnit();
  const Vec3 scale = r.transform().lossyScale();
  const float w = sp->WidthUnits() * std::fabs(scale.x) * ppu, h = sp->HeightUnits() * std::fabs(scale.y) * ppu;
  const Vec3 s = cam.WorldToScreenPoint(r.transform().position());
  return Rect{s.x - sp->pivot.x * w, float(screenH) - s.y - (1 - sp->pivot.y) * h, w, h};
}

bool Overlap(const Rect& a, const Rect& b) {
  return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

// The first row from the top, within a button's face, that holds a white pixel of its word.
int TopOfWord(const Image& shot, const Rect& face) {
  for (int y = int(face.y); y < int(face.y + face.h); ++y)
    for (int x = int(face.x); x < int(face.x + face.w); ++x) {
      if (x < 0 || y < 0 || x >= shot.width || y >= shot.height) continue;
      const uint8_t* p = shot.Pixel(x, y);
      if (p[0] >= 240 && p[1] >= 240 && p[2] >= 240) return y;
    }
  return -1;
}

TEST(RankPanel, ClearsTheHudCornersAndItsButtonWordsStandLevel) {
  SimCommandGroups::RegisterAll();
  std::map<std::string, Rect> rects;
  std::map<std::string, int> wordTops;
  bool captured = false;
  SimCommands::Register("t_rankpanel", {""}, "look at the rank panel", [&](SimContext& ctx, const SimArgs&) {
    Engine& engine = ctx.engine();
    Camera* cam = Camera::ForLayer(Layers::UI);
    Image shot;
    if (!cam || !SdlScreenshot::CaptureImage(engine, shot, 1280, 720)) return;
    captured = true;
    auto backOf = [&](const char* name) -> Rect {
      Object* o = engine.FindObject(name);
      Object* back = o ? o->FindChild("Back") : nullptr;
      SpriteRenderer* r = back ? back->GetComponent<SpriteRenderer>() : o ? o->GetComponent<SpriteRenderer>() : nullptr;
      return r ? ScreenRect(*r, *cam, 720) : Rect{};
    };
    for (const char* name : {"RankScreen", "Combo", "Score", "HudFrame"}) rects[name] = backOf(name);
    for (const char* name : {"RankPlayAgain", "RankMainMenu"}) {
      Object* button = engine.FindObject(name);
      SpriteRenderer* face = button ? button->GetComponentInChildren<SpriteRenderer>() : nullptr;
      wordTops[name] = face ? TopOfWord(shot, ScreenRect(*face, *cam, 720)) : -1;
    }
  });
  std::istringstream script(
      "store int currentRank 3\n"
      "scene game\n"
      "settle\n"
      "click options\n"
      "click OptionsResign\n"
      "click OptionsConfirmOK\n"
      "wait 6\n"
      "click DefeatOK\n"
      "wait 4\n"
      "t_rankpanel\n");
  std::ostringstream out, err;
  ASSERT_EQ(SimProgram::Main({"-"}, script, out, err), 0) << err.str();
  SdlScreenshot::Release();
  ASSERT_TRUE(captured);
  const Rect panel = rects["RankScreen"];
  ASSERT_GT(panel.w, 100.f);
  for (const char* corner : {"Combo", "Score", "HudFrame"}) {
    ASSERT_GT(rects[corner].w, 10.f) << corner;
    EXPECT_FALSE(Overlap(panel, rects[corner])) << corner << " is under the rank panel";
  }
  ASSERT_GE(wordTops["RankPlayAgain"], 0);
  ASSERT_GE(wordTops["RankMainMenu"], 0);
  EXPECT_EQ(wordTops["RankPlayAgain"], wordTops["RankMainMenu"]);
}
}  // namespace
