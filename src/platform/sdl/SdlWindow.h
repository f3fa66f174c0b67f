#pragma once
// The game's window and frame loop: opens a resizable, high-DPI aware window with its renderer,
// audio, input and display backends, hands them to the engine, and runs frames until the window
// is closed or the engine asks to quit. Free of SDL types so that main() need not include SDL.
#include <functional>
#include <memory>
#include <string>

#include "platform/Input.h"

#include "platform/Image.h"

class Engine;

struct SdlWindowOptions {
  std::string title = "Welko";
  // 0 × 0: fit the desktop (Display::FirstWindowSize).
  int width = 1280;
  int height = 720;
  bool fullscreen = false;
  // False: no audio device is opened; the game runs silent.
  bool sound = true;
  bool vsync = true;
  // Frames are held to this rate when vsync does not hold them (0 = no cap).
  int maxFps = 60;
  // Seconds of the game's clock per second of the wall clock: each frame steps its measured
  // duration times this (still capped at 1/15 s), so an uncapped loop can play a match faster
  // than it would be played (tests); 1 for the game.
  double clockRate = 1;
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
  // One frame of that loop with a given time step and no pacing (benchmarks and tools): events,
  // step, draw, present. False when the window closed or the engine asked to quit.
  bool StepFrame(double dt);
  // The window's icon (straight RGBA); nothing before Open.
  void SetIcon(const Image& icon);
  // Detaches the backends from the engine and closes the window (also done by the destructor).
  void Close();

  // Called once when the loop ends, before the engine's quit step.
  std::function<void()> beforeQuit;
  // Called every frame after the window's events are handled, before the frame is stepped
  // (a test can feed input there as a player would).
  std::function<void()> beforeFrame;

  // Watching a replay: nothing of the window's own input reaches the game and the game keeps the
  // screen size the replay sets. Each frame calls `step` with the real seconds elapsed (capped
  // like a frame) instead of stepping the engine, key presses go to `key`, and a progress bar
  // of `progress()` (0..1) runs along the bottom edge with `title()` in the title bar.
  struct Playback {
    std::function<void(double realSeconds)> step;
    std::function<void(Key key)> key;
    std::function<float()> progress;
    std::function<std::string()> title;
  };
  // Before Run; also sizes the window to the given screen size.
  void SetPlayback(Playback playback, int width, int height);

 private:
  // The two halves of a frame of Run: the window's events, then step, draw and present.
  bool PollEvents();
  bool DrawFrame(double dt);
  struct Impl;
  std::unique_ptr<Impl> impl_;
};
