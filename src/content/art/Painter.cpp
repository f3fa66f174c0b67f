/*
 * Wraps a cairo ARGB surface and its drawing context: path helpers add shapes to the context's
 * current path, painting helpers colour it, and ToImage or WritePng hands over the result. Call
 * order matters because the path and source colour are shared state. The gradient fills keep the
 * path so that an outline can follow, while Fill, Stroke, SoftStroke and FillOutlined use it up.
 * Text goes through one font selection step, whose optional face is shared by all painters in the
 * process.
 */
#include "content/art/Painter.h"

#include <dlfcn.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "content/art/ArtPalette.h"

// Sizes below 1 are raised to 1, so the surface has at least one pixel. The round joins and caps
// set here stay in force for later strokes unless a caller changes them.
Painter::Painter(int width, int height) : mWidth(std::max(1, width)), mHeight(std::max(1, height)) {
  mSurface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, mWidth, mHeight);
  mCr = cairo_create(mSurface);
  cairo_set_line_join(mCr, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_cap(mCr, CAIRO_LINE_CAP_ROUND);
}

Painter::~Painter() {
  cairo_destroy(mCr);
  cairo_surface_destroy(mSurface);
}

// Rows are reached through cairo's stride, which may be larger than width * 4, and each pixel is
// read as a native 32-bit word with alpha in the top byte. The flush makes pending drawing visible
// in memory first.
Image Painter::ToImage() const {
  cairo_surface_flush(mSurface);
  Image img(mWidth, mHeight);
  const unsigned char* data = cairo_image_surface_get_data(mSurface);
  const int stride = cairo_image_surface_get_stride(mSurface);
  for (int y = 0; y < mHeight; ++y) {
    const uint32_t* row = reinterpret_cast<const uint32_t*>(data + size_t(y) * stride);
    uint8_t* out = img.Pixel(0, y);
    for (int x = 0; x < mWidth; ++x, out += 4) {
      const uint32_t p = row[x];
      const uint32_t a = p >> 24;
      // Fully transparent pixels carry no colour to recover, and dividing by their alpha would be
      // a division by zero.
      if (a == 0) {
        out[0] = out[1] = out[2] = out[3] = 0;
        continue;
      }
      // cairo stores premultiplied colour; the engine wants it straight.
      const uint32_t r = (p >> 16) & 0xFF, g = (p >> 8) & 0xFF, b = p & 0xFF;
      // Adding a / 2 rounds to the nearest value: with alpha 128, a stored 64 becomes (16320 + 64)
      // / 128 = 128. The cap keeps the result within a byte.
      out[0] = uint8_t(std::min<uint32_t>(255, (r * 255 + a / 2) / a));
      out[1] = uint8_t(std::min<uint32_t>(255, (g * 255 + a / 2) / a));
      out[2] = uint8_t(std::min<uint32_t>(255, (b * 255 + a / 2) / a));
      out[3] = uint8_t(a);
    }
  }
  return img;
}

// Does the reverse of ToImage: straight RGBA is premultiplied into a temporary cairo surface,
// which is then painted over the canvas. A channel of 200 at alpha 128 becomes (25600 + 127) / 255
// = 100. An empty image draws nothing.
void Painter::DrawImage(const Image& image, double x, double y, double scale) {
  if (image.Empty()) return;
  cairo_surface_t* src = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, image.width, image.height);
  cairo_surface_flush(src);
  unsigned char* data = cairo_image_surface_get_data(src);
  const int stride = cairo_image_surface_get_stride(src);
  for (int yy = 0; yy < image.height; ++yy) {
    uint32_t* row = reinterpret_cast<uint32_t*>(data + size_t(yy) * stride);
    const uint8_t* in = image.Pixel(0, yy);
    for (int xx = 0; xx < image.width; ++xx, in += 4) {
      const uint32_t a = in[3];
      const uint32_t r = (in[0] * a + 127) / 255, g = (in[1] * a + 127) / 255, b = (in[2] * a + 127) / 255;
      row[xx] = (a << 24) | (r << 16) | (g << 8) | b;
    }
  }
  // The pixels were written behind cairo's back, so it has to be told before the surface serves as
  // a source.
  cairo_surface_mark_dirty(src);
  cairo_save(mCr);
  cairo_translate(mCr, x, y);
  cairo_scale(mCr, scale, scale);
  cairo_set_source_surface(mCr, src, 0, 0);
  cairo_paint(mCr);
  cairo_restore(mCr);
  cairo_surface_destroy(src);
}

bool Painter::WritePng(const std::string& path) const {
#if CAIRO_HAS_PNG_FUNCTIONS
  cairo_surface_flush(mSurface);
  return cairo_surface_write_to_png(mSurface, path.c_str()) == CAIRO_STATUS_SUCCESS;
#else
  // A cairo built without PNG (the WebAssembly build) writes no pictures.
  (void)path;
  return false;
#endif
}

void Painter::HexPath(double cx, double cy, double w, double h) {
  // Pointy top: the side vertices sit a quarter of the height from the top and the bottom.
  cairo_new_sub_path(mCr);
  cairo_move_to(mCr, cx, cy - h / 2);
  cairo_line_to(mCr, cx + w / 2, cy - h / 4);
  cairo_line_to(mCr, cx + w / 2, cy + h / 4);
  cairo_line_to(mCr, cx, cy + h / 2);
  cairo_line_to(mCr, cx - w / 2, cy + h / 4);
  cairo_line_to(mCr, cx - w / 2, cy - h / 4);
  cairo_close_path(mCr);
}

// Scales a unit circle into the ellipse. The transform is undone before anyone strokes the path,
// so the outline keeps an even width. A zero radius would give a matrix that cannot be inverted
// and put the context into an error state, hence the early return.
void Painter::EllipsePath(double cx, double cy, double rx, double ry) {
  if (rx <= 0 || ry <= 0) return;
  cairo_save(mCr);
  cairo_translate(mCr, cx, cy);
  cairo_scale(mCr, rx, ry);
  cairo_new_sub_path(mCr);
  cairo_arc(mCr, 0, 0, 1, 0, 2 * M_PI);
  cairo_close_path(mCr);
  cairo_restore(mCr);
}

void Painter::RoundRectPath(double x, double y, double w, double h, double r) {
  // Corners can't exceed half of either side, or the arcs would overlap: a 20 by 10 box asked for
  // radius 8 gets 5.
  r = std::min({r, w / 2, h / 2});
  cairo_new_sub_path(mCr);
  cairo_arc(mCr, x + w - r, y + r, r, -M_PI / 2, 0);
  cairo_arc(mCr, x + w - r, y + h - r, r, 0, M_PI / 2);
  cairo_arc(mCr, x + r, y + h - r, r, M_PI / 2, M_PI);
  cairo_arc(mCr, x + r, y + r, r, M_PI, 1.5 * M_PI);
  cairo_close_path(mCr);
}

void Painter::StarPath(double cx, double cy, double outer, double inner, int points, double rotation) {
  cairo_new_sub_path(mCr);
  for (int i = 0; i < points * 2; ++i) {
    // Vertices alternate between the outer and inner radius in steps of pi / points, 36 degrees
    // for five points. The -pi / 2 puts the first tip straight up when rotation is 0.
    const double a = rotation - M_PI / 2 + i * M_PI / points;
    const double r = (i % 2 == 0) ? outer : inner;
    if (i == 0)
      cairo_move_to(mCr, cx + r * std::cos(a), cy + r * std::sin(a));
    else
      cairo_line_to(mCr, cx + r * std::cos(a), cy + r * std::sin(a));
  }
  cairo_close_path(mCr);
}

// Two mirrored curves run from the bottom tip at cy + 0.45 s to the notch at cy - 0.3 s and back.
void Painter::HeartPath(double cx, double cy, double s) {
  cairo_new_sub_path(mCr);
  cairo_move_to(mCr, cx, cy + s * 0.45);
  cairo_curve_to(mCr, cx - s * 0.9, cy - s * 0.1, cx - s * 0.45, cy - s * 0.75, cx, cy - s * 0.3);
  cairo_curve_to(mCr, cx + s * 0.45, cy - s * 0.75, cx + s * 0.9, cy - s * 0.1, cx, cy + s * 0.45);
  cairo_close_path(mCr);
}

void Painter::SetColor(Color c) { cairo_set_source_rgba(mCr, c.r, c.g, c.b, c.a); }

// The halo is 2 units wider than the line, so it shows 1 unit on each side at 30% of the colour's
// alpha. The first stroke keeps the path for the second, which clears it.
void Painter::SoftStroke(Color c, double width) {
  SetColor(ArtPalette::Alpha(c, c.a * 0.3f));
  cairo_set_line_width(mCr, width + 2.0);
  cairo_stroke_preserve(mCr);
  SetColor(c);
  cairo_set_line_width(mCr, width);
  cairo_stroke(mCr);
}

void Painter::FillOutlined(Color fill, double outlineWidth, Color outline) {
  // A negative alpha, as in kNoColor, asks for the shared outline colour; alpha 0 remains a valid,
  // invisible outline.
  if (outline.a < 0) outline = ArtPalette::OUTLINE;
  SetColor(fill);
  cairo_fill_preserve(mCr);
  // Without an outline the preserved path must still be dropped, or it would become part of the
  // next shape.
  if (outlineWidth > 0)
    SoftStroke(outline, outlineWidth);
  else
    cairo_new_path(mCr);
}

void Painter::Fill(Color fill) {
  SetColor(fill);
  cairo_fill(mCr);
}

void Painter::Stroke(Color c, double width) {
  SetColor(c);
  cairo_set_line_width(mCr, width);
  cairo_stroke(mCr);
}

// Leaves the path in place for a following stroke; a caller that wants no outline has to clear it.
// Beyond y0 and y1 the end colours continue.
void Painter::FillVertical(Color top, Color bottom, double y0, double y1) {
  cairo_pattern_t* p = cairo_pattern_create_linear(0, y0, 0, y1);
  cairo_pattern_add_color_stop_rgba(p, 0, top.r, top.g, top.b, top.a);
  cairo_pattern_add_color_stop_rgba(p, 1, bottom.r, bottom.g, bottom.b, bottom.a);
  cairo_set_source(mCr, p);
  cairo_fill_preserve(mCr);
  // The context holds its own reference to the pattern, so ours can be released right after use.
  cairo_pattern_destroy(p);
}

// Keeps the path like FillVertical; parts of the path beyond r take the outer colour.
void Painter::FillRadial(double cx, double cy, double r, Color inner, Color outer) {
  cairo_pattern_t* p = cairo_pattern_create_radial(cx, cy, 0, cx, cy, r);
  cairo_pattern_add_color_stop_rgba(p, 0, inner.r, inner.g, inner.b, inner.a);
  cairo_pattern_add_color_stop_rgba(p, 1, outer.r, outer.g, outer.b, outer.a);
  cairo_set_source(mCr, p);
  cairo_fill_preserve(mCr);
  cairo_pattern_destroy(p);
}

// A circular gradient of radius rx is squashed vertically by ry / rx, so rx 26 and ry 10 give a
// factor of about 0.38. The arc joins any path already begun, so start with an empty one.
void Painter::SoftShadow(double cx, double cy, double rx, double ry, float strength) {
  if (rx <= 0 || ry <= 0) return;
  cairo_save(mCr);
  cairo_translate(mCr, cx, cy);
  cairo_scale(mCr, 1, ry / rx);
  cairo_pattern_t* p = cairo_pattern_create_radial(0, 0, 0, 0, 0, rx);
  const Color s = ArtPalette::SHADOW;
  cairo_pattern_add_color_stop_rgba(p, 0, s.r, s.g, s.b, s.a * strength);
  cairo_pattern_add_color_stop_rgba(p, 0.55, s.r, s.g, s.b, s.a * strength * 0.8);
  cairo_pattern_add_color_stop_rgba(p, 1, s.r, s.g, s.b, 0);
  cairo_set_source(mCr, p);
  cairo_arc(mCr, 0, 0, rx, 0, 2 * M_PI);
  cairo_fill(mCr);
  cairo_pattern_destroy(p);
  cairo_restore(mCr);
}

void Painter::Glow(double cx, double cy, double r, Color c) {
  if (r <= 0) return;
  cairo_pattern_t* p = cairo_pattern_create_radial(cx, cy, 0, cx, cy, r);
  // The rim keeps the same colour and fades only in alpha, which avoids a dark fringe.
  cairo_pattern_add_color_stop_rgba(p, 0, c.r, c.g, c.b, c.a);
  cairo_pattern_add_color_stop_rgba(p, 1, c.r, c.g, c.b, 0);
  cairo_set_source(mCr, p);
  cairo_arc(mCr, cx, cy, r, 0, 2 * M_PI);
  cairo_fill(mCr);
  cairo_pattern_destroy(p);
}

namespace {
// cairo's text goes through fontconfig, which keeps its caches until the process ends; leak
// checkers then report them. Releasing them at exit keeps sanitizer runs clean. fontconfig is
// already loaded as cairo's dependency, so it is looked up rather than linked.
void ReleaseFontCaches() {
  // Cairo drops its cached fonts first, since they hold fontconfig objects that must be gone
  // before fontconfig shuts down.
  cairo_debug_reset_static_data();
  using Fini = void (*)();
  // The lookup yields null when fontconfig isn't loaded, and the call is then skipped.
  if (auto fini = reinterpret_cast<Fini>(dlsym(RTLD_DEFAULT, "FcFini"))) fini();
}
}  // namespace

static cairo_font_face_t*& BoldFace() {
  static cairo_font_face_t* face = nullptr;
  return face;
}

// Only the pointer is stored, with no reference taken, so the caller must keep the face alive
// while text is drawn. Null returns to lookup by name.
void Painter::UseBoldFace(cairo_font_face_t* face) { BoldFace() = face; }

static void SelectFont(cairo_t* cr, double size) {
  // A static initialiser runs once, so the exit handler is registered on first text use and not
  // again.
  static const bool registered = std::atexit(ReleaseFontCaches) == 0;
  (void)registered;
  if (BoldFace())
    cairo_set_font_face(cr, BoldFace());
  else
    cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
  cairo_set_font_size(cr, size);
}

double Painter::TextWidth(const std::string& text, double size) {
  SelectFont(mCr, size);
  cairo_text_extents_t e;
  cairo_text_extents(mCr, text.c_str(), &e);
  // The advance includes the space around the letters, so it can differ from the inked width that
  // Text centres on.
  return e.x_advance;
}

void Painter::LabelText(const std::string& text, double cx, double cy, double lineHeight, Color fill) {
  // Measured at a large size: the hinted metrics of a small one are rounded to whole pixels.
  constexpr double REFERENCE = 100;
  SelectFont(mCr, REFERENCE);
  cairo_font_extents_t ref;
  cairo_font_extents(mCr, &ref);
  const double line = (ref.ascent + ref.descent) / REFERENCE;
  if (line <= 0) return;
  // If the reference ascent is 93 and descent 24, line is 1.17; a lineHeight of 23.4 then gives
  // size 20 and ascent 18.6, putting the baseline at cy - 11.7 + 18.6 = cy + 6.9.
  const double size = lineHeight / line;
  const double ascent = ref.ascent / REFERENCE * size;
  SelectFont(mCr, size);
  cairo_text_extents_t e;
  cairo_text_extents(mCr, text.c_str(), &e);
  cairo_new_path(mCr);
  cairo_move_to(mCr, cx - e.x_advance / 2, cy - lineHeight / 2 + ascent);
  cairo_text_path(mCr, text.c_str());
  SetColor(fill);
  cairo_fill(mCr);
}

void Painter::TextPath(const std::string& text, double cx, double cy, double size) {
  SelectFont(mCr, size);
  cairo_text_extents_t e;
  cairo_text_extents(mCr, text.c_str(), &e);
  cairo_new_path(mCr);
  // Centres the inked box, not the advance: with cx 50, bearing 2 and width 20 the pen starts at
  // 38 and the ink spans 40 to 60. Words with different letter heights therefore get different
  // baselines, unlike LabelText.
  cairo_move_to(mCr, cx - e.x_bearing - e.width / 2, cy - e.y_bearing - e.height / 2);
  cairo_text_path(mCr, text.c_str());
}

void Painter::Text(const std::string& text, double cx, double cy, double size, Color fill, Color outline,
                   double outlineWidth) {
  SelectFont(mCr, size);
  cairo_text_extents_t e;
  cairo_text_extents(mCr, text.c_str(), &e);
  cairo_new_path(mCr);
  cairo_move_to(mCr, cx - e.x_bearing - e.width / 2, cy - e.y_bearing - e.height / 2);
  cairo_text_path(mCr, text.c_str());
  if (outlineWidth > 0) {
    // Outline first and wide, so the fill keeps the letters' full weight.
    SetColor(outline);
    // The stroke straddles the letter edge and the fill then covers its inner half, so doubling
    // leaves outlineWidth visible outside.
    cairo_set_line_width(mCr, outlineWidth * 2);
    cairo_stroke_preserve(mCr);
  }
  SetColor(fill);
  cairo_fill(mCr);
}
