#pragma once
// The game in a browser page: the frame loop on the browser's animation frames
// (emscripten_set_main_loop), the frame put on the page's canvas at the device's own pixels,
// and the canvas's pointer events (mouse, pen and touch alike) fed to the engine as the pointer.
class Engine;
class WebGlRenderer;
class WebRenderer;

class WebPage {
 public:
  // Attaches a renderer to the engine (WebGL2 when `gl` is given, else the Canvas 2D one) and
  // runs frames for as long as the page is open; does not return.
  [[noreturn]] static void Run(Engine& engine, WebRenderer& canvas, WebGlRenderer* gl);
};
