// `fits` fails, naming them, when a shown text runs off the screen or two shown buttons or texts
// overlap, and passes on the same screen laid out as made; what a popup covers is not counted.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "platform/Engine.h"
#include "platform/Object.h"
#include "sim/SimApi.h"
#include "sim/SimCommandGroups.h"
#include "sim/SimProgram.h"

namespace {

class FitsCommandTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    SimCommandGroups::RegisterAll();
    // Moves a named interface object by (DX, DY) interface units.
    SimCommands::Register("t_shift", {"<word:NAME> <num:DX> <num:DY>"}, "test: move an object",
                          [](SimContext& ctx, const SimArgs& a) {
                            Object* o = Engine::Get().FindObject(a.Str(0));
                            if (!o) ctx.Fail("no object " + a.Str(0));
                            o->transform.localPosition.x += float(a.Num(1));
                            o->transform.localPosition.y += float(a.Num(2));
                          });
  }

  int Run(const std::string& script) {
    std::istringstream in(script);
    std::ostringstream o, e;
    int status = SimProgram::Main({"-"}, in, o, e);
    err = e.str() + o.str();
    return status;
  }
  std::string err;
};

TEST_F(FitsCommandTest, ItNamesWhatRunsOffTheScreenOrOverlaps) {
  const std::string menu = "scene mainmenu\nwait 2\n";
  EXPECT_EQ(Run(menu + "fits\nclick MenuStats\nframes 30\nclick StatsReset\nframes 30\nfits\n"), 0) << err;
  struct Case {
    std::string shift, named;
  } cases[] = {
      // One main button onto the next: both buttons and both words.
      {"t_shift MenuStats 0 60", "button MenuPlay / button MenuStats"},
      // Off the left edge.
      {"t_shift MenuPlay -400 0", "text runs past its panel: \"Play\""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Run(menu + c.shift + "\nfits\n"), 1) << c.shift;
    EXPECT_NE(err.find(c.named), std::string::npos) << c.shift << "\n" << err;
  }
}

}  // namespace
