#pragma once
// The game in a browser page: the frame loop on the browser's animation frames
// (emscripten_set_main_loop), the frame put on the page's canvas at the device's own pixels,
// and the page's events fed to the engine between frames, as the desktop's window feeds its own:
//   - pointer events: a mouse or pen is the pointer, each finger a touch (the first one also the
//     pointer), and the last pointer pressed tells the words whether to say tap or click;
//   - keys, by the game's own names (WebKeys); F11 and Alt+Enter toggle full screen;
//   - the scroll wheel;
//   - focus: keys and buttons held are let go and the game is told (the music pauses);
//   - a hidden page is a paused game, and whenever the page is hidden or goes, `onHide` runs
//     (the program writes what it holds back and stores the saves).
#include <functional>

class Engine;
class WebGlRenderer;
class WebRenderer;

class WebPage {
 public:
  // Whether the device's main pointer is a finger (a phone), for the words before any press.
  static bool TouchScreenFirst();
  // Runs when the page is hidden or goes; set before Run.
  static void OnHide(std::function<void()> onHide);
  // Attaches a renderer to the engine (WebGL2 when `gl` is given, else the Canvas 2D one) and
  // runs frames for as long as the page is open; does not return.
  [[noreturn]] static void Run(Engine& engine, WebRenderer& canvas, WebGlRenderer* gl);
};
