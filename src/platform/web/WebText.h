#pragma once
// Strings as pictures for the browser's drawing backends: each string is drawn once, in white,
// into an image whose size is what the layout measures; a backend tints it and puts it down at
// whole pixels, so both backends (WebGL2 and Canvas 2D) draw the same text.
#include <cairo.h>

#include <string>
#include <unordered_map>

#include "platform/Image.h"
#include "platform/Math.h"

class WebText {
 public:
  WebText() = default;
  ~WebText();
  WebText(const WebText&) = delete;
  WebText& operator=(const WebText&) = delete;

  // The size of the string's image, in pixels.
  Vec2 Measure(const std::string& utf8, float pixelSize, bool bold);
  // The string in white, straight RGBA (alpha is the glyphs' coverage); empty for an empty string.
  Image Render(const std::string& utf8, float pixelSize, bool bold);

 private:
  cairo_t* Scratch();
  static void SetFont(cairo_t* cr, float pixelSize, bool bold);

  cairo_surface_t* scratch_ = nullptr;
  cairo_t* scratchCr_ = nullptr;
  // A layout measures every word of every label each frame.
  std::unordered_map<std::string, Vec2> measured_;
};
