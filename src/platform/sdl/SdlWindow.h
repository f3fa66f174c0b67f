#pragma once
// The game's window and frame loop: opens a resizable, high-DPI aware window with its renderer,
// audio, input and display backends, hands them to the engine, and runs frames until the window
// is closed or the engine asks to quit. Free of SDL types so that main() need not include SDL.
#include <memory>
#include <string>

class Engine;

struct SdlWindowOptions {
  std::string title = "Welko";
  int width = 1280;
  int height = 720;
  bool fullscreen = false;
  bool vsync = true;
  // Frames are held to this rate when vsync does not hold them (0 = no cap).
  int maxFps = 60;
};

class SdlWindow {
 public:
  SdlWindow();
  ~SdlWindow();
  SdlWindow(const SdlWindow&) = delete;
  SdlWindow& operator=(const SdlWindow&) = delete;

  // Opens everything and attaches the backends to the engine. False with the reason in error
  // when there is no display or the window cannot be made; the engine is left untouched then.
  bool Open(Engine& engine, const SdlWindowOptions& options, std::string& error);
  // Runs frames (poll events, step with the real elapsed time capped at 1/15 s, render, present)
  // until the window closes or Engine::QuitRequested(); runs Engine::Quit() and returns the exit
  // code (0).
  int Run();
  // Detaches the backends from the engine and closes the window (also done by the destructor).
  void Close();

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};
