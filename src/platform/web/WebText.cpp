#include "platform/web/WebText.h"

#include <cmath>
#include <cstdint>

WebText::~WebText() {
  if (scratchCr_) cairo_destroy(scratchCr_);
  if (scratch_) cairo_surface_destroy(scratch_);
}

cairo_t* WebText::Scratch() {
  if (!scratch_) {
    scratch_ = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 1, 1);
    scratchCr_ = cairo_create(scratch_);
  }
  return scratchCr_;
}

void WebText::SetFont(cairo_t* cr, float pixelSize, bool bold) {
  cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL,
                         bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
  // The size is the line's height; a font's em is a little smaller than its line.
  cairo_set_font_size(cr, pixelSize * 0.86);
}

Vec2 WebText::Measure(const std::string& utf8, float pixelSize, bool bold) {
  if (utf8.empty()) return {0, std::ceil(pixelSize)};
  std::string key = utf8;
  key += '\0';
  key += std::to_string(pixelSize);
  key += bold ? 'b' : 'r';
  if (auto it = measured_.find(key); it != measured_.end()) return it->second;
  if (measured_.size() >= 8192) measured_.clear();
  cairo_t* cr = Scratch();
  SetFont(cr, pixelSize, bold);
  cairo_text_extents_t te;
  cairo_text_extents(cr, utf8.c_str(), &te);
  const Vec2 size{std::ceil(float(te.x_advance)), std::ceil(pixelSize)};
  measured_[key] = size;
  return size;
}

Image WebText::Render(const std::string& utf8, float pixelSize, bool bold) {
  const Vec2 size = Measure(utf8, pixelSize, bold);
  const int w = int(size.x), h = int(size.y);
  if (w <= 0 || h <= 0) return {};
  cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_A8, w, h);
  cairo_t* cr = cairo_create(s);
  SetFont(cr, pixelSize, bold);
  cairo_font_extents_t fe;
  cairo_font_extents(cr, &fe);
  cairo_set_source_rgba(cr, 1, 1, 1, 1);
  cairo_move_to(cr, 0, fe.ascent);
  cairo_show_text(cr, utf8.c_str());
  cairo_destroy(cr);
  cairo_surface_flush(s);
  Image out(w, h);
  const uint8_t* data = cairo_image_surface_get_data(s);
  const int stride = cairo_image_surface_get_stride(s);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      uint8_t* p = out.Pixel(x, y);
      p[0] = p[1] = p[2] = 255;
      p[3] = data[size_t(y) * size_t(stride) + size_t(x)];
    }
  cairo_surface_destroy(s);
  return out;
}
