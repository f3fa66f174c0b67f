#pragma once
// The browser's drawing backend: every frame is drawn on the CPU with cairo into one ARGB32
// picture, which the page puts on its canvas (WebPage). Textures become cairo surfaces on first
// use and again when their version changes. Text is the desktop's font at the desktop's measures
// (WebFont).
#include <cairo.h>

#include <cstdint>
#include <unordered_map>

#include "platform/RenderBackend.h"
#include "platform/web/WebFont.h"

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

  int width_ = 0;
  int height_ = 0;
  cairo_surface_t* frame_ = nullptr;
  cairo_t* cr_ = nullptr;
  // The desktop's font and its measures (shipped in the page's data).
  WebFont font_{WebFont::REGULAR_FILE, WebFont::BOLD_FILE};
  std::unordered_map<int, Texture> textures_;
};
