// The opening tip pane keeps off the island where the window leaves room beside it, and never
// covers the hero's tile; its text is laid out in as many lines as it needs.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "../sim/ScriptFixture.h"
#include "actors/Actor.h"
#include "board/Board.h"
#include "board/Cell.h"
#include "content/MatchHud.h"
#include "core/InputManager.h"
#include "foundation/CameraHelpers.h"
#include "platform/Engine.h"
#include "platform/Camera.h"
#include "platform/Object.h"
#include "sim/SimApi.h"
#include "sim/SimCommandGroups.h"

namespace {

struct Box {
  float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  bool Overlaps(const Box& o) const { return x0 < o.x1 && o.x0 < x1 && y0 < o.y1 && o.y0 < y1; }
  bool Holds(float x, float y) const { return x >= x0 && x <= x1 && y >= y0 && y <= y1; }
};

Box gPane, gIsland;
float gHeroX = 0, gHeroY = 0;
bool gShown = false;

// Viewport fractions (y up) of a box given by two opposite corners on a camera.
Box OnScreen(const Camera& cam, Vec3 a, Vec3 b) {
  Vec3 p = cam.WorldToViewportPoint(a), q = cam.WorldToViewportPoint(b);
  return {std::min(p.x, q.x), std::min(p.y, q.y), std::max(p.x, q.x), std::max(p.y, q.y)};
}

class TipPaneTest : public ScriptFixture {
 protected:
  static void SetUpTestSuite() {
    SimCommandGroups::RegisterAll();
    // Takes down where the pane, the island (to its tiles' edges) and the hero are on screen.
    SimCommands::Register("t_measure", {""}, "test: measure the tip pane", [](SimContext&, const SimArgs&) {
      auto huds = Engine::Get().FindObjectsOfType<MatchHud>();
      MatchHud* hud = huds.empty() ? nullptr : huds.front();
      Board* board = Board::GetPrivateInstance();
      Camera* world = CameraHelpers::mainCamera();
      Camera* ui = CameraHelpers::uiCamera();
      Object* pane = hud ? hud->tipPane.Get() : nullptr;
      Object* back = hud ? hud->tipBack.Get() : nullptr;
      gShown = pane && back && pane->activeInHierarchy();
      if (!gShown || !board || !world || !ui) return;
      Vec3 c = back->transform.position();
      Vec3 half = back->transform.lossyScale() * 8.f;  // the panel is a 16-unit square scaled
      gPane = OnScreen(*ui, c - half, c + half);
      Board::WorldRect island = board->IslandWorldBounds();
      const float w = std::abs(board->GetCellWidth()) / 2, h = w * 1.15f;
      gIsland = OnScreen(*world, {island.min.x - w, island.min.y - h, 0}, {island.max.x + w, island.max.y + h, 0});
      Actor* hero = InputManager::Instance().welkoRef.Get();
      Vec3 at = world->WorldToViewportPoint(board->GridToWorld(hero->cell->point));
      gHeroX = at.x;
      gHeroY = at.y;
    });
  }

};

TEST_F(TipPaneTest, ItKeepsOffTheIslandWhereThereIsRoomAndNeverCoversTheHero) {
  struct Case {
    int w, h;
    bool beside;  // room for it beside the island
  };
  const Case cases[] = {{1280, 720, true}, {1920, 1080, true}, {2560, 1080, true}, {1680, 720, true},
                        {960, 720, false}, {1024, 768, false}};
  for (const Case& c : cases) {
    gShown = false;
    ASSERT_EQ(Run("scene game\nclick popup:OK\nsettle\nwait 6\nwindow " + std::to_string(c.w) + " " +
                  std::to_string(c.h) + "\nframes 2\nt_measure\n"),
              0)
        << err;
    ASSERT_TRUE(gShown) << c.w << "x" << c.h;
    EXPECT_EQ(!gPane.Overlaps(gIsland), c.beside) << c.w << "x" << c.h;
    EXPECT_FALSE(gPane.Holds(gHeroX, gHeroY)) << c.w << "x" << c.h;
    // Inside the window.
    EXPECT_GE(gPane.x0, 0.f);
    EXPECT_LE(gPane.x1, 1.f);
    EXPECT_GE(gPane.y0, 0.f);
    EXPECT_LE(gPane.y1, 1.f);
    // Where it has to lie over the island, it lies over its far top, away from the hero.
    if (!c.beside) {
      EXPECT_GT(gPane.y0, gHeroY + 0.25f) << c.w << "x" << c.h;
    }
  }
}

TEST(TipPaneLines, WrapsAtPlainSpacesOnly) {
  const std::string nb = "\u00A0";
  struct Case {
    std::string text;
    float wrap;
    int lines;
  };
  // 0.6 × 20 = 12 units a letter.
  const Case cases[] = {
      {"", 120, 1},
      {"abcde abcde", 200, 1},
      {"abcde abcde", 100, 2},
      {"abcde" + nb + "abcde", 100, 1},  // one word however long
      {"ab\ncd", 500, 2},
      {"a b c d e f g h i j", 48, 5},
  };
  for (const Case& c : cases) EXPECT_EQ(MatchHud::EstimateLines(c.text, 20, c.wrap), c.lines) << c.text;
}

}  // namespace
