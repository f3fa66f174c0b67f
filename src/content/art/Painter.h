#pragma once
// A small canvas for procedural art: a cairo image surface with the drawing helpers our style
// uses (soft outlines, hexes, gradients, drop shadows, outlined text), turned into an engine Image.
#include <cairo.h>

#include <string>

#include "platform/Image.h"
#include "platform/Math.h"

class Painter {
 public:
  Painter(int width, int height);
  ~Painter();
  Painter(const Painter&) = delete;
  Painter& operator=(const Painter&) = delete;

  // The art's lettering is DejaVu Sans Bold, found by name; where cairo cannot find fonts by name
  // (the browser build has no font configuration) the face is handed over here first.
  static void UseBoldFace(cairo_font_face_t* face);

  cairo_t* Cr() const { return mCr; }
  int Width() const { return mWidth; }
  int Height() const { return mHeight; }

  // Straight (not premultiplied) RGBA, top row first.
  Image ToImage() const;
  // Copies an image onto the canvas at (x, y), scaled by `scale`.
  void DrawImage(const Image& image, double x, double y, double scale = 1);
  bool WritePng(const std::string& path) const;

  // --- paths (they only build the path) ---
  void HexPath(double cx, double cy, double w, double h);
  void EllipsePath(double cx, double cy, double rx, double ry);
  void RoundRectPath(double x, double y, double w, double h, double r);
  void StarPath(double cx, double cy, double outer, double inner, int points, double rotation = 0);
  void HeartPath(double cx, double cy, double size);

  // --- painting ---
  void SetColor(Color c);
  // Fills the current path and strokes it with the shared soft outline, keeping nothing.
  void FillOutlined(Color fill, double outlineWidth = 2.5, Color outline = kNoColor);
  void Fill(Color fill);
  void Stroke(Color c, double width);
  // Vertical gradient fill of the current path between y0 (top colour) and y1 (bottom colour).
  void FillVertical(Color top, Color bottom, double y0, double y1);
  // Radial fill centred at (cx, cy) from `inner` to `outer` at radius r.
  void FillRadial(double cx, double cy, double r, Color inner, Color outer);
  // A soft elliptical shadow, darkest in the middle.
  void SoftShadow(double cx, double cy, double rx, double ry, float strength = 1);
  // A soft round glow.
  void Glow(double cx, double cy, double r, Color c);

  // Text in DejaVu Sans Bold, centred on (cx, cy), filled and outlined.
  void Text(const std::string& text, double cx, double cy, double size, Color fill, Color outline,
            double outlineWidth);
  // Text set as the interface's labels are: its line, the font's ascent and descent, is
  // lineHeight tall and centred on cy, and its advance is centred on cx. A word painted so
  // shares its baseline and size with a label of that line height beside it.
  void LabelText(const std::string& text, double cx, double cy, double lineHeight, Color fill);
  // Builds the outline of a text centred on (cx, cy) as the current path.
  void TextPath(const std::string& text, double cx, double cy, double size);
  // Width of a text at a size, in pixels.
  double TextWidth(const std::string& text, double size);

  // Stroke with an outer soft halo then the main line: the style's outline.
  void SoftStroke(Color c, double width);

  static constexpr Color kNoColor{0, 0, 0, -1};

 private:
  cairo_surface_t* mSurface = nullptr;
  cairo_t* mCr = nullptr;
  int mWidth = 0;
  int mHeight = 0;
};
