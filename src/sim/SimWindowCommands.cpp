// welko-sim's view of the match camera's framing: the free area the HUD leaves and the island's
// extent on screen, both as viewport fractions (x0, y0, x1, y1; y up), and whether the island
// lies inside the free area and fills it one way or the other. `window W H` gives the engine a new screen size, as a resized window
// would; `close` presses the window's close button (the game may ask first), and "quit" says
// whether the program was told to end; "nextWindow" is the window the next start opens with.
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "sim/AppCommon.h"
#include "sim/SimApi.h"
#include "sim/SimCommandGroups.h"
#include "board/Board.h"
#include "board/CellVisual.h"
#include "content/art/ArtLibrary.h"
#include "content/art/Painter.h"
#include "interface/ScreenSettings.h"
#include "interface/ScreenToggle.h"
#include "persistence/SaveManager.h"
#include "platform/Display.h"
#include "platform/SpriteRenderer.h"
#include "platform/TextLabel.h"
#include "platform/Camera.h"
#include "platform/Engine.h"
#include "foundation/Helpers.h"
#include "foundation/ColorBlindSafe.h"
#include "foundation/InterfaceScale.h"
#include "foundation/MarkPalette.h"

namespace {
double Round3(float v) { return std::round(double(v) * 1000.0) / 1000.0; }

SimJson Rect(Vec2 a, Vec2 b) {
  SimJson r = SimJson::Array();
  for (float v : {a.x, a.y, b.x, b.y}) r.Push(Round3(v));
  return r;
}

SimJson FramingJson(const SimContext&) {
  Board* board = Board::GetPrivateInstance();
  Camera* cam = Helpers::mainCamera();
  if (!board || !cam) return nullptr;
  Board::WorldRect island = board->IslandWorldBounds();
  if (island.empty) return nullptr;
  Vec3 lo = cam->WorldToViewportPoint({island.min.x, island.min.y, 0});
  Vec3 hi = cam->WorldToViewportPoint({island.max.x, island.max.y, 0});
  Vec2 a{std::min(lo.x, hi.x), std::min(lo.y, hi.y)}, b{std::max(lo.x, hi.x), std::max(lo.y, hi.y)};
  const float eps = 0.002f;
  bool inside = a.x >= board->freeViewportMin.x - eps && a.y >= board->freeViewportMin.y - eps &&
                b.x <= board->freeViewportMax.x + eps && b.y <= board->freeViewportMax.y + eps;
  // As large as the room allows: the island spans the free area one way or the other.
  const float fillW = (b.x - a.x) / std::max(board->freeViewportMax.x - board->freeViewportMin.x, 1e-4f);
  const float fillH = (b.y - a.y) / std::max(board->freeViewportMax.y - board->freeViewportMin.y, 1e-4f);
  SimJson j = SimJson::Object();
  j.Set("free", Rect(board->freeViewportMin, board->freeViewportMax));
  j.Set("island", Rect(a, b));
  j.Set("inside", inside);
  j.Set("fills", std::max(fillW, fillH) >= 0.98f);
  return j;
}

}  // namespace

void SimWindowCommands::Register() {
  SimDump::RegisterKey("framing", FramingJson, SimDump::Scope::Match);
  SimCommands::Register("window", {"<int:W> <int:H>"}, "resize the headless window", [](SimContext& ctx, const SimArgs& a) {
    int w = int(a.Int(0)), h = int(a.Int(1));
    if (w < 320 || h < 200 || w > 16384 || h > 16384) {
      ctx.Fail("window: a size from 320x200 to 16384x16384");
      return;
    }
    ctx.engine().screenWidth = w;
    ctx.engine().screenHeight = h;
    ctx.StepFrame();
  });
  // The program's icon as a PNG (the build makes the installed desktop icon this way).
  SimCommands::Register("icon", {"<word:FILE.png>"}, "write the window icon to a PNG", [](SimContext& ctx, const SimArgs& a) {
    Image art = ArtLibrary::Paint(App::ICON_ART);
    if (art.Empty()) {
      ctx.Fail("icon: no art named '" + std::string(App::ICON_ART) + "'");
      return;
    }
    Painter painter(art.width, art.height);
    painter.DrawImage(art, 0, 0);
    if (!painter.WritePng(a.Str(0))) ctx.Fail("icon: could not write '" + a.Str(0) + "'");
  });
  SimCommands::Register("close", {""}, "ask to close the window, as its close button does", [](SimContext& ctx, const SimArgs&) {
    Engine& e = ctx.engine();
    if (e.AskToClose()) e.RequestQuit();
    ctx.StepFrame();
  });
  // Full screen as the window is now, and as the settings' checkbox shows it (null off the
  // settings screen).
  SimDump::RegisterKey("fullscreen", [](const SimContext& c) {
    SimJson j = SimJson::Object();
    j.Set("now", Display::Get().IsFullscreen());
    ScreenToggle* box = nullptr;
    TextLabel* label = nullptr;
    for (ScreenSettings* s : c.engine().FindObjectsOfType<ScreenSettings>())
      if (s->object()->activeInHierarchy()) {
        box = s->fullscreenToggle.Get();
        label = s->resolutionLabel.Get();
      }
    j.Set("checkbox", box ? SimJson(box->isOn()) : SimJson());
    j.Set("resolution", label ? SimJson(label->text) : SimJson());
    return j;
  });
  // The settings screen's volume row: the stored volumes and what the controls say.
  SimDump::RegisterKey("volumes", [](const SimContext& c) -> SimJson {
    for (ScreenSettings* s : c.engine().FindObjectsOfType<ScreenSettings>()) {
      if (!s->object()->activeInHierarchy()) continue;
      SimJson j = SimJson::Object();
      j.Set("sound", SaveManager::GetInt("soundVolume", -1));
      j.Set("music", SaveManager::GetInt("musicVolume", -1));
      auto text = [](const Ref<TextLabel>& l) { return l ? SimJson(l->text) : SimJson(); };
      j.Set("soundShown", text(s->soundValueLabel));
      j.Set("musicShown", text(s->musicValueLabel));
      j.Set("muteSound", text(s->muteSoundLabel));
      j.Set("muteMusic", text(s->muteMusicLabel));
      return j;
    }
    return nullptr;
  });
  // The interface scale chosen and the one drawn on this screen's shape (percent), and which
  // choice the settings screen marks (null elsewhere); left out at the default scale off the
  // settings screen, so that the dumps of a game at 100 % stay as they were.
  SimDump::RegisterKey("interfaceScale", [](const SimContext& c) -> SimJson {
    SimJson marked;
    bool onSettings = false;
    for (ScreenSettings* s : c.engine().FindObjectsOfType<ScreenSettings>())
      if (s->object()->activeInHierarchy()) {
        onSettings = true;
        for (const ScreenSettings::ScaleChoice& choice : s->scaleChoices)
          if (choice.mark && choice.mark->activeSelf()) marked = choice.percent;
      }
    if (!onSettings && InterfaceScale::Percent() == InterfaceScale::DEFAULT_PERCENT) return nullptr;
    SimJson j = SimJson::Object();
    j.Set("chosen", InterfaceScale::Percent());
    j.Set("drawn", int(std::lround(InterfaceScale::Factor() * 100)));
    j.Set("marked", marked);
    return j;
  }, SimDump::Scope::WhenSet);
  // The colours of the board's marks: whether the colour-blind-safe set is chosen, the settings'
  // checkbox while that screen shows, the score tiles' top colours (worthless stone left out)
  // from one to five points' worth, and each distinct look of the spell targets shown now. Left
  // out while the standard set is chosen off the settings screen, so other dumps stay as they were.
  SimDump::RegisterKey("marks", [](const SimContext& c) -> SimJson {
    SimJson checkbox;
    for (ScreenSettings* s : c.engine().FindObjectsOfType<ScreenSettings>())
      if (s->object()->activeInHierarchy())
        if (ScreenToggle* t = s->colorBlindSafeToggle.Get()) checkbox = t->isOn();
    if (checkbox.IsNull() && !ColorBlindSafe::On()) return nullptr;
    auto hex = [](Color col, bool alpha) {
      auto byte = [](float v) { return int(std::lround(std::clamp(v, 0.f, 1.f) * 255)); };
      char text[16];
      if (alpha)
        std::snprintf(text, sizeof text, "#%02X%02X%02X%02X", byte(col.r), byte(col.g), byte(col.b), byte(col.a));
      else
        std::snprintf(text, sizeof text, "#%02X%02X%02X", byte(col.r), byte(col.g), byte(col.b));
      return std::string(text);
    };
    const MarkPalette& p = MarkPalette::Current();
    SimJson j = SimJson::Object();
    j.Set("colorBlindSafe", ColorBlindSafe::On());
    j.Set("checkbox", checkbox);
    SimJson tiles = SimJson::Array();
    for (Color col : {p.scoreLow, p.scoreMid, p.scoreHigh, p.scoreTop}) tiles.Push(hex(col, false));
    j.Set("scoreTiles", tiles);
    SimJson targets = SimJson::Array();
    std::vector<std::string> seen;
    if (Board* board = Board::GetPrivateInstance())
      for (const auto& [cell, visual] : board->cellVisuals)
        if (CellVisual* v = visual.Get())
          if (SpriteRenderer* sprite = v->sprite.Get()) {
            const std::string look = sprite->SpriteName() + " " + hex(sprite->color, true);
            if (std::find(seen.begin(), seen.end(), look) != seen.end()) continue;
            seen.push_back(look);
            targets.Push(look);
          }
    j.Set("targets", targets);
    return j;
  }, SimDump::Scope::WhenSet);
  SimDump::RegisterKey("quit", [](const SimContext& c) { return SimJson(c.engine().QuitRequested()); });
  SimDump::RegisterKey("nextWindow", [](const SimContext&) {
    App::WindowPlan plan = App::PlanWindow(std::nullopt);
    SimJson j = SimJson::Object();
    j.Set("width", plan.width);
    j.Set("height", plan.height);
    j.Set("fullscreen", plan.fullscreen);
    return j;
  });
}
