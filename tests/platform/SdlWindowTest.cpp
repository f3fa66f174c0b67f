// The window's own frame on the software renderer: drawn by our blender into the window's surface
// (the dummy video driver stands in for a display).
#include <SDL.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#include <csignal>

#include <string>

#include "platform/Camera.h"
#include "platform/Engine.h"
#include "platform/Session.h"
#include "platform/Image.h"
#include "platform/Object.h"
#include "platform/RenderBackend.h"
#include "platform/SpriteRenderer.h"
#include "platform/Sprites.h"
#include "platform/sdl/SdlWindow.h"

namespace {
// A small window on SDL's dummy drivers, with nothing pacing or sounding.
SdlWindowOptions SmallWindow() {
  setenv("SDL_VIDEODRIVER", "dummy", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  SdlWindowOptions options;
  options.width = 640;
  options.height = 360;
  options.vsync = false;
  options.maxFps = 0;
  options.sound = false;
  return options;
}

TEST(SdlWindowTest, AFrameLandsInTheWindow) {
  Session session;
  Engine engine;
  SdlWindow window;
  const SdlWindowOptions options = SmallWindow();
  std::string error;
  ASSERT_TRUE(window.Open(engine, options, error)) << error;
  ASSERT_NE(engine.renderer, nullptr);

  auto* camera = Object::Create("Camera")->AddComponent<Camera>();
  camera->orthographicSize = 5;  // 36 pixels a unit
  camera->backgroundColor = Color::FromBytes(20, 40, 200);
  Image red(16, 16);
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 16; ++x) {
      uint8_t* p = red.Pixel(x, y);
      p[0] = 230, p[1] = 20, p[2] = 20, p[3] = 255;
    }
  Object::Create("Red")->AddComponent<SpriteRenderer>()->SetSprite(
      Sprites::AddImage("sdlwindowtest_red", red, {0.5f, 0.5f}, 8));  // 2 units: 72 pixels

  // Twice: the second frame draws from the sprite cache.
  for (int frame = 0; frame < 2; ++frame) {
    ASSERT_TRUE(window.StepFrame(1 / 60.0));
    Image shown;
    ASSERT_TRUE(engine.renderer->ReadPixels(shown));
    ASSERT_EQ(shown.width, 640);
    ASSERT_EQ(shown.height, 360);
    const uint8_t* centre = shown.Pixel(320, 180);
    EXPECT_NEAR(centre[0], 230, 6);
    EXPECT_NEAR(centre[1], 20, 6);
    EXPECT_NEAR(centre[2], 20, 6);
    const uint8_t* corner = shown.Pixel(5, 5);
    EXPECT_NEAR(corner[0], 20, 6);
    EXPECT_NEAR(corner[1], 40, 6);
    EXPECT_NEAR(corner[2], 200, 6);
    // The sprite's edge: 36 pixels either side of the centre.
    EXPECT_NEAR(shown.Pixel(320 + 40, 180)[2], 200, 6);
    EXPECT_NEAR(shown.Pixel(320 + 30, 180)[0], 230, 6);
  }

  // A resized window draws into its new surface, at the new size.
  SDL_Window* sdlWindow = nullptr;
  for (Uint32 id = 1; id < 16 && !sdlWindow; ++id) sdlWindow = SDL_GetWindowFromID(id);
  ASSERT_NE(sdlWindow, nullptr);
  SDL_SetWindowSize(sdlWindow, 800, 450);
  for (int frame = 0; frame < 2; ++frame) ASSERT_TRUE(window.StepFrame(1 / 60.0));
  Image resized;
  ASSERT_TRUE(engine.renderer->ReadPixels(resized));
  ASSERT_EQ(resized.width, 800);
  ASSERT_EQ(resized.height, 450);
  EXPECT_NEAR(resized.Pixel(400, 225)[0], 230, 6);
  EXPECT_NEAR(resized.Pixel(5, 5)[2], 200, 6);
  window.Close();
}

// A window manager's close button sends a window close and then a quit for one click: the game is
// asked once, and the window stays open while it asks. A later click is a new request.
TEST(SdlWindowTest, OneCloseClickAsksOnce) {
  Session session;
  Engine engine;
  SdlWindow window;
  const SdlWindowOptions options = SmallWindow();
  std::string error;
  ASSERT_TRUE(window.Open(engine, options, error)) << error;
  SDL_Window* sdlWindow = nullptr;
  for (Uint32 id = 1; id < 16 && !sdlWindow; ++id) sdlWindow = SDL_GetWindowFromID(id);
  ASSERT_NE(sdlWindow, nullptr);

  int asked = 0;
  // The first request puts a question; the next one goes through.
  engine.closeRequest = [&asked] { return ++asked > 1; };
  auto click = [sdlWindow] {
    SDL_Event close{};
    close.type = SDL_WINDOWEVENT;
    close.window.event = SDL_WINDOWEVENT_CLOSE;
    close.window.windowID = SDL_GetWindowID(sdlWindow);
    ASSERT_EQ(SDL_PushEvent(&close), 1);
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    ASSERT_EQ(SDL_PushEvent(&quit), 1);
  };
  ASSERT_TRUE(window.StepFrame(1 / 60.0));
  click();
  EXPECT_TRUE(window.StepFrame(1 / 60.0));
  EXPECT_EQ(asked, 1);
  EXPECT_TRUE(window.StepFrame(1 / 60.0));
  EXPECT_EQ(asked, 1);
  click();
  EXPECT_FALSE(window.StepFrame(1 / 60.0));
  EXPECT_EQ(asked, 2);
  window.Close();
}
// A terminate signal (a logout, a shutdown) closes at once, as an answered close: nobody is there
// to answer a question, and the sender kills what stays.
TEST(SdlWindowTest, ATerminateSignalClosesWithoutAsking) {
  Session session;
  Engine engine;
  SdlWindow window;
  const SdlWindowOptions options = SmallWindow();
  std::string error;
  ASSERT_TRUE(window.Open(engine, options, error)) << error;
  int asked = 0;
  engine.closeRequest = [&asked] {
    ++asked;
    return false;
  };
  ASSERT_TRUE(window.StepFrame(1 / 60.0));
  ASSERT_EQ(std::raise(SIGTERM), 0);
  EXPECT_FALSE(window.StepFrame(1 / 60.0));
  EXPECT_EQ(asked, 0);
  window.Close();
  // A window opened again starts with no signal pending.
  ASSERT_TRUE(window.Open(engine, options, error)) << error;
  EXPECT_TRUE(window.StepFrame(1 / 60.0));
  window.Close();
}
}  // namespace
