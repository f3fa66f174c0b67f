#include "platform/web/WebPage.h"

#include <emscripten.h>

#include <algorithm>
#include <map>
#include <string>

#include "platform/AudioClips.h"
#include "platform/Display.h"
#include "platform/Engine.h"
#include "platform/Input.h"
#include "platform/TouchWording.h"
#include "platform/web/WebGlRenderer.h"
#include "platform/web/WebKeys.h"
#include "platform/web/WebRenderer.h"

namespace {
// What a frame may spend making music a piece at a time (the rest of a frame costs a few ms), and
// the frames that have no time for it: after a frame that took this long by itself (the first
// frames paint the art), music waits, though never more than a few frames in a row.
constexpr double kMusicSliceSeconds = 0.005;
constexpr double kBusyFrameMs = 20;
constexpr int kMostFramesWithoutMusic = 8;

struct Page {
  Engine* engine = nullptr;
  WebRenderer* renderer = nullptr;
  WebGlRenderer* gl = nullptr;  // when set, it draws and `renderer` is unused
  double last = 0;
  std::function<void()> onHide;
  // Each finger's touch number, the smallest one free when it went down.
  std::map<int, int> fingers;
  std::map<int, Vec2> fingerAt;
  bool hidden = false;
  // The page was left (closed, reloaded, navigated away): the program has ended, as the desktop's
  // does when its window closes.
  bool left = false;
  // The last frame's own cost, and the frames in a row that made no music.
  double lastFrameMs = 0;
  int framesWithoutMusic = 0;

  void ReleaseTouches() {
    if (!engine) return;
    for (auto& [slot, at] : fingerAt) engine->input().FeedTouch(slot, at, TouchPhase::Canceled);
    fingers.clear();
    fingerAt.clear();
  }
};

Page& ThePage() {
  static Page page;
  return page;
}
}  // namespace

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

EM_JS(int, welko_coarse_pointer, (), {
  return window.matchMedia && window.matchMedia('(pointer: coarse)').matches &&
         !window.matchMedia('(any-pointer: fine)').matches ? 1 : 0;
});

// The page's events, each handed to the program as it comes (between frames, as the desktop's
// window handles its own before a frame). Positions are canvas pixels from the bottom left.
EM_JS(void, welko_listen, (), {
  var c = Module['canvas'];
  function x(e) { var r = c.getBoundingClientRect(); return (e.clientX - r.left) * c.width / r.width; }
  function y(e) { var r = c.getBoundingClientRect(); return c.height - (e.clientY - r.top) * c.height / r.height; }
  // 0 left, 1 right, 2 middle, as the game counts them.
  function button(e) { return e.button == 0 ? 0 : e.button == 2 ? 1 : e.button == 1 ? 2 : -1; }
  var TOUCH_BEGAN = 0, TOUCH_MOVED = 1, TOUCH_ENDED = 3, TOUCH_CANCELED = 4;
  c.style.touchAction = 'none';
  c.addEventListener('pointermove', function (e) {
    if (e.pointerType == 'touch') _welko_touch(e.pointerId, TOUCH_MOVED, x(e), y(e));
    else _welko_pointer(-1, 0, x(e), y(e));
  });
  c.addEventListener('pointerdown', function (e) {
    c.setPointerCapture(e.pointerId);
    e.preventDefault();
    if (e.pointerType == 'touch') _welko_touch(e.pointerId, TOUCH_BEGAN, x(e), y(e));
    else _welko_pointer(button(e), 1, x(e), y(e));
  });
  c.addEventListener('pointerup', function (e) {
    if (e.pointerType == 'touch') _welko_touch(e.pointerId, TOUCH_ENDED, x(e), y(e));
    else _welko_pointer(button(e), 0, x(e), y(e));
  });
  c.addEventListener('pointercancel', function (e) {
    if (e.pointerType == 'touch') _welko_touch(e.pointerId, TOUCH_CANCELED, x(e), y(e));
    else _welko_pointer(button(e), 0, x(e), y(e));
  });
  c.addEventListener('contextmenu', function (e) { e.preventDefault(); });
  c.addEventListener('wheel', function (e) {
    // A notch is about 100 pixels, 3 lines or one page; the game counts notches, up positive.
    var unit = e.deltaMode == 1 ? 1 / 3 : e.deltaMode == 2 ? 1 : 1 / 100;
    _welko_wheel(e.deltaX * unit, -e.deltaY * unit);
    e.preventDefault();
  }, { passive: false });
  function key(e, down) {
    if (e.isComposing) return;
    var alt = e.key == 'Enter' && e.altKey;
    // The browser keeps its own shortcuts and function keys; the game has the rest, F11 and Alt+Enter.
    var fn = /^F[0-9]+$/.test(e.key) && e.key != 'F11';
    if (!e.ctrlKey && !e.metaKey && !fn) e.preventDefault();
    if (e.repeat) return;
    var names = _welko_key_names();
    stringToUTF8(e.key || "", names, 32);
    stringToUTF8(e.code || "", names + 32, 32);
    _welko_key(down ? 1 : 0, alt ? 1 : 0);
  }
  window.addEventListener('keydown', function (e) { key(e, true); });
  window.addEventListener('keyup', function (e) { key(e, false); });
  window.addEventListener('blur', function () { _welko_focus(0); });
  window.addEventListener('focus', function () { _welko_focus(1); });
  document.addEventListener('visibilitychange', function () { _welko_visible(document.visibilityState == 'hidden' ? 0 : 1); });
  // Leaving the page is closing the game: what the desktop does as it quits is done here (a
  // ranked match left unfinished counts as a loss), and the saves stored. A page the browser
  // kept and shows again starts afresh, as the desktop's game would when opened again.
  window.addEventListener('pagehide', function () { _welko_leave(); });
  window.addEventListener('pageshow', function (e) {
    if (e.persisted) { if (_welko_has_left()) location.reload(); else _welko_visible(1); }
  });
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

extern "C" {
// A mouse or pen: button -1 is a move alone.
EMSCRIPTEN_KEEPALIVE void welko_pointer(int button, int down, float x, float y) {
  Page& p = ThePage();
  if (!p.engine) return;
  Input& in = p.engine->input();
  in.FeedPointerMove({x, y});
  if (button < 0) return;
  if (down) TouchWording::Set(false);
  in.FeedPointerButton(button, down != 0);
}

EMSCRIPTEN_KEEPALIVE void welko_touch(int pointerId, int phase, float x, float y) {
  Page& p = ThePage();
  if (!p.engine) return;
  const TouchPhase ph = TouchPhase(phase);
  int slot = -1;
  if (auto it = p.fingers.find(pointerId); it != p.fingers.end()) {
    slot = it->second;
  } else if (ph == TouchPhase::Began) {
    slot = 0;
    while (p.fingerAt.count(slot)) ++slot;
    p.fingers[pointerId] = slot;
  } else {
    return;  // a finger that went down before the page was watching
  }
  if (ph == TouchPhase::Began) TouchWording::Set(true);
  p.fingerAt[slot] = {x, y};
  p.engine->input().FeedTouch(slot, {x, y}, ph);
  if (ph == TouchPhase::Ended || ph == TouchPhase::Canceled) {
    p.fingers.erase(pointerId);
    p.fingerAt.erase(slot);
  }
}

EMSCRIPTEN_KEEPALIVE void welko_wheel(float dx, float dy) {
  if (Engine* e = ThePage().engine) e->input().FeedWheel({dx, dy});
}

// The key's `key` and `code`, written by the page before it calls welko_key.
char gKeyNames[64];
EMSCRIPTEN_KEEPALIVE char* welko_key_names() { return gKeyNames; }

EMSCRIPTEN_KEEPALIVE void welko_key(int down, int altEnter) {
  Engine* e = ThePage().engine;
  if (!e) return;
  gKeyNames[31] = gKeyNames[63] = '\0';
  const Key k = WebKeys::FromEvent(gKeyNames, gKeyNames + 32);
  if (down && (k == Key::F11 || altEnter)) {
    // The same stored choice as the settings' Apply, as on the desktop.
    Display::ToggleFullscreenRemembered();
    // Alt+Enter belongs to the page, not to the game's Return.
    if (altEnter) return;
  }
  if (k != Key::None) e->input().FeedKey(k, down != 0);
}

EMSCRIPTEN_KEEPALIVE void welko_focus(int focused) {
  Page& p = ThePage();
  if (!p.engine) return;
  if (!focused) {
    // Keys and buttons held when the page lost focus would otherwise stay held.
    p.ReleaseTouches();
    p.engine->input().ReleaseAll();
  }
  p.engine->SetFocus(focused != 0);
}

EMSCRIPTEN_KEEPALIVE void welko_visible(int visible) {
  Page& p = ThePage();
  if (!p.engine || p.left || p.hidden == !visible) return;
  p.hidden = !visible;
  p.engine->SetPaused(p.hidden);
  if (p.hidden && p.onHide) p.onHide();
}

EMSCRIPTEN_KEEPALIVE void welko_leave() {
  Page& p = ThePage();
  if (!p.engine || p.left) return;
  p.left = true;
  p.hidden = true;
  p.engine->SetPaused(true);
  // Every component's quit step, as the desktop's window runs them when it closes: the match's
  // result is written now, before the saves are stored.
  p.engine->Quit();
  if (p.onHide) p.onHide();
}

EMSCRIPTEN_KEEPALIVE int welko_has_left() { return ThePage().left ? 1 : 0; }
}

namespace {
void Frame(void*) {
  Page& page = ThePage();
  // Nothing runs after the program has ended.
  if (page.left) return;
  Engine& engine = *page.engine;
  int w = 0, h = 0;
  welko_canvas_size(&w, &h);
  engine.screenWidth = w;
  engine.screenHeight = h;
  if (page.gl)
    page.gl->Resize(w, h);
  else
    page.renderer->Resize(w, h);
  // Music for the next track, a piece a frame.
  if (page.lastFrameMs < kBusyFrameMs || page.framesWithoutMusic >= kMostFramesWithoutMusic) {
    AudioClips::RenderSlices(kMusicSliceSeconds);
    page.framesWithoutMusic = 0;
  } else {
    ++page.framesWithoutMusic;
  }
  const double start = emscripten_get_now();
  const double now = start / 1000.0;
  // As on the desktop: the real time elapsed, at most a fifteenth of a second a frame.
  const double dt = std::clamp(now - page.last, 0.0, 1.0 / 15.0);
  page.last = now;
  engine.Step(dt);
  engine.Render();
  // WebGL's frame reaches the page by itself when this callback returns.
  if (!page.gl) {
    page.renderer->EndFrame();
    if (page.renderer->pixels())
      welko_present(page.renderer->pixels(), page.renderer->width(), page.renderer->height(), page.renderer->stride());
  }
  page.lastFrameMs = emscripten_get_now() - start;
}
}  // namespace

bool WebPage::TouchScreenFirst() { return welko_coarse_pointer() != 0; }

void WebPage::OnHide(std::function<void()> onHide) { ThePage().onHide = std::move(onHide); }

void WebPage::Run(Engine& engine, WebRenderer& canvas, WebGlRenderer* gl) {
  Page& page = ThePage();
  page.engine = &engine;
  page.renderer = &canvas;
  page.gl = gl;
  page.last = emscripten_get_now() / 1000.0;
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
  emscripten_set_main_loop_arg(Frame, nullptr, 0, 1);
  __builtin_unreachable();
}
