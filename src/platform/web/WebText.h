#pragma once
// Strings as pictures for the browser's drawing backends, measured and drawn as the desktop
// measures and draws them: the same DejaVu faces, FreeType's normal hinting, HarfBuzz's shaping
// (kerning included), the point size whose line height is nearest the asked size, and a picture
// that spans the glyphs' pixels and at least the line. Each string is drawn once, in white; a
// backend tints it and puts it down at whole pixels, so both backends (WebGL2 and Canvas 2D) draw
// the same text.
#include <cstdint>
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/Image.h"
#include "platform/Math.h"

typedef struct FT_LibraryRec_* FT_Library;
typedef struct FT_FaceRec_* FT_Face;
typedef struct hb_font_t hb_font_t;

class WebText {
 public:
  // Where the page's files put the faces.
  static constexpr const char* REGULAR_FONT = "/fonts/DejaVuSans.ttf";
  static constexpr const char* BOLD_FONT = "/fonts/DejaVuSans-Bold.ttf";

  explicit WebText(std::string regularFont = REGULAR_FONT, std::string boldFont = BOLD_FONT);
  ~WebText();
  WebText(const WebText&) = delete;
  WebText& operator=(const WebText&) = delete;

  // The size of the string's picture, in pixels; {0, line height} for an empty string and zero
  // when no face could be read.
  Vec2 Measure(const std::string& utf8, float pixelSize, bool bold);
  // The string in white, straight RGBA (alpha is the glyphs' coverage), Measure's size; empty for
  // an empty string.
  Image Render(const std::string& utf8, float pixelSize, bool bold);
  bool HasFont();

 private:
  struct Sized {
    FT_Face face = nullptr;
    hb_font_t* hb = nullptr;
    int ascent = 0;  // pixels
    int height = 0;  // pixels: the line
  };
  struct Placed {
    unsigned glyph = 0;
    int x = 0, y = 0;  // pen position, 1/64 pixels
  };
  struct Layout {
    int width = 0, height = 0;
    int xstart = 0, ystart = 0;  // where the pen starts inside the picture
    std::vector<Placed> glyphs;
  };

  bool Open();
  Sized* Font(int points, bool bold);
  int PointsFor(float pixelSize, bool bold);
  bool Lay(Sized& font, const std::string& utf8, Layout& out);
  void Forget(std::map<int, Sized>& sizes);

  std::string paths_[2];
  bool opened_ = false;
  bool ok_ = false;
  FT_Library library_ = nullptr;
  std::vector<uint8_t> bytes_[2];
  std::map<int, Sized> sizes_[2];
  float heightPerPoint_[2] = {0, 0};
  // A layout measures every word of every label each frame.
  std::unordered_map<std::string, Vec2> measured_;
};
