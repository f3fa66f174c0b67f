#include "platform/web/WebPage.h"

#include <emscripten.h>

#include <algorithm>

#include "platform/Engine.h"
#include "platform/Input.h"
#include "platform/web/WebGlRenderer.h"
#include "platform/web/WebRenderer.h"

// The canvas at the device's pixels: its CSS size times devicePixelRatio.
EM_JS(void, welko_canvas_size, (int* width, int* height), {
  var c = Module['canvas'];
  var ratio = window.devicePixelRatio || 1;
  var w = Math.max(1, Math.round(c.clientWidth * ratio));
  var h = Math.max(1, Math.round(c.clientHeight * ratio));
  if (c.width != w) c.width = w;
  if (c.height != h) c.height = h;
  HEAP32[width >> 2] = w;
  HEAP32[height >> 2] = h;
});

// Pointer events are queued as they come and read at the start of each frame.
EM_JS(void, welko_listen, (), {
  var c = Module['canvas'];
  Module.welkoPointer = [];
  function at(e, kind) {
    var r = c.getBoundingClientRect();
    Module.welkoPointer.push([kind, (e.clientX - r.left) * c.width / r.width,
                              (e.clientY - r.top) * c.height / r.height]);
  }
  c.style.touchAction = 'none';
  c.addEventListener('pointermove', function (e) { at(e, 0); });
  c.addEventListener('pointerdown', function (e) {
    if (e.button != 0) return;
    c.setPointerCapture(e.pointerId);
    at(e, 1);
    e.preventDefault();
  });
  c.addEventListener('pointerup', function (e) { if (e.button == 0) at(e, 2); });
  c.addEventListener('pointercancel', function (e) { at(e, 2); });
  c.addEventListener('contextmenu', function (e) { e.preventDefault(); });
});

// The next queued pointer event: 0 move, 1 press, 2 release; -1 when there is none.
EM_JS(int, welko_next_pointer, (float* x, float* y), {
  var q = Module.welkoPointer;
  if (!q || q.length == 0) return -1;
  var e = q.shift();
  HEAPF32[x >> 2] = e[1];
  HEAPF32[y >> 2] = e[2];
  return e[0];
});

// The frame (premultiplied BGRA bytes, opaque) onto the canvas.
EM_JS(void, welko_present, (const unsigned char* pixels, int width, int height, int stride), {
  var c = Module['canvas'];
  var ctx = Module.welkoContext || (Module.welkoContext = c.getContext('2d', {alpha: false}));
  var img = Module.welkoImage;
  if (!img || img.width != width || img.height != height) img = Module.welkoImage = ctx.createImageData(width, height);
  var out = img.data;
  var i = 0;
  for (var y = 0; y < height; ++y) {
    var p = pixels + y * stride;
    for (var x = 0; x < width; ++x, p += 4, i += 4) {
      out[i] = HEAPU8[p + 2];
      out[i + 1] = HEAPU8[p + 1];
      out[i + 2] = HEAPU8[p];
      out[i + 3] = 255;
    }
  }
  ctx.putImageData(img, 0, 0);
});

namespace {
struct Loop {
  Engine* engine = nullptr;
  WebRenderer* renderer = nullptr;
  WebGlRenderer* gl = nullptr;  // when set, it draws and `renderer` is unused
  double last = 0;
};

void Frame(void* arg) {
  Loop& loop = *static_cast<Loop*>(arg);
  Engine& engine = *loop.engine;
  int w = 0, h = 0;
  welko_canvas_size(&w, &h);
  engine.screenWidth = w;
  engine.screenHeight = h;
  if (loop.gl)
    loop.gl->Resize(w, h);
  else
    loop.renderer->Resize(w, h);
  float x = 0, y = 0;
  for (int kind; (kind = welko_next_pointer(&x, &y)) >= 0;) {
    // The engine's screen points run up from the bottom edge.
    engine.input().FeedPointerMove({x, float(h) - y});
    if (kind == 1) engine.input().FeedPointerButton(0, true);
    if (kind == 2) engine.input().FeedPointerButton(0, false);
  }
  const double now = emscripten_get_now() / 1000.0;
  // As on the desktop: the real time elapsed, at most a fifteenth of a second a frame.
  const double dt = std::clamp(now - loop.last, 0.0, 1.0 / 15.0);
  loop.last = now;
  engine.Step(dt);
  engine.Render();
  // WebGL's frame reaches the page by itself when this callback returns.
  if (loop.gl) return;
  loop.renderer->EndFrame();
  if (loop.renderer->pixels())
    welko_present(loop.renderer->pixels(), loop.renderer->width(), loop.renderer->height(), loop.renderer->stride());
}
}  // namespace

void WebPage::Run(Engine& engine, WebRenderer& canvas, WebGlRenderer* gl) {
  static Loop loop;
  loop.engine = &engine;
  loop.renderer = &canvas;
  loop.gl = gl;
  loop.last = emscripten_get_now() / 1000.0;
  int w = 0, h = 0;
  welko_canvas_size(&w, &h);
  engine.screenWidth = w;
  engine.screenHeight = h;
  if (gl) {
    gl->Resize(w, h);
    engine.renderer = gl;
  } else {
    canvas.Resize(w, h);
    engine.renderer = &canvas;
  }
  welko_listen();
  emscripten_set_main_loop_arg(Frame, &loop, 0, 1);
  __builtin_unreachable();
}
