// A spell's target is a tile on which the match holds a clickable mark, and Floe freezes the tiles
// its press laid: the pictures drawn for them neither make a target nor take one away.
#include <gtest/gtest.h>

#include <string>

#include "../sim/ScriptFixture.h"
#include "board/Board.h"
#include "board/Cell.h"
#include "board/CellVisual.h"
#include "core/InputManager.h"
#include "platform/Object.h"
#include "sim/SimApi.h"
#include "sim/SimCommandGroups.h"

namespace {

class SpellTargetTest : public ScriptFixture {
 protected:
  static void SetUpTestSuite() {
    SimCommandGroups::RegisterAll();
    // Takes down every marker picture on the board, leaving the match's marks as they are.
    SimCommands::Register("t_unpaint", {""}, "test: remove the marker pictures", [](SimContext&, const SimArgs&) {
      Board* board = Board::GetPrivateInstance();
      if (!board) return;
      for (auto& [c, v] : board->cellVisuals)
        if (CellVisual* visual = v.Get()) Object::Destroy(visual->object());
      board->cellVisuals.clear();
    });
    // Takes down the pictures of the tiles a held pointer laid for Floe, leaving the tiles.
    SimCommands::Register("t_unpress", {""}, "test: remove Floe's press pictures", [](SimContext&, const SimArgs&) {
      InputManager* in = InputManager::GetPrivateInstance();
      if (!in) return;
      for (auto& [c, v] : in->mouseButtonDownVisuals)
        if (CellVisual* visual = v.Get()) Object::Destroy(visual->object());
      in->mouseButtonDownVisuals.clear();
    });
    // Draws a target's picture on a tile, with no mark of the match's there.
    SimCommands::Register("t_paint", {"<int:X> <int:Y>"}, "test: a marker picture alone",
                          [](SimContext&, const SimArgs& a) {
                            Board* board = Board::GetPrivateInstance();
                            if (!board) return;
                            if (Cell* c = board->GetCell(HexPoint(int32_t(a.Int(0)), int32_t(a.Int(1)))))
                              board->CreateCellVisual(c, Color::White(), "hex_target", true, 1);
                          });
  }

};

// The hero at (9, 8) aims a spell: Firebomb's targets and Floe's arrows are his six neighbours.
std::string Aimed(const char* spell) {
  return std::string("scene game\nclick popup:OK\nclear monsters\narrivals off\ndeal 0 ") + spell +
         "\nterrain 10 8 Floor\nterrain 12 8 Floor\nsettle\nkey Q\nframes 1\nexpect /inputState \"UsingPower\"\n";
}

TEST_F(SpellTargetTest, TheMatchsMarksMakeTheTargetsNotThePictures) {
  struct Case {
    const char* name;
    const char* spell;
    const char* steps;
    const char* stateAfter;
  };
  const Case cases[] = {
      {"a neighbour whose picture is gone", "Firebomb", "t_unpaint\nframes 1\ntap 10 8\n", "Playing"},
      {"a far tile with a picture and no mark", "Firebomb", "t_paint 12 8\nframes 1\ntap 12 8\n", "UsingPower"},
      // Floe freezes the pattern its press laid, whatever is drawn of it.
      {"Floe's pattern whose pictures are gone", "Floe", "press 10 8\nframes 1\nt_unpress\nrelease 10 8\n",
       "Playing"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Run(Aimed(c.spell) + c.steps + "settle\nexpect /inputState \"" + c.stateAfter + "\"\n"), 0)
        << c.name << "\n" << err;
  }
}

}  // namespace
