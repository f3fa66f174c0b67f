#pragma once
// The browser's drawing backend: every frame is drawn on the CPU with cairo into one ARGB32
// picture, which the page puts on its canvas (WebPage). Textures become cairo surfaces on first
// use and again when their version changes.
#include <cairo.h>

#include <cstdint>
#include <unordered_map>

#include "platform/RenderBackend.h"

class WebRenderer : public RenderBackend {
 public:
  WebRenderer() = default;
  ~WebRenderer() override;
  WebRenderer(const WebRenderer&) = delete;
  WebRenderer& operator=(const WebRenderer&) = delete;

  // The frame's size in pixels; the picture is made again when it changes.
  void Resize(int width, int height);

  void BeginFrame(Color clear) override;
  void DrawSprite(const SpriteDraw& d) override;
  void DrawText(const TextDraw& d) override;
  Vec2 MeasureText(const std::string& utf8, float pixelSize, bool bold) override;
  void EndFrame() override;

  // The last frame: premultiplied ARGB32 words (BGRA bytes), stride() bytes a row.
  const uint8_t* pixels() const;
  int width() const { return width_; }
  int height() const { return height_; }
  int stride() const;

 private:
  struct Texture {
    cairo_surface_t* surface = nullptr;
    int version = -1;
  };
  cairo_surface_t* SurfaceFor(int texture);
  void SetFont(cairo_t* cr, float pixelSize, bool bold) const;

  int width_ = 0;
  int height_ = 0;
  cairo_surface_t* frame_ = nullptr;
  cairo_t* cr_ = nullptr;
  // For measuring text before the first frame.
  cairo_surface_t* scratch_ = nullptr;
  cairo_t* scratchCr_ = nullptr;
  std::unordered_map<int, Texture> textures_;
};
