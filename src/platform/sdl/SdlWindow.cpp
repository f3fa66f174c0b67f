#include "platform/sdl/SdlWindow.h"

#include <SDL.h>

#include <algorithm>
#include <csignal>

#include "platform/AudioBackend.h"
#include "platform/Engine.h"
#include "platform/Input.h"
#include "platform/Log.h"
#include "platform/headless/HeadlessAudio.h"
#include "platform/sdl/SdlAudio.h"
#include "platform/sdl/SdlDisplay.h"
#include "platform/sdl/SdlInput.h"
#include "platform/sdl/SdlRenderer.h"
#include "platform/sdl/SoftwareRasteriser.h"

namespace {
// A terminate or interrupt signal (the session logging out, a shutdown, Ctrl+C in a terminal)
// ends the game at once, as a close the player has already answered: nobody is there to answer
// a question, and whoever sent it kills what does not go. SDL's own handlers would turn it into a
// quit that asks first.
volatile std::sig_atomic_t gTerminated = 0;
extern "C" void OnTerminateSignal(int) { gTerminated = 1; }

void TakeTerminateSignals() {
  gTerminated = 0;
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  struct sigaction action {};
  action.sa_handler = OnTerminateSignal;
  sigemptyset(&action.sa_mask);
  sigaction(SIGTERM, &action, nullptr);
  sigaction(SIGINT, &action, nullptr);
}
}  // namespace

namespace {
constexpr double kMaxFrame = 1.0 / 15.0;
constexpr double kFirstFrame = 1.0 / 60.0;
}  // namespace

struct SdlWindow::Impl {
  Engine* engine = nullptr;
  bool sdlStarted = false;
  bool vsync = false;
  int maxFps = 60;
  double clockRate = 1;
  SDL_Window* window = nullptr;
  SDL_Renderer* sdlRenderer = nullptr;
  // With the software renderer the frame is drawn straight into the window's own surface by our
  // span blender (SdlRenderer::SetTargetSurface) and shown with SDL_UpdateWindowSurface; null
  // otherwise. The window owns it; a resize replaces it.
  SDL_Surface* windowSurface = nullptr;
  std::unique_ptr<SdlRenderer> renderer;
  std::unique_ptr<AudioBackend> audio;
  std::unique_ptr<SdlDisplay> display;
  SdlInput input;
  SdlWindow::Playback playback;
  std::string shownTitle;
  // Set by a close gesture among the events of this frame, answered once they are all handled.
  bool closeAsked = false;

  // Switches a software renderer to drawing into the window's surface; false (and nothing
  // changed) when the surface is not plain 32-bit memory our blender can write.
  bool UseWindowSurface() {
    SDL_Surface* s = SDL_GetWindowSurface(window);
    if (!s || SDL_MUSTLOCK(s) ||
        (s->format->format != SDL_PIXELFORMAT_ARGB8888 && s->format->format != SDL_PIXELFORMAT_RGB888))
      return false;
    SDL_Renderer* r = SDL_CreateSoftwareRenderer(s);
    if (!r) return false;
    if (engine && engine->renderer == renderer.get()) engine->renderer = nullptr;
    renderer.reset();  // its textures belong to the old SDL renderer
    if (sdlRenderer) SDL_DestroyRenderer(sdlRenderer);
    sdlRenderer = r;
    windowSurface = s;
    renderer = std::make_unique<SdlRenderer>(sdlRenderer);
    renderer->SetTargetSurface(s);
    if (engine) engine->renderer = renderer.get();
    return true;
  }

  void Present() {
    if (windowSurface) {
      SDL_RenderFlush(sdlRenderer);
      SDL_UpdateWindowSurface(window);
    } else {
      SDL_RenderPresent(sdlRenderer);
    }
  }

  void UpdateScreenSize() {
    // A resized window has a new surface: draw into that one.
    if (windowSurface) {
      SDL_Surface* s = SDL_GetWindowSurface(window);
      if (s != windowSurface || (s && (s->w != windowSurface->w || s->h != windowSurface->h)))
        if (!UseWindowSurface()) return;
    }
    int w = 0, h = 0;
    if (SDL_GetRendererOutputSize(sdlRenderer, &w, &h) != 0 || w <= 0 || h <= 0) return;
    // A replay keeps the screen of its recording: the pointer positions are in its pixels.
    if (!playback.step) {
      engine->screenWidth = w;
      engine->screenHeight = h;
    }
    input.SetDrawableSize(w, h);
  }

  void LoseFocus() {
    // Keys and buttons held when the window lost focus would otherwise stay held.
    input.ReleaseTouches(engine->input());
    engine->input().ReleaseAll();
    engine->SetFocus(false);
  }

  // Watching a replay: the window's own events never reach the game (they would change the
  // match being played back); closing closes, keys steer the playback.
  bool HandlePlaybackEvent(const SDL_Event& e) {
    if (e.type == SDL_QUIT) return false;
    if (e.type == SDL_WINDOWEVENT) {
      if (e.window.event == SDL_WINDOWEVENT_CLOSE) return false;
      if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED || e.window.event == SDL_WINDOWEVENT_RESIZED) UpdateScreenSize();
      return true;
    }
    if (e.type == SDL_KEYDOWN && !e.key.repeat && playback.key) playback.key(SdlInput::KeyFromSdl(e.key.keysym.sym));
    return true;
  }

  // Returns false when the window should close.
  bool HandleEvent(const SDL_Event& e) {
    if (playback.step) return HandlePlaybackEvent(e);
    switch (e.type) {
      // One click on the window's close button arrives as a window close followed by a quit:
      // both are one request, answered after the frame's events (see PollEvents).
      case SDL_QUIT: closeAsked = true; return true;
      case SDL_WINDOWEVENT:
        switch (e.window.event) {
          case SDL_WINDOWEVENT_FOCUS_LOST: LoseFocus(); break;
          case SDL_WINDOWEVENT_FOCUS_GAINED: engine->SetFocus(true); break;
          case SDL_WINDOWEVENT_SIZE_CHANGED:
          case SDL_WINDOWEVENT_RESIZED: UpdateScreenSize(); break;
          case SDL_WINDOWEVENT_CLOSE: closeAsked = true; return true;
          default: break;
        }
        return true;
      case SDL_APP_WILLENTERBACKGROUND: engine->SetPaused(true); return true;
      case SDL_APP_DIDENTERFOREGROUND: engine->SetPaused(false); return true;
      case SDL_KEYDOWN: {
        SDL_Keycode k = e.key.keysym.sym;
        bool altEnter = (k == SDLK_RETURN || k == SDLK_KP_ENTER) && (e.key.keysym.mod & KMOD_ALT);
        if (k == SDLK_F11 || altEnter) {
          // The same stored choice as the settings' Apply, so the next start opens the same way.
          if (!e.key.repeat) Display::ToggleFullscreenRemembered();
          // Alt+Enter belongs to the window, not to the game's Return.
          if (altEnter) return true;
        }
        break;
      }
      default: break;
    }
    input.Handle(e, engine->input());
    return true;
  }

  // The replay's progress along the bottom edge, and its state in the title bar.
  void DrawPlayback() {
    int w = 0, h = 0;
    if (SDL_GetRendererOutputSize(sdlRenderer, &w, &h) != 0 || w <= 0 || h <= 0) return;
    float p = playback.progress ? std::clamp(playback.progress(), 0.f, 1.f) : 0.f;
    const int bar = std::max(6, h / 90);
    SDL_Rect back{0, h - bar, w, bar};
    SDL_Rect done{0, h - bar, int(float(w) * p), bar};
    SDL_SetRenderDrawBlendMode(sdlRenderer, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(sdlRenderer, 0, 0, 0, 160);
    SDL_RenderFillRect(sdlRenderer, &back);
    SDL_SetRenderDrawColor(sdlRenderer, 255, 214, 90, 255);
    SDL_RenderFillRect(sdlRenderer, &done);
    if (playback.title) {
      std::string t = playback.title();
      if (t != shownTitle) {
        SDL_SetWindowTitle(window, t.c_str());
        shownTitle = t;
      }
    }
  }
};

SdlWindow::SdlWindow() : impl_(std::make_unique<Impl>()) {}

SdlWindow::~SdlWindow() { Close(); }

bool SdlWindow::Open(Engine& engine, const SdlWindowOptions& options, std::string& error) {
  Close();
  Impl& m = *impl_;
  // Asked before SDL starts here: the answer must not load GL into this process.
  const std::string probedGl = SoftwareRasteriser::ProbeGlRenderer();
  SdlInput::SetHints();
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  SDL_SetHint(SDL_HINT_APP_NAME, options.title.c_str());
  TakeTerminateSignals();
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    error = SDL_GetError();
    SDL_Quit();
    return false;
  }
  m.sdlStarted = true;
  // With no display SDL falls back to its invisible drivers by itself; the game would then run
  // unseen, so that counts as no display unless someone asked for such a driver.
  const char* driver = SDL_GetCurrentVideoDriver();
  const char* asked = SDL_getenv("SDL_VIDEODRIVER");
  bool invisible = driver && (!SDL_strcmp(driver, "offscreen") || !SDL_strcmp(driver, "dummy"));
  if (invisible && !(asked && *asked)) {
    error = "no display found (is DISPLAY or WAYLAND_DISPLAY set?)";
    Close();
    return false;
  }
  if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0)
    Log::Info(std::string("No game controller support: ") + SDL_GetError());

  Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  // No size asked for: fit the desktop (80 % of its height at 16:9), in the window's points.
  int width = options.width, height = options.height;
  if (width <= 0 || height <= 0) {
    SDL_Rect usable{0, 0, 1280, 720};
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0) {
      SDL_DisplayMode mode;
      if (SDL_GetDesktopDisplayMode(0, &mode) == 0) usable = {0, 0, mode.w, mode.h};
    }
    auto size = Display::FirstWindowSize(usable.w, usable.h);
    width = size.first;
    height = size.second;
  }
  auto makeWindow = [&] {
    m.window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                std::max(width, 320), std::max(height, 200), flags);
    if (m.window) SDL_SetWindowMinimumSize(m.window, 640, 360);
    return m.window != nullptr;
  };
  if (!makeWindow()) {
    error = SDL_GetError();
    Close();
    return false;
  }
  // OpenGL on the CPU costs most of a core and a hundred megabytes more than our own blender
  // drawing into the window's surface: there the window draws in software.
  if (SoftwareRasteriser::Named(probedGl)) {
    Log::Info("OpenGL here is a software rasteriser (" + probedGl + "): drawing in software");
  } else {
    Uint32 rflags = SDL_RENDERER_ACCELERATED | (options.vsync ? SDL_RENDERER_PRESENTVSYNC : 0);
    m.sdlRenderer = SDL_CreateRenderer(m.window, -1, rflags);
  }
  // Without an answer from the probe, the renderer itself tells.
  const std::string gl = SoftwareRasteriser::GlRendererOf(m.sdlRenderer);
  if (SoftwareRasteriser::Named(gl)) {
    // The window is made again without GL, so that GL's threads go with the old one.
    Log::Info("OpenGL here is a software rasteriser (" + gl + "): drawing in software");
    SDL_DestroyRenderer(m.sdlRenderer);
    m.sdlRenderer = nullptr;
    SDL_DestroyWindow(m.window);
    m.window = nullptr;
    if (!makeWindow()) {
      error = SDL_GetError();
      Close();
      return false;
    }
  }
  if (!m.sdlRenderer) {
    // The window's surface as plain memory: presenting it through a GL texture would bring
    // the same rasteriser back.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    m.sdlRenderer = SDL_CreateRenderer(m.window, -1, SDL_RENDERER_SOFTWARE);
  }
  if (!m.sdlRenderer) {
    error = SDL_GetError();
    Close();
    return false;
  }
  SDL_RendererInfo info;
  if (SDL_GetRendererInfo(m.sdlRenderer, &info) == 0) {
    m.vsync = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
    Log::Info(std::string("Renderer: ") + info.name + (m.vsync ? " (vsync)" : ""));
  }
  m.maxFps = options.maxFps;
  m.clockRate = options.clockRate > 0 ? options.clockRate : 1;
  m.renderer = std::make_unique<SdlRenderer>(m.sdlRenderer);
  m.engine = &engine;
  if (m.renderer->software() && m.UseWindowSurface()) Log::Info("Drawing into the window's surface");
  m.display = std::make_unique<SdlDisplay>(m.window);
  // Without sound (asked for, or no device) the game runs silent.
  m.audio = options.sound ? SdlAudio::Open() : std::make_unique<HeadlessAudio>();
  m.input.SetWindow(m.window);

  engine.renderer = m.renderer.get();
  engine.audio = m.audio.get();
  Display::Set(m.display.get());
  m.UpdateScreenSize();
  return true;
}

bool SdlWindow::PollEvents() {
  Impl& m = *impl_;
  bool running = true;
  SDL_Event e;
  m.closeAsked = false;
  while (SDL_PollEvent(&e))
    if (!m.HandleEvent(e)) running = false;
  if (!running || gTerminated) return false;
  // The game may ask the player first (leaving a ranked match counts as a loss): the window
  // stays open only while it asks (AskToClose is true when it may close now). However many close
  // events one gesture made, it is asked once.
  if (m.closeAsked && m.engine->AskToClose()) return false;
  if (beforeFrame) beforeFrame();
  m.UpdateScreenSize();
  return true;
}

bool SdlWindow::DrawFrame(double dt) {
  Impl& m = *impl_;
  Engine& engine = *m.engine;
  if (m.playback.step) m.playback.step(dt);
  else engine.Step(dt);
  if (engine.QuitRequested()) return false;
  engine.Render();
  if (m.playback.step) m.DrawPlayback();
  m.Present();
  return true;
}

bool SdlWindow::StepFrame(double dt) {
  if (!impl_->engine) return false;
  return PollEvents() && DrawFrame(dt);
}

int SdlWindow::Run() {
  Impl& m = *impl_;
  if (!m.engine) return 1;
  Engine& engine = *m.engine;
  const double freq = double(SDL_GetPerformanceFrequency());
  uint64_t last = 0;
  bool running = true;
  while (running) {
    const uint64_t frameStart = SDL_GetPerformanceCounter();
    if (!PollEvents()) break;
    const uint64_t now = SDL_GetPerformanceCounter();
    double dt = last ? std::min(double(now - last) / freq * m.clockRate, kMaxFrame) : kFirstFrame;
    last = now;
    if (!DrawFrame(dt)) break;
    // Vsync normally paces the loop; when it does not (no vsync, a hidden window), sleep out the
    // rest of the frame instead of spinning.
    if (m.maxFps > 0) {
      double spent = double(SDL_GetPerformanceCounter() - frameStart) / freq;
      double target = 1.0 / m.maxFps;
      if (spent < target - 0.001) SDL_Delay(Uint32((target - spent) * 1000.0));
    }
  }
  if (beforeQuit) beforeQuit();
  engine.Quit();
  return 0;
}

void SdlWindow::SetPlayback(Playback playback, int width, int height) {
  Impl& m = *impl_;
  m.playback = std::move(playback);
  if (m.window && width > 0 && height > 0) {
    SDL_SetWindowFullscreen(m.window, 0);
    SDL_SetWindowSize(m.window, width, height);
  }
}

void SdlWindow::SetIcon(const Image& icon) {
  Impl& m = *impl_;
  if (!m.window || icon.Empty()) return;
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(icon.rgba.data()), icon.width,
                                                            icon.height, 32, icon.width * 4, SDL_PIXELFORMAT_RGBA32);
  if (!surface) return;
  SDL_SetWindowIcon(m.window, surface);
  SDL_FreeSurface(surface);
}

void SdlWindow::Close() {
  Impl& m = *impl_;
  if (m.engine) {
    if (m.engine->renderer == m.renderer.get()) m.engine->renderer = nullptr;
    if (m.engine->audio == m.audio.get()) m.engine->audio = nullptr;
    m.engine = nullptr;
  }
  if (m.display) Display::Set(nullptr);
  m.input.CloseControllers();
  m.input.SetWindow(nullptr);
  m.renderer.reset();  // its textures belong to the SDL renderer
  m.audio.reset();
  m.display.reset();
  if (m.sdlRenderer) SDL_DestroyRenderer(m.sdlRenderer);
  m.sdlRenderer = nullptr;
  m.windowSurface = nullptr;
  if (m.window) SDL_DestroyWindow(m.window);
  m.window = nullptr;
  if (m.sdlStarted) SDL_Quit();
  m.sdlStarted = false;
}
