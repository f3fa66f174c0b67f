/*
 * Connects the display interface to the page: full screen, the canvas size and opening links. The
 * methods are thin calls into JavaScript and keep no state, so each answer is read from the
 * document at that moment.
 */
#include "platform/web/WebDisplay.h"

#include <emscripten.h>

#include "platform/Log.h"

EM_JS(void, welko_set_fullscreen, (int on), {
  var d = document;
  var el = d.documentElement;
  var now = !!(d.fullscreenElement || d.webkitFullscreenElement);
  if (!!on == now) return;
  try {
    // Falls back to the webkit-prefixed calls where the standard ones are absent. Those may return
    // nothing, so the result is checked before a handler is attached.
    var asked = on ? (el.requestFullscreen ? el.requestFullscreen() : el.webkitRequestFullscreen && el.webkitRequestFullscreen())
                   : (d.exitFullscreen ? d.exitFullscreen() : d.webkitExitFullscreen && d.webkitExitFullscreen());
    // A refusal can arrive later as a rejected promise or at once as an exception; both end as a
    // console warning.
    if (asked && asked.catch) asked.catch(function (e) { console.warn('Full screen refused: ' + e); });
  } catch (e) {
    console.warn('Full screen refused: ' + e);
  }
});

EM_JS(int, welko_is_fullscreen, (), {
  return (document.fullscreenElement || document.webkitFullscreenElement) ? 1 : 0;
});

EM_JS(void, welko_page_size, (int* width, int* height), {
  var c = Module['canvas'];
  HEAP32[width >> 2] = c.width;
  HEAP32[height >> 2] = c.height;
});

EM_JS(int, welko_open_url, (const char* url), {
  var w = window.open(UTF8ToString(url), '_blank', 'noopener');
  return 1;
});

void WebDisplay::SetFullscreen(bool on) { welko_set_fullscreen(on ? 1 : 0); }

bool WebDisplay::IsFullscreen() const { return welko_is_fullscreen() != 0; }

void WebDisplay::SetResolution(int, int) {}

std::vector<std::pair<int, int>> WebDisplay::Resolutions() const {
  int w = 0, h = 0;
  welko_page_size(&w, &h);
  return {{w, h}};
}

bool WebDisplay::OpenURL(const std::string& url) {
  // Only the web's own addresses: anything else (javascript:, data:) is not opened.
  if (url.rfind("https://", 0) != 0 && url.rfind("http://", 0) != 0) {
    Log::Warning("Couldn't open " + url + ": not a web address");
    return false;
  }
  return welko_open_url(url.c_str()) != 0;
}
