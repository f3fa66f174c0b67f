// A spell's target is a tile on which the match holds a clickable mark: the pictures drawn for
// the marks neither make a target nor take one away.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "board/Board.h"
#include "board/Cell.h"
#include "board/CellVisual.h"
#include "platform/Object.h"
#include "sim/SimApi.h"
#include "sim/SimCommandGroups.h"
#include "sim/SimProgram.h"

namespace {

class SpellTargetTest : public ::testing::Test {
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
    // Draws a target's picture on a tile, with no mark of the match's there.
    SimCommands::Register("t_paint", {"<int:X> <int:Y>"}, "test: a marker picture alone",
                          [](SimContext&, const SimArgs& a) {
                            Board* board = Board::GetPrivateInstance();
                            if (!board) return;
                            if (Cell* c = board->GetCell(HexPoint(int32_t(a.Int(0)), int32_t(a.Int(1)))))
                              board->CreateCellVisual(c, Color::White(), "hex_target", true, 1);
                          });
  }

  int Run(const std::string& script) {
    std::istringstream in(script);
    std::ostringstream o, e;
    int status = SimProgram::Main({"-"}, in, o, e);
    err = e.str();
    return status;
  }
  std::string err;
};

// The hero at (9, 8) aims Firebomb: its targets are his six neighbours.
const char* AIMED =
    "scene game\nclick popup:OK\nclear monsters\narrivals off\ndeal 0 Firebomb\n"
    "terrain 10 8 Floor\nterrain 12 8 Floor\nsettle\nkey Q\nframes 1\nexpect /inputState \"UsingPower\"\n";

TEST_F(SpellTargetTest, TheMatchsMarksMakeTheTargetsNotThePictures) {
  struct Case {
    const char* name;
    const char* steps;
    const char* stateAfter;
  };
  const Case cases[] = {
      {"a neighbour whose picture is gone", "t_unpaint\nframes 1\ntap 10 8\n", "Playing"},
      {"a far tile with a picture and no mark", "t_paint 12 8\nframes 1\ntap 12 8\n", "UsingPower"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Run(std::string(AIMED) + c.steps + "settle\nexpect /inputState \"" + c.stateAfter + "\"\n"), 0)
        << c.name << "\n" << err;
  }
}

}  // namespace
