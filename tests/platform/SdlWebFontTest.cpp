// The browser's text measures as the desktop's: the same box for every string, so that layouts
// (wrapping, buttons sized to their labels) come out the same in both.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/sdl/SdlTextCache.h"
#include "platform/web/WebFont.h"

TEST(WebFont, MeasuresEveryStringAsTheDesktopDoes) {
  SdlTextCache desktop(nullptr);
  WebFont web(SdlTextCache::REGULAR_FONT, SdlTextCache::BOLD_FONT);
  ASSERT_TRUE(web.ok());
  // Menu labels, kerning pairs, punctuation, digits, letters beyond ASCII, a lone space, and a
  // glyph the font lacks.
  const std::vector<std::string> strings = {
      "Play", "Welcome, Prince Welko!", "AVATAR WAVE Type Yes. To", "Bump them into the water, the vortices and the fire,",
      "keep your combo up and beat your rival\xE2\x80\x99s score", "(27)", "0123456789 +1,250 x3", "Caf\xC3\xA9 \xC3\x85ngstr\xC3\xB6m",
      " ", "fi fl ffi", "j,y;g", "\xE2\x98\x83 \xF0\x9F\x90\x8D"};
  const std::vector<float> sizes = {11, 14, 16.5f, 20, 24, 28, 36, 48, 72};
  for (bool bold : {false, true})
    for (float size : sizes)
      for (const std::string& s : strings) {
        const Vec2 want = desktop.Measure(s, size, bold);
        const WebFont::Line got = web.Layout(s, size, bold);
        EXPECT_EQ(got.width, int(want.x)) << '"' << s << "\" at " << size << (bold ? " bold" : "");
        EXPECT_EQ(got.height, int(want.y)) << '"' << s << "\" at " << size << (bold ? " bold" : "");
      }
}
