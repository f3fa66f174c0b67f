// welko: the game in a window.
#include <cstdio>
#include <cstring>
#include <string>

#include "app/AppCommon.h"
#include "platform/AudioClips.h"
#include "platform/Engine.h"
#include "platform/Random.h"
#include "platform/StoredSettings.h"
#include "platform/sdl/SdlWindow.h"

namespace {
void PrintHelp() {
  std::printf(
      "Usage: welko [--help] [--version]\n"
      "Plays Welko in a window.\n"
      "  F11 or Alt+Enter  toggle full screen\n"
      "  --help            show this help and exit\n"
      "  --version         show the version and exit\n");
}

// The settings screen stores the chosen window size and full-screen state for the next start.
SdlWindowOptions StoredWindowOptions() {
  SdlWindowOptions o;
  int w = StoredSettings::GetInt("Screenmanager Resolution Width", 0);
  int h = StoredSettings::GetInt("Screenmanager Resolution Height", 0);
  if (w >= 640 && h >= 360 && w <= 16384 && h <= 16384) {
    o.width = w;
    o.height = h;
  }
  o.fullscreen = StoredSettings::GetInt("Screenmanager Is Fullscreen mode", 0) != 0;
  return o;
}
}  // namespace

int main(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    if (!std::strcmp(argv[i], "--help") || !std::strcmp(argv[i], "-h")) {
      PrintHelp();
      return 0;
    }
    if (!std::strcmp(argv[i], "--version")) {
      std::printf("welko %s\n", WELKO_VERSION);
      return 0;
    }
    std::fprintf(stderr, "welko: unknown option '%s' (try --help)\n", argv[i]);
    return 2;
  }

  Engine engine;
  SdlWindow window;
  std::string error;
  if (!window.Open(engine, StoredWindowOptions(), error)) {
    std::fprintf(stderr, "welko: cannot open a window: %s\n", error.c_str());
    return 1;
  }
  App::RegisterContent();
  // Music takes a few tenths of a second to render: do it off the frame loop.
  AudioClips::SetBackgroundRendering(true);
  App::SeedRules(Random::ClockSeed());
  engine.LoadSceneNow(App::FIRST_SCENE);
  int code = window.Run();
  window.Close();
  return code;
}
