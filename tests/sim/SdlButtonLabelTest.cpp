// The words of a popup's buttons stand on one line: "OK" is painted into its button's picture,
// "Back" and "Next" are labels drawn over a plain button, and a player sees all three side by
// side on the "More Help" pages. Checked on real pictures of the screen at two sizes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <sstream>

#include "platform/Camera.h"
#include "platform/Engine.h"
#include "platform/Image.h"
#include "platform/Object.h"
#include "platform/sdl/SdlScreenshot.h"
#include "sim/SimApi.h"
#include "sim/SimCommandGroups.h"
#include "sim/SimProgram.h"

namespace {

// The lowest row of near-white pixels within a button: where its word stands.
int WordBottom(const Image& img, const Object& button) {
  Camera* ui = Camera::ForLayer(Layers::UI);
  if (!ui) return -1;
  Vec3 v = ui->WorldToViewportPoint(button.transform.position());
  const float unit = float(img.height) / 720.f;
  const int cx = int(v.x * float(img.width)), cy = int((1 - v.y) * float(img.height));
  const int halfW = int(90 * unit), halfH = int(26 * unit);
  int bottom = -1;
  for (int y = std::max(0, cy - halfH); y < std::min(img.height, cy + halfH); ++y)
    for (int x = std::max(0, cx - halfW); x < std::min(img.width, cx + halfW); ++x) {
      const uint8_t* p = img.Pixel(x, y);
      if (p[0] > 235 && p[1] > 235 && p[2] > 235) bottom = y;
    }
  return bottom;
}

TEST(SdlButtonLabelTest, OkStandsOnTheLineOfBackAndNextOnTheHelpPages) {
  SimCommandGroups::RegisterAll();
  static std::ostringstream found;
  found.str("");
  SimCommands::Register("t_word_lines", {"<int> <int>"}, "test: where the help pages' button words stand",
                        [](SimContext& ctx, const SimArgs& a) {
                          Image img;
                          std::string why;
                          if (!SdlScreenshot::CaptureImage(ctx.engine(), img, int(a.Int(0)), int(a.Int(1)), &why))
                            ctx.Fail(why);
                          Object* ok = ctx.engine().FindObject("PopupButton");
                          Object* back = ctx.engine().FindObject("HelpPrevious");
                          Object* next = ctx.engine().FindObject("HelpNext");
                          if (!ok || !back || !next) ctx.Fail("the help pages' buttons are not shown");
                          found << a.Int(1) << ' ' << WordBottom(img, *back) << ' ' << WordBottom(img, *ok) << ' '
                                << WordBottom(img, *next) << '\n';
                        });
  std::istringstream in(
      "scene mainmenu\nwait 2\nclick MenuHelp\nclick HelpMore\nwait 1\n"
      "t_word_lines 1280 720\nt_word_lines 1920 1080\n");
  std::ostringstream out, err;
  ASSERT_EQ(SimProgram::Main({"-"}, in, out, err), 0) << err.str();
  std::istringstream lines(found.str());
  int height = 0, back = 0, ok = 0, next = 0, seen = 0;
  while (lines >> height >> back >> ok >> next) {
    ++seen;
    SCOPED_TRACE("at height " + std::to_string(height));
    ASSERT_GT(back, 0);
    ASSERT_GT(ok, 0);
    // Whole pixels and hinting may part them by one, never more.
    EXPECT_LE(std::abs(ok - back), 1);
    EXPECT_LE(std::abs(ok - next), 1);
  }
  EXPECT_EQ(seen, 2);
}

}  // namespace
