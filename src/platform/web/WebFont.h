#pragma once
// The desktop's font in the browser: DejaVu Sans and DejaVu Sans Bold, shipped with the page,
// read with FreeType and laid out the way the desktop's text library lays them out (the same
// point size for a line height, the same hinted advances, kerning and glyph boxes), so that every
// string measures the same in both and layouts match. Drawn through cairo at the laid-out glyph
// positions. Free of browser code: it builds and is checked against the desktop's text anywhere.
#include <cairo.h>

#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

class WebFont {
 public:
  // Where the page's data puts the two faces.
  static constexpr const char* REGULAR_FILE = "/fonts/DejaVuSans.ttf";
  static constexpr const char* BOLD_FILE = "/fonts/DejaVuSans-Bold.ttf";

  // A face that does not open is left out (bold falls back to regular); ok() tells whether any did.
  WebFont(const std::string& regularFile, const std::string& boldFile);
  ~WebFont();
  WebFont(const WebFont&) = delete;
  WebFont& operator=(const WebFont&) = delete;
  bool ok() const;

  struct Line {
    // The box the string fills, in whole pixels, as the desktop measures it.
    int width = 0;
    int height = 0;
    // The point size chosen for the line height asked for, and the baseline from the box's top.
    int points = 0;
    double baseline = 0;
    // Glyph origins from the box's top left.
    std::vector<cairo_glyph_t> glyphs;
  };
  // The string's line for a line height of pixelSize; an empty line without a font.
  Line Layout(const std::string& utf8, float pixelSize, bool bold);
  // The cairo face to draw a Line with (at cairo font size Line::points); nullptr without a font.
  cairo_font_face_t* Face(bool bold);
  // Draws the line with its box's top left at (left, top), in the context's source colour.
  void Draw(cairo_t* cr, const Line& line, bool bold, double left, double top);

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};
