#pragma once
// The window side of the platform over an SDL window: desktop full screen, the window size, the
// display's modes and opening web addresses in the browser.
#include <SDL.h>

#include "platform/Display.h"

class SdlDisplay : public DisplayBackend {
 public:
  // Does not own the window.
  explicit SdlDisplay(SDL_Window* window) : window_(window) {}

  void SetFullscreen(bool on) override;
  bool IsFullscreen() const override;
  // The window's size; in full screen it applies when the window goes back to windowed.
  void SetResolution(int width, int height) override;
  // Distinct sizes of the display's modes, largest first as SDL lists them.
  std::vector<std::pair<int, int>> Resolutions() const override;
  bool OpenURL(const std::string& url) override;

 private:
  SDL_Window* window_ = nullptr;
};
