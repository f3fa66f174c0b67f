/*
 * Reads and changes the state of one SDL window without keeping a copy, so each answer is what SDL
 * reports at that moment. With a null window the setters do nothing and the mode list comes from
 * display 0. SDL failures are logged as warnings for full screen and web addresses.
 */
#include "platform/sdl/SdlDisplay.h"

#include <algorithm>

#include "platform/Log.h"

void SdlDisplay::SetFullscreen(bool on) {
  if (!window_ || on == IsFullscreen()) return;
  if (SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0)
    Log::Warning(std::string("Couldn't change full screen: ") + SDL_GetError());
}

bool SdlDisplay::IsFullscreen() const {
  return window_ && (SDL_GetWindowFlags(window_) & (SDL_WINDOW_FULLSCREEN | SDL_WINDOW_FULLSCREEN_DESKTOP)) != 0;
}

void SdlDisplay::SetResolution(int width, int height) {
  if (!window_ || width <= 0 || height <= 0) return;
  SDL_SetWindowSize(window_, width, height);
  if (!IsFullscreen()) SDL_SetWindowPosition(window_, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
}

std::vector<std::pair<int, int>> SdlDisplay::Resolutions() const {
  std::vector<std::pair<int, int>> out;
  int display = window_ ? SDL_GetWindowDisplayIndex(window_) : 0;
  if (display < 0) display = 0;
  int n = SDL_GetNumDisplayModes(display);
  for (int i = 0; i < n; ++i) {
    SDL_DisplayMode m;
    if (SDL_GetDisplayMode(display, i, &m) != 0) continue;
    // SDL lists a size once for each refresh rate and pixel format, so 1920x1080 at 60 and 144 Hz
    // would appear twice without this check.
    std::pair<int, int> size{m.w, m.h};
    if (std::find(out.begin(), out.end(), size) == out.end()) out.push_back(size);
  }
  // With no modes reported, the current window size still gives the caller one entry.
  if (out.empty() && window_) {
    int w = 0, h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    out.push_back({w, h});
  }
  return out;
}

bool SdlDisplay::OpenURL(const std::string& url) {
  if (SDL_OpenURL(url.c_str()) == 0) return true;
  Log::Warning("Couldn't open " + url + ": " + SDL_GetError());
  return false;
}
