// Rotisserie shows, before the click, where each monster round the hero will be pushed: the
// sense follows the side of the tile under the pointer, and the arrows point where the cast then
// moves the monsters.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "../sim/ScriptFixture.h"
#include "board/Cell.h"
#include "board/CellVisual.h"
#include "core/InputManager.h"
#include "platform/Object.h"
#include "platform/SpriteRenderer.h"
#include "platform/Transform.h"
#include "sim/SimApi.h"
#include "sim/SimCommandGroups.h"

namespace {

class RotisseriePreviewTest : public ScriptFixture {
 protected:
  static void SetUpTestSuite() {
    SimCommandGroups::RegisterAll();
    // Prints the turn arrows shown now: "x,y:sprite" for each, in the order they were made.
    SimCommands::Register("t_arrows", {""}, "test: the turn arrows shown", [](SimContext& ctx, const SimArgs&) {
      std::string line = "arrows";
      if (InputManager* in = InputManager::GetPrivateInstance())
        for (auto& r : in->turnPreviewVisuals)
          if (auto* v = dynamic_cast<CellVisual*>(r.Get())) {
            Transform* parent = v->object()->transform.parent();
            Cell* cell = parent ? parent->object()->GetComponent<Cell>() : nullptr;
            SpriteRenderer* s = v->sprite.Get();
            line += " " + (cell ? std::to_string(cell->point.x) + "," + std::to_string(cell->point.y) : "?") + ":" +
                    (s ? s->SpriteName() : "?");
          }
      ctx.Print(line);
    });
  }

};

// The hero at (9, 8) with a rat on his right, a brute up-left and a water squid down-left (a
// push never moves a water squid: no arrow for it).
const char* ISLAND =
    "scene game\nclick popup:OK\nclear monsters\narrivals off\ndeal 0 Rotisserie\n"
    "terrain 10 8 Floor\nterrain 10 7 Floor\nterrain 9 7 Floor\nterrain 8 8 Floor\nterrain 8 9 Floor\n"
    "terrain 9 9 Floor\nspawn 10 8 Rat Following\nspawn 8 9 Brute Following\nspawn 9 7 WaterSquid\n"
    "settle\nkey Q\nframes 1\n";

TEST_F(RotisseriePreviewTest, TheTileUnderThePointerSetsTheSenseShownOnTheMonsters) {
  ASSERT_EQ(Run(std::string(ISLAND) +
                "t_arrows\n"
                // Down-right: clockwise. The rat goes down-right, the brute right.
                "press 10 7\nframes 1\nt_arrows\n"
                // Left: anticlockwise. The rat goes up-right, the brute left.
                "drag 8 8\nframes 1\nt_arrows\n"
                // Off the targets: nothing shown, and the release casts nothing.
                "drag 12 12\nframes 1\nt_arrows\nrelease 12 12\nframes 1\nexpect /inputState \"UsingPower\"\n"
                // Cancelled with its key while the pointer still rests on a target: the arrows go
                // with the other markers.
                "press 9 9\nframes 1\nt_arrows\nkey Q\nframes 1\nexpect /inputState \"Playing\"\nt_arrows\n"),
            0)
      << err;
  std::istringstream lines(out);
  std::string line;
  std::vector<std::string> arrows;
  while (std::getline(lines, line))
    if (line.rfind("arrows", 0) == 0) arrows.push_back(line);
  ASSERT_EQ(arrows.size(), 6u) << out;
  EXPECT_EQ(arrows[0], "arrows");
  EXPECT_EQ(arrows[1], "arrows 10,8:overlay_arrow_turn_downleft 8,9:overlay_arrow_turn_right");
  EXPECT_EQ(arrows[2], "arrows 10,8:overlay_arrow_turn_upleft 8,9:overlay_arrow_turn_downleft");
  EXPECT_EQ(arrows[3], "arrows");
  EXPECT_EQ(arrows[4], "arrows 10,8:overlay_arrow_turn_downleft 8,9:overlay_arrow_turn_right");
  EXPECT_EQ(arrows[5], "arrows");
}

TEST_F(RotisseriePreviewTest, TheCastMovesEachMonsterWhereItsArrowPointed) {
  // The arrows of a click on the right: the rat from (10, 8) one step down-left to (10, 7), the
  // brute from (8, 9) one step right to (9, 9).
  for (const char* click : {"10 7", "10 8", "9 9"})
    ASSERT_EQ(Run(std::string(ISLAND) + "tap " + click +
                  "\nsettle\nexpect /actor/22/x 10\nexpect /actor/22/y 7\nexpect /actor/23/x 9\n"
                  "expect /actor/23/y 9\nexpect /actor/24/x 9\nexpect /actor/24/y 7\n"),
              0)
        << click << ": " << err;
  // And on the left: the rat up-left to (9, 9), the brute down-left to (8, 8).
  for (const char* click : {"8 8", "8 9", "9 7"})
    ASSERT_EQ(Run(std::string(ISLAND) + "tap " + click +
                  "\nsettle\nexpect /actor/22/x 9\nexpect /actor/22/y 9\nexpect /actor/23/x 8\n"
                  "expect /actor/23/y 8\n"),
              0)
        << click << ": " << err;
}

}  // namespace
