#pragma once
// The browser's drawing backend over WebGL2: every sprite and string of a frame becomes a quad in
// one vertex buffer, uploaded once, drawn in the engine's order and cut into one draw call per run
// of quads that share a texture. Textures are uploaded once (premultiplied, sampled bilinearly
// with their edges clamped) and again when their version changes; most are packed into shared
// atlas pages, each with a border of its own edge pixels so that it samples as a texture of its
// own would. Strings are drawn once each, in the desktop's font at its measures (WebFont), into a
// shared text page. Where the browser has no WebGL2, Create gives null and the page draws with
// Canvas 2D (WebRenderer) instead.
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/RenderBackend.h"
#include "platform/web/WebFont.h"

class WebGlRenderer : public RenderBackend {
 public:
  // A WebGL2 context on the page's canvas (a CSS selector, "#canvas"), or null when there is
  // none, or when the page's address asks for Canvas 2D (?draw=2d).
  static std::unique_ptr<WebGlRenderer> Create(const char* canvas);
  ~WebGlRenderer() override;
  WebGlRenderer(const WebGlRenderer&) = delete;
  WebGlRenderer& operator=(const WebGlRenderer&) = delete;

  // The frame's size in pixels (the canvas's own).
  void Resize(int width, int height);

  void BeginFrame(Color clear) override;
  void DrawSprite(const SpriteDraw& d) override;
  void DrawText(const TextDraw& d) override;
  Vec2 MeasureText(const std::string& utf8, float pixelSize, bool bold) override;
  void EndFrame() override;
  bool ReadPixels(Image& out) override;

  // Draw calls and quads of the last frame.
  int drawCallsLastFrame() const { return drawCallsLast_; }
  int quadsLastFrame() const { return quadsLast_; }

 private:
  WebGlRenderer() = default;
  bool Init(const char* canvas);
  // The program, buffers and text page, in a new or restored context.
  bool CreateResources();
  void Restore();

  struct Vertex {
    float x, y, u, v;
    uint32_t rgba;  // premultiplied tint, R in the lowest byte
  };
  // Rows of rectangles placed left to right on a square page.
  struct Shelves {
    int size = 0;
    int x = 0, y = 0, rowHeight = 0;
    // Places w×h; false when the page has no room left for it.
    bool Place(int w, int h, int& outX, int& outY);
    void Clear() { x = y = rowHeight = 0; }
  };
  struct AtlasPage {
    unsigned texture = 0;
    Shelves shelves;
  };
  struct Uploaded {
    unsigned texture = 0;  // an atlas page's, or the picture's own
    bool own = false;
    int x = 0, y = 0;  // the picture's top left on its texture
    int width = 0, height = 0;
    int textureWidth = 0, textureHeight = 0;
    int version = -1;
    bool failed = false;
  };
  // A run of quads drawn from one texture.
  struct Batch {
    unsigned texture = 0;
    int firstQuad = 0;
    int quads = 0;
  };
  // Where a string sits on the text page.
  struct TextSlot {
    int x = 0, y = 0, width = 0, height = 0;
  };

  const Uploaded* TextureFor(int id);
  // Puts the picture where `t` says, on its atlas page with its border, or as its own texture.
  void Upload(Uploaded& t, const Image& image);
  const TextSlot* SlotFor(const std::string& utf8, float pixelSize, bool bold);
  // Four corners (top left, top right, bottom right, bottom left) with their texture coordinates.
  void Quad(unsigned texture, const float xy[8], float u0, float v0, float u1, float v1, uint32_t rgba);
  void Flush();

  long long context_ = 0;
  bool lost_ = false;      // until the browser restores the context
  bool restored_ = false;  // restored since the last frame: everything is made again
  int width_ = 0;
  int height_ = 0;
  unsigned program_ = 0;
  unsigned vao_ = 0;
  unsigned vbo_ = 0;
  unsigned ibo_ = 0;
  int screenLoc_ = -1;
  int indexCapacity_ = 0;  // quads the index buffer covers
  std::vector<Vertex> vertices_;
  std::vector<Batch> batches_;
  std::vector<Uploaded> textures_;
  std::vector<AtlasPage> atlas_;

  // The string's picture: white, its coverage in every byte (premultiplied), the line's size.
  std::vector<uint8_t> TextPixels(const std::string& utf8, float pixelSize, bool bold, int& width, int& height);

  WebFont font_{WebFont::REGULAR_FILE, WebFont::BOLD_FILE};
  // A layout measures every word of every label each frame.
  std::unordered_map<std::string, Vec2> measured_;
  unsigned textPage_ = 0;
  Shelves textShelves_;
  std::unordered_map<std::string, TextSlot> slots_;

  int drawCalls_ = 0, quads_ = 0;
  int drawCallsLast_ = 0, quadsLast_ = 0;
};
