/*
 * Paints sprites and text into a cairo image that is kept from frame to frame until its size
 * changes. A frame runs from BeginFrame, which fills it with the clear colour, through the draws,
 * to EndFrame, which flushes it for reading through pixels(). Each draw saves and restores the
 * shared context, so its transform, clip and source never reach the next one. Sprites take their
 * picture from SurfaceFor, which keeps one converted surface per texture id.
 */
#include "platform/web/WebRenderer.h"

#include <cmath>

#include "platform/Textures.h"

namespace {
// Straight RGBA bytes to cairo's premultiplied native-endian ARGB32.
cairo_surface_t* SurfaceOf(const Image& image) {
  // A failed create still returns a surface object, in an error state and without pixels to write;
  // SurfaceFor checks the status before drawing with it.
  cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, image.width, image.height);
  if (cairo_surface_status(s) != CAIRO_STATUS_SUCCESS) return s;
  cairo_surface_flush(s);
  uint8_t* data = cairo_image_surface_get_data(s);
  const int stride = cairo_image_surface_get_stride(s);
  for (int y = 0; y < image.height; ++y) {
    uint32_t* row = reinterpret_cast<uint32_t*>(data + size_t(y) * size_t(stride));
    for (int x = 0; x < image.width; ++x) {
      const uint8_t* p = image.Pixel(x, y);
      const uint32_t a = p[3];
      // Adding 127 before dividing rounds to nearest: 200 at alpha 128 gives 25727 / 255 = 100.
      const uint32_t r = (p[0] * a + 127) / 255, g = (p[1] * a + 127) / 255, b = (p[2] * a + 127) / 255;
      row[x] = (a << 24) | (r << 16) | (g << 8) | b;
    }
  }
  // Cairo must be told that the pixels were written behind its back.
  cairo_surface_mark_dirty(s);
  return s;
}

// The picture as the source, sampled as the desktop's and the WebGL renderer's textures are:
// bilinear, its edge pixels carried on outwards rather than fading into nothing.
void SetPicture(cairo_t* cr, cairo_surface_t* surface, double x, double y) {
  cairo_set_source_surface(cr, surface, x, y);
  cairo_pattern_t* p = cairo_get_source(cr);
  cairo_pattern_set_extend(p, CAIRO_EXTEND_PAD);
  cairo_pattern_set_filter(p, CAIRO_FILTER_BILINEAR);
}
}  // namespace

WebRenderer::~WebRenderer() {
  for (auto& [id, t] : textures_)
    if (t.surface) cairo_surface_destroy(t.surface);
  if (cr_) cairo_destroy(cr_);
  if (frame_) cairo_surface_destroy(frame_);
}

void WebRenderer::Resize(int width, int height) {
  if (width < 1) width = 1;
  if (height < 1) height = 1;
  if (frame_ && width == width_ && height == height_) return;
  if (cr_) cairo_destroy(cr_);
  if (frame_) cairo_surface_destroy(frame_);
  width_ = width;
  height_ = height;
  frame_ = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width_, height_);
  cr_ = cairo_create(frame_);
}

const uint8_t* WebRenderer::pixels() const { return frame_ ? cairo_image_surface_get_data(frame_) : nullptr; }
int WebRenderer::stride() const { return frame_ ? cairo_image_surface_get_stride(frame_) : 0; }

void WebRenderer::BeginFrame(Color clear) {
  // Without an earlier Resize the size is 0 by 0, which Resize raises to a 1 by 1 picture, so
  // there is a context to draw with.
  if (!cr_) Resize(width_, height_);
  cairo_save(cr_);
  // SOURCE replaces the old pixels instead of blending over the last frame.
  cairo_set_operator(cr_, CAIRO_OPERATOR_SOURCE);
  cairo_set_source_rgba(cr_, clear.r, clear.g, clear.b, 1);
  cairo_paint(cr_);
  cairo_restore(cr_);
}

cairo_surface_t* WebRenderer::SurfaceFor(int texture) {
  const Image* image = Textures::Get(texture);
  if (!image || image->Empty()) return nullptr;
  Texture& t = textures_[texture];
  const int version = Textures::Version(texture);
  if (!t.surface || t.version != version) {
    if (t.surface) cairo_surface_destroy(t.surface);
    t.surface = SurfaceOf(*image);
    t.version = version;
  }
  return cairo_surface_status(t.surface) == CAIRO_STATUS_SUCCESS ? t.surface : nullptr;
}

void WebRenderer::DrawSprite(const SpriteDraw& d) {
  // A zero width or height would make the matrix below impossible to invert, an error that sticks
  // to the context and stops later drawing; a zero source size would divide by zero.
  if (!cr_ || d.tint.a <= 0.001f || d.dest.w == 0 || d.dest.h == 0 || d.source.w <= 0 || d.source.h <= 0) return;
  cairo_surface_t* surface = SurfaceFor(d.texture);
  if (!surface) return;
  const double w = std::fabs(d.dest.w), h = std::fabs(d.dest.h);
  cairo_save(cr_);
  // Rotation (clockwise on screen, y down) about the pivot, then the quad in its own frame.
  cairo_translate(cr_, d.dest.x + d.pivot.x, d.dest.y + d.pivot.y);
  if (d.angle != 0) cairo_rotate(cr_, d.angle * M_PI / 180.0);
  cairo_translate(cr_, -d.pivot.x, -d.pivot.y);
  cairo_rectangle(cr_, 0, 0, w, h);
  cairo_clip(cr_);
  // A flip moves the origin to the far edge and scales backwards. With w 40 and a source 20 wide,
  // x starts at 40 and runs at -2 a pixel, so source column 0 lands at 40 and column 20 at 0.
  cairo_translate(cr_, d.flipX ? w : 0, d.flipY ? h : 0);
  cairo_scale(cr_, (d.flipX ? -w : w) / d.source.w, (d.flipY ? -h : h) / d.source.h);
  SetPicture(cr_, surface, -d.source.x, -d.source.y);
  const bool coloured = d.tint.r < 0.999f || d.tint.g < 0.999f || d.tint.b < 0.999f;
  if (coloured) {
    // A tint multiplies the picture: paint it into a group, multiply the colour in, keep the
    // picture's own alpha, then lay the group down at the tint's alpha.
    cairo_push_group(cr_);
    SetPicture(cr_, surface, -d.source.x, -d.source.y);
    cairo_paint(cr_);
    cairo_set_operator(cr_, CAIRO_OPERATOR_MULTIPLY);
    cairo_set_source_rgb(cr_, d.tint.r, d.tint.g, d.tint.b);
    cairo_paint(cr_);
    // The opaque tint has made the whole clip opaque; DEST_IN cuts it back to the picture's shape.
    // The picture has to be set again because the tint colour replaced it as the source.
    cairo_set_operator(cr_, CAIRO_OPERATOR_DEST_IN);
    SetPicture(cr_, surface, -d.source.x, -d.source.y);
    cairo_paint(cr_);
    // Popping also restores the state saved by the push, so the paint below blends normally again.
    cairo_pop_group_to_source(cr_);
  }
  cairo_paint_with_alpha(cr_, d.tint.a);
  cairo_restore(cr_);
}

void WebRenderer::DrawText(const TextDraw& d) {
  if (!cr_ || d.utf8.empty() || d.color.a <= 0.001f) return;
  const WebFont::Line line = font_.Layout(d.utf8, d.pixelSize, d.bold);
  cairo_save(cr_);
  cairo_set_source_rgba(cr_, d.color.r, d.color.g, d.color.b, d.color.a);
  // Whole pixels keep glyphs crisp, as on the desktop.
  font_.Draw(cr_, line, d.bold, std::floor(d.topLeft.x), std::floor(d.topLeft.y));
  cairo_restore(cr_);
}

Vec2 WebRenderer::MeasureText(const std::string& utf8, float pixelSize, bool bold) {
  const WebFont::Line line = font_.Layout(utf8, pixelSize, bold);
  return {float(line.width), float(line.height)};
}

void WebRenderer::EndFrame() {
  if (frame_) cairo_surface_flush(frame_);
}
