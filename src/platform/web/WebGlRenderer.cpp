/*
 * Draws sprites and strings as textured quads through WebGL2, collecting them in vertices_ and
 * batches_ until Flush sends them to the GPU. DrawSprite finds its picture through TextureFor and
 * DrawText its string through SlotFor; both end in Quad, which starts a new batch when the texture
 * changes. Because drawing is deferred, replacing a picture in place or starting the text page
 * again flushes first. A frame runs Resize, BeginFrame, the draws, then EndFrame. GL objects come
 * from CreateResources, at the start and again when BeginFrame finds the context restored.
 */
#include "platform/web/WebGlRenderer.h"

#include <GLES3/gl3.h>
#include <emscripten.h>
#include <emscripten/html5.h>

#include <cairo.h>

#include <algorithm>
#include <cmath>

#include "platform/Log.h"
#include "platform/Textures.h"

namespace {
// The page's address may ask for the Canvas 2D backend (?draw=2d), to compare the two.
EM_JS(int, welko_wants_canvas2d, (), {
  return /[?&]draw=2d(&|$)/.test(window.location.search) ? 1 : 0;
});

constexpr int kTextPageSize = 2048;
// The largest picture the atlas takes, 512 by 512, is 514 with its border, so three fit across a
// page and nine on it.
constexpr int kAtlasPageSize = 2048;
// Pictures larger than this (either way) keep a texture of their own.
constexpr int kAtlasLargest = 512;
constexpr size_t kMaxMeasured = 8192;
constexpr int kMaxQuadsPerDraw = 16384;  // 65,536 vertices: the index buffer's 16-bit reach

// Positions are pixels with y down, clip space runs from -1 to 1 with y up: on a screen 800 wide,
// x = 200 becomes -0.5, and y = 0 becomes 1, the top. GLSL wants #version on the first line, so no
// line break may come before it.
const char* kVertexShader = R"(#version 300 es
uniform vec2 screen;
in vec2 position;
in vec2 uv;
in vec4 tint;
out vec2 vUv;
out vec4 vTint;
void main() {
  vUv = uv;
  vTint = tint;
  gl_Position = vec4(position.x / screen.x * 2.0 - 1.0, 1.0 - position.y / screen.y * 2.0, 0.0, 1.0);
}
)";

// Textures and tints are premultiplied, so a tint multiplies colour and coverage alike.
const char* kFragmentShader = R"(#version 300 es
precision highp float;
uniform sampler2D picture;
in vec2 vUv;
in vec4 vTint;
out vec4 colour;
void main() { colour = texture(picture, vUv) * vTint; }
)";

// Gives 0 on failure, which GL does not use as a shader's name, so the caller can test for it. On
// success the caller deletes the shader.
unsigned Compile(GLenum kind, const char* source) {
  const GLuint s = glCreateShader(kind);
  glShaderSource(s, 1, &source, nullptr);
  glCompileShader(s);
  GLint ok = 0;
  glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    char log[512] = {};
    glGetShaderInfoLog(s, sizeof log, nullptr, log);
    Log::Error(std::string("WebGL shader: ") + log);
    glDeleteShader(s);
    return 0;
  }
  return s;
}

// The half rounds to the nearest byte (0.5 gives 128), and the clamp keeps the cast in range: 1
// gives 255.5, cut to 255.
uint8_t Byte(float v) { return uint8_t(std::clamp(v, 0.f, 1.f) * 255.f + 0.5f); }

// The tint premultiplied by its own alpha, packed R first.
uint32_t Premultiplied(Color c) {
  const float a = std::clamp(c.a, 0.f, 1.f);
  // A tint of (1, 0.5, 0, 0.5) packs to 0x80004080. WebAssembly is little-endian, so the bytes lie
  // in memory as R, G, B, A, the order in which the vertex attribute reads them.
  return uint32_t(Byte(c.r * a)) | uint32_t(Byte(c.g * a)) << 8 | uint32_t(Byte(c.b * a)) << 16 |
         uint32_t(Byte(a)) << 24;
}

// Straight RGBA to premultiplied, rounded as the Canvas 2D backend rounds it.
std::vector<uint8_t> PremultipliedPixels(const Image& image) {
  std::vector<uint8_t> out(image.rgba.size());
  for (size_t i = 0; i + 3 < image.rgba.size(); i += 4) {
    // Adding 127 before dividing rounds to nearest: 200 at alpha 128 is 25727 / 255, so 100. At
    // alpha 255 a value comes out unchanged.
    const uint32_t a = image.rgba[i + 3];
    out[i] = uint8_t((image.rgba[i] * a + 127) / 255);
    out[i + 1] = uint8_t((image.rgba[i + 1] * a + 127) / 255);
    out[i + 2] = uint8_t((image.rgba[i + 2] * a + 127) / 255);
    out[i + 3] = uint8_t(a);
  }
  return out;
}

// Acts on the texture bound at the time. GL's default minifying filter expects mipmaps, and a
// texture without them would sample as black, so this is needed for every texture made here.
void SetSampling() {
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}
}  // namespace

// Runs from BeginFrame, before the frame has queued anything. measured_ is kept, since text sizes
// come from the font and not from the context.
void WebGlRenderer::Restore() {
  // Nothing made in the lost context is left: every picture and string is uploaded again.
  textures_.clear();
  atlas_.clear();
  slots_.clear();
  textShelves_.Clear();
  vertices_.clear();
  batches_.clear();
  // The names are zeroed without deleting: their objects went with the lost context, and the
  // numbers may be given out again in the new one.
  program_ = vao_ = vbo_ = ibo_ = textPage_ = 0;
  // Both flags are cleared before the set-up. If it fails, lost_ goes back up so drawing stays
  // off, and restored_ stays down, so there is no new try until the browser restores a context
  // again.
  lost_ = restored_ = false;
  if (!CreateResources()) {
    Log::Error("WebGL: the restored context could not be set up");
    lost_ = true;
  }
}

std::unique_ptr<WebGlRenderer> WebGlRenderer::Create(const char* canvas) {
  // Asked before a context is made, because a canvas that has given out a WebGL context will not
  // give a 2D one afterwards.
  if (welko_wants_canvas2d()) return nullptr;
  std::unique_ptr<WebGlRenderer> r(new WebGlRenderer());
  if (!r->Init(canvas)) return nullptr;
  return r;
}

bool WebGlRenderer::Init(const char* canvas) {
  EmscriptenWebGLContextAttributes attrs;
  emscripten_webgl_init_context_attributes(&attrs);
  attrs.majorVersion = 2;
  attrs.minorVersion = 0;
  attrs.alpha = false;
  // No depth or stencil buffer is needed: what is drawn later simply covers what came before.
  attrs.depth = false;
  attrs.stencil = false;
  attrs.antialias = false;
  attrs.premultipliedAlpha = true;
  // The canvas's contents are not kept once the browser has shown them, so ReadPixels has to run
  // in the same callback that drew the frame.
  attrs.preserveDrawingBuffer = false;
  const EMSCRIPTEN_WEBGL_CONTEXT_HANDLE ctx = emscripten_webgl_create_context(canvas, &attrs);
  if (ctx <= 0) return false;
  // Set before the later steps that can fail, so that the destructor destroys the context when
  // Init gives up.
  context_ = ctx;
  if (emscripten_webgl_make_context_current(ctx) != EMSCRIPTEN_RESULT_SUCCESS) return false;
  // A lost context (the GPU reset, or the browser took it back) is drawn with again once the
  // browser restores it; until then frames are skipped.
  emscripten_set_webglcontextlost_callback(canvas, this, false, [](int, const void*, void* self) -> EM_BOOL {
    static_cast<WebGlRenderer*>(self)->lost_ = true;
    return true;  // asks the browser for the context back
  });
  emscripten_set_webglcontextrestored_callback(canvas, this, false, [](int, const void*, void* self) -> EM_BOOL {
    // The handlers just raise flags; the GL work waits for the next BeginFrame. lost_ stays set
    // until then, so nothing is drawn with names from the old context.
    static_cast<WebGlRenderer*>(self)->restored_ = true;
    return true;
  });
  return CreateResources();
}

bool WebGlRenderer::CreateResources() {
  const GLuint vs = Compile(GL_VERTEX_SHADER, kVertexShader);
  const GLuint fs = Compile(GL_FRAGMENT_SHADER, kFragmentShader);
  if (!vs || !fs) return false;
  program_ = glCreateProgram();
  glAttachShader(program_, vs);
  glAttachShader(program_, fs);
  // Locations bound by hand take effect at linking, so these come before glLinkProgram. The
  // numbers must match the attribute indices set up below.
  glBindAttribLocation(program_, 0, "position");
  glBindAttribLocation(program_, 1, "uv");
  glBindAttribLocation(program_, 2, "tint");
  glLinkProgram(program_);
  // A shader still attached is only marked for deletion and goes with the program.
  glDeleteShader(vs);
  glDeleteShader(fs);
  GLint linked = 0;
  glGetProgramiv(program_, GL_LINK_STATUS, &linked);
  if (!linked) {
    Log::Error("WebGL: the sprite program did not link");
    return false;
  }
  glUseProgram(program_);
  screenLoc_ = glGetUniformLocation(program_, "screen");
  // Texture unit 0, the one made active below. A uniform is set on the program in use, hence
  // glUseProgram first.
  glUniform1i(glGetUniformLocation(program_, "picture"), 0);

  glGenVertexArrays(1, &vao_);
  // The vertex array remembers the attribute layout and the index buffer bound while it is bound,
  // so Flush gets both back by binding it alone.
  glBindVertexArray(vao_);
  glGenBuffers(1, &vbo_);
  // Must be bound before the glVertexAttribPointer calls, which record the current array buffer as
  // their source.
  glBindBuffer(GL_ARRAY_BUFFER, vbo_);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, x)));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, u)));
  glEnableVertexAttribArray(2);
  // Normalized, so the bytes 0 to 255 reach the shader as 0 to 1.
  glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, rgba)));
  // Every quad is two triangles over its four corners; the indices never change.
  glGenBuffers(1, &ibo_);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo_);
  std::vector<uint16_t> indices(size_t(kMaxQuadsPerDraw) * 6);
  for (int q = 0; q < kMaxQuadsPerDraw; ++q) {
    const uint16_t b = uint16_t(q * 4);
    // Corners go round from the top left, and both triangles share the diagonal from it: quad 1
    // has the indices 4, 5, 6 and 4, 6, 7.
    const uint16_t quad[6] = {b, uint16_t(b + 1), uint16_t(b + 2), b, uint16_t(b + 2), uint16_t(b + 3)};
    std::copy(quad, quad + 6, indices.begin() + q * 6);
  }
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(indices.size() * sizeof(uint16_t)), indices.data(), GL_STATIC_DRAW);
  indexCapacity_ = kMaxQuadsPerDraw;

  glEnable(GL_BLEND);
  // The source colour already carries its alpha, so it is added whole; multiplying by alpha here
  // too would darken soft edges.
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glActiveTexture(GL_TEXTURE0);

  glGenTextures(1, &textPage_);
  glBindTexture(GL_TEXTURE_2D, textPage_);
  SetSampling();
  // Storage alone; SlotFor fills it string by string.
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, kTextPageSize, kTextPageSize, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
  textShelves_.size = kTextPageSize;
  vertices_.reserve(4096);
  return true;
}

WebGlRenderer::~WebGlRenderer() {
  if (context_ <= 0) return;
  emscripten_webgl_make_context_current(EMSCRIPTEN_WEBGL_CONTEXT_HANDLE(context_));
  // A picture on an atlas page holds the page's texture name, which is deleted once with the page
  // below.
  for (const Uploaded& t : textures_)
    if (t.own && t.texture) glDeleteTextures(1, &t.texture);
  for (const AtlasPage& page : atlas_) glDeleteTextures(1, &page.texture);
  if (textPage_) glDeleteTextures(1, &textPage_);
  if (vbo_) glDeleteBuffers(1, &vbo_);
  if (ibo_) glDeleteBuffers(1, &ibo_);
  if (vao_) glDeleteVertexArrays(1, &vao_);
  if (program_) glDeleteProgram(program_);
  emscripten_webgl_destroy_context(EMSCRIPTEN_WEBGL_CONTEXT_HANDLE(context_));
}

void WebGlRenderer::Resize(int width, int height) {
  // At least 1, since the vertex shader divides by both sizes.
  width_ = std::max(1, width);
  height_ = std::max(1, height);
}

void WebGlRenderer::BeginFrame(Color clear) {
  if (restored_) Restore();
  drawCalls_ = quads_ = 0;
  vertices_.clear();
  batches_.clear();
  // The counters and queues are reset even while the context is lost; just the GL calls are
  // skipped.
  if (lost_) return;
  glViewport(0, 0, width_, height_);
  glUseProgram(program_);
  glUniform2f(screenLoc_, float(width_), float(height_));
  glClearColor(clear.r, clear.g, clear.b, 1);
  glClear(GL_COLOR_BUFFER_BIT);
}

// Fills a row from the left, then opens the next below its tallest entry. On a 2048 page, with x
// at 2000 and a first row 20 high, a width of 100 goes to (0, 21). A failed call leaves outX and
// outY alone but may have closed the row; both callers then turn to an empty page.
bool WebGlRenderer::Shelves::Place(int w, int h, int& outX, int& outY) {
  if (w > size || h > size) return false;
  // A pixel between neighbours, so that filtering never reaches one from another.
  if (x + w > size) {
    y += rowHeight + 1;
    x = 0;
    rowHeight = 0;
  }
  if (y + h > size) return false;
  outX = x;
  outY = y;
  x += w + 1;
  rowHeight = std::max(rowHeight, h);
  return true;
}

// The pointer leads into textures_, which may move when a higher id makes it grow, so use it
// before asking for another picture.
const WebGlRenderer::Uploaded* WebGlRenderer::TextureFor(int id) {
  if (id < 0) return nullptr;
  if (size_t(id) >= textures_.size()) textures_.resize(size_t(id) + 1);
  Uploaded& t = textures_[size_t(id)];
  const int version = Textures::Version(id);
  if (t.texture && t.version == version) return &t;
  // A picture that could not be had is not asked for again until its version changes.
  if (t.failed && t.version == version) return nullptr;
  t.version = version;
  const Image* image = Textures::Get(id);
  if (!image || image->Empty()) {
    t.failed = true;
    return nullptr;
  }
  t.failed = false;
  if (t.texture && image->width == t.width && image->height == t.height) {
    // Replaced in place: what this frame drew from the old pixels goes out first.
    Flush();
    Upload(t, *image);
    return &t;
  }
  // A new picture (or one of a new size: its old place on a page stays unused).
  if (t.own && t.texture) glDeleteTextures(1, &t.texture);
  t = Uploaded{0, false, 0, 0, image->width, image->height, 0, 0, version, false};
  const int w = image->width + 2, h = image->height + 2;  // with its border
  if (image->width <= kAtlasLargest && image->height <= kAtlasLargest) {
    int x = 0, y = 0;
    // Just the newest page is tried; gaps left on earlier ones are not filled.
    if (atlas_.empty() || !atlas_.back().shelves.Place(w, h, x, y)) {
      AtlasPage page;
      page.shelves.size = kAtlasPageSize;
      glGenTextures(1, &page.texture);
      glBindTexture(GL_TEXTURE_2D, page.texture);
      SetSampling();
      glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, kAtlasPageSize, kAtlasPageSize, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
      atlas_.push_back(page);
      // Cannot fail: at most 514 by 514 on an empty page of 2048.
      atlas_.back().shelves.Place(w, h, x, y);
    }
    t.texture = atlas_.back().texture;
    // Steps over the border, so the first picture on a page has its own pixels from (1, 1).
    t.x = x + 1;
    t.y = y + 1;
    t.textureWidth = t.textureHeight = kAtlasPageSize;
  } else {
    t.own = true;
    glGenTextures(1, &t.texture);
    t.textureWidth = image->width;
    t.textureHeight = image->height;
  }
  Upload(t, *image);
  return &t;
}

void WebGlRenderer::Upload(Uploaded& t, const Image& image) {
  const std::vector<uint8_t> pixels = PremultipliedPixels(image);
  glBindTexture(GL_TEXTURE_2D, t.texture);
  if (t.own) {
    SetSampling();
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, image.width, image.height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    return;
  }
  // The picture with a border of its own edge pixels: sampled at its edges, it blends with those
  // as a texture clamped at its edges would, not with a neighbour on the page.
  const int w = image.width + 2, h = image.height + 2;
  std::vector<uint8_t> bordered(size_t(w) * size_t(h) * 4);
  for (int y = 0; y < h; ++y) {
    // Clamping repeats the outer rows: for a picture 4 high, y from 0 to 5 reads rows 0, 0, 1, 2,
    // 3, 3.
    const int sy = std::clamp(y - 1, 0, image.height - 1);
    for (int x = 0; x < w; ++x) {
      const int sx = std::clamp(x - 1, 0, image.width - 1);
      std::copy_n(pixels.begin() + ptrdiff_t((size_t(sy) * size_t(image.width) + size_t(sx)) * 4), 4,
                  bordered.begin() + ptrdiff_t((size_t(y) * size_t(w) + size_t(x)) * 4));
    }
  }
  glTexSubImage2D(GL_TEXTURE_2D, 0, t.x - 1, t.y - 1, w, h, GL_RGBA, GL_UNSIGNED_BYTE, bordered.data());
}

void WebGlRenderer::Quad(unsigned texture, const float xy[8], float u0, float v0, float u1, float v1, uint32_t rgba) {
  // Checked before the quad is recorded, so that after a flush its number starts again at 0, where
  // the index buffer starts.
  if (vertices_.size() >= size_t(indexCapacity_) * 4) Flush();
  const int quad = int(vertices_.size() / 4);
  // Textures A, A, B, A give three batches, not two: merging the A's would change which quad
  // covers which.
  if (batches_.empty() || batches_.back().texture != texture) batches_.push_back({texture, quad, 0});
  ++batches_.back().quads;
  vertices_.push_back({xy[0], xy[1], u0, v0, rgba});
  vertices_.push_back({xy[2], xy[3], u1, v0, rgba});
  vertices_.push_back({xy[4], xy[5], u1, v1, rgba});
  vertices_.push_back({xy[6], xy[7], u0, v1, rgba});
}

void WebGlRenderer::Flush() {
  if (!vertices_.empty() && !lost_) {
    // The whole run of quads in one upload; each batch draws its part of it.
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(vertices_.size() * sizeof(Vertex)), vertices_.data(), GL_STREAM_DRAW);
    for (const Batch& b : batches_) {
      glBindTexture(GL_TEXTURE_2D, b.texture);
      // The offset is in bytes: a batch starting at quad 2 begins 2 * 6 * 2 = 24 bytes into the
      // index buffer.
      glDrawElements(GL_TRIANGLES, b.quads * 6, GL_UNSIGNED_SHORT,
                     reinterpret_cast<void*>(uintptr_t(b.firstQuad) * 6 * sizeof(uint16_t)));
      ++drawCalls_;
      quads_ += b.quads;
    }
  }
  // Emptied even when the context is lost, so a skipped run is dropped and not drawn later.
  vertices_.clear();
  batches_.clear();
}

void WebGlRenderer::DrawSprite(const SpriteDraw& d) {
  if (context_ <= 0 || lost_ || d.tint.a <= 0.001f || d.dest.w == 0 || d.dest.h == 0 || d.source.w <= 0 || d.source.h <= 0)
    return;
  // Only the magnitude of the size counts; mirroring comes from flipX and flipY.
  const float w = std::fabs(d.dest.w), h = std::fabs(d.dest.h);
  // The corners, rotated clockwise on screen (y down) about the pivot.
  float xy[8] = {0, 0, w, 0, w, h, 0, h};
  const float ox = d.dest.x + d.pivot.x, oy = d.dest.y + d.pivot.y;
  const float rad = d.angle * float(M_PI) / 180.f;
  const float c = std::cos(rad), s = std::sin(rad);
  float minX = 1e30f, minY = 1e30f, maxX = -1e30f, maxY = -1e30f;
  for (int i = 0; i < 8; i += 2) {
    const float lx = xy[i] - d.pivot.x, ly = xy[i + 1] - d.pivot.y;
    // At 90 degrees a corner 10 right of the pivot lands 10 below it, which is clockwise with y
    // down.
    xy[i] = ox + (d.angle != 0 ? lx * c - ly * s : lx);
    xy[i + 1] = oy + (d.angle != 0 ? lx * s + ly * c : ly);
    minX = std::min(minX, xy[i]);
    maxX = std::max(maxX, xy[i]);
    minY = std::min(minY, xy[i + 1]);
    maxY = std::max(maxY, xy[i + 1]);
  }
  // Tested before TextureFor, so a sprite wholly off the screen causes no upload.
  if (maxX <= 0 || maxY <= 0 || minX >= float(width_) || minY >= float(height_)) return;
  const Uploaded* t = TextureFor(d.texture);
  if (!t) return;
  const float tw = float(t->textureWidth), th = float(t->textureHeight);
  // The source is in the picture's pixels, the divisor is its texture's size: a 32-wide source at
  // the left of a picture placed at x = 101 runs from 101/2048 to 133/2048.
  float u0 = (float(t->x) + d.source.x) / tw, u1 = (float(t->x) + d.source.x + d.source.w) / tw;
  float v0 = (float(t->y) + d.source.y) / th, v1 = (float(t->y) + d.source.y + d.source.h) / th;
  if (d.flipX) std::swap(u0, u1);
  if (d.flipY) std::swap(v0, v1);
  Quad(t->texture, xy, u0, v0, u1, v1, Premultiplied(d.tint));
}

std::vector<uint8_t> WebGlRenderer::TextPixels(const std::string& utf8, float pixelSize, bool bold, int& width,
                                               int& height) {
  const WebFont::Line line = font_.Layout(utf8, pixelSize, bold);
  width = line.width;
  height = line.height;
  if (width <= 0 || height <= 0) return {};
  cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_A8, width, height);
  cairo_t* cr = cairo_create(s);
  cairo_set_source_rgba(cr, 1, 1, 1, 1);
  font_.Draw(cr, line, bold, 0, 0);
  cairo_destroy(cr);
  // Cairo must finish its drawing before the bytes are read directly.
  cairo_surface_flush(s);
  std::vector<uint8_t> out(size_t(width) * size_t(height) * 4);
  const uint8_t* data = cairo_image_surface_get_data(s);
  // Cairo may pad its rows, so the stride can be larger than the width.
  const int stride = cairo_image_surface_get_stride(s);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x)
      std::fill_n(out.begin() + ptrdiff_t((size_t(y) * size_t(width) + size_t(x)) * 4), 4,
                  data[size_t(y) * size_t(stride) + size_t(x)]);
  cairo_surface_destroy(s);
  return out;
}

const WebGlRenderer::TextSlot* WebGlRenderer::SlotFor(const std::string& utf8, float pixelSize, bool bold) {
  std::string key = utf8;
  // The zero byte parts text from size: without it "a1" at size 2 and "a" at size 12 would share a
  // key. Colour is left out, as the tint supplies it, so one slot serves every colour.
  key += '\0';
  key += std::to_string(pixelSize);
  key += bold ? 'b' : 'r';
  if (auto it = slots_.find(key); it != slots_.end()) return &it->second;
  int w = 0, h = 0;
  const std::vector<uint8_t> pixels = TextPixels(utf8, pixelSize, bold, w, h);
  if (pixels.empty()) return nullptr;
  int x = 0, y = 0;
  if (!textShelves_.Place(w, h, x, y)) {
    // A full page starts again; what this frame drew from it goes out first.
    Flush();
    slots_.clear();
    textShelves_.Clear();
    // Fails again for a string larger than the whole page, which is then not drawn.
    if (!textShelves_.Place(w, h, x, y)) return nullptr;
  }
  glBindTexture(GL_TEXTURE_2D, textPage_);
  glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, w, h, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
  TextSlot& slot = slots_[key];
  slot = TextSlot{x, y, w, h};
  return &slot;
}

void WebGlRenderer::DrawText(const TextDraw& d) {
  if (context_ <= 0 || lost_ || d.utf8.empty() || d.color.a <= 0.001f) return;
  // Whole pixels keep glyphs crisp, as on the desktop.
  const float x = std::floor(d.topLeft.x), y = std::floor(d.topLeft.y);
  // The size is usually cached, so text off the screen is dropped before it is laid out and
  // painted for a slot.
  const Vec2 size = MeasureText(d.utf8, d.pixelSize, d.bold);
  if (x + size.x <= 0 || y + size.y <= 0 || x >= float(width_) || y >= float(height_)) return;
  const TextSlot* slot = SlotFor(d.utf8, d.pixelSize, d.bold);
  if (!slot) return;
  const float w = float(slot->width), h = float(slot->height);
  const float xy[8] = {x, y, x + w, y, x + w, y + h, x, y + h};
  const float page = float(kTextPageSize);
  Quad(textPage_, xy, float(slot->x) / page, float(slot->y) / page, float(slot->x + slot->width) / page,
       float(slot->y + slot->height) / page, Premultiplied(d.color));
}

Vec2 WebGlRenderer::MeasureText(const std::string& utf8, float pixelSize, bool bold) {
  std::string key = utf8;
  key += '\0';
  key += std::to_string(pixelSize);
  key += bold ? 'b' : 'r';
  if (auto it = measured_.find(key); it != measured_.end()) return it->second;
  const WebFont::Line line = font_.Layout(utf8, pixelSize, bold);
  // Emptied before the insertion, so the map holds at most kMaxMeasured entries.
  if (measured_.size() >= kMaxMeasured) measured_.clear();
  return measured_[key] = Vec2{float(line.width), float(line.height)};
}

void WebGlRenderer::EndFrame() {
  Flush();
  // Copied so that the accessors keep giving a finished frame's figures while the next one is
  // counted.
  drawCallsLast_ = drawCalls_;
  quadsLast_ = quads_;
}

bool WebGlRenderer::ReadPixels(Image& out) {
  if (context_ <= 0 || lost_) return false;
  // Quads still queued have to be drawn to be in the picture.
  Flush();
  Image image(width_, height_);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE, image.rgba.data());
  // GL's rows run up from the bottom.
  out = Image(width_, height_);
  const size_t row = size_t(width_) * 4;
  for (int y = 0; y < height_; ++y)
    std::copy_n(image.rgba.begin() + ptrdiff_t(size_t(height_ - 1 - y) * row), row,
                out.rgba.begin() + ptrdiff_t(size_t(y) * row));
  return true;
}
