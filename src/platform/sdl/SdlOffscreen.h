#pragma once
// A software SDL renderer drawing into a surface: no window and no video driver needed. Used for
// screenshots, tests and benchmarks.
#include <SDL.h>

#include <memory>
#include <string>

#include "platform/sdl/SdlRenderer.h"

class SdlOffscreen {
 public:
  SdlOffscreen(int width, int height);
  ~SdlOffscreen();
  SdlOffscreen(const SdlOffscreen&) = delete;
  SdlOffscreen& operator=(const SdlOffscreen&) = delete;

  // False when the surface or the renderer could not be made (error() says why).
  bool ok() const { return renderer_ != nullptr; }
  const std::string& error() const { return error_; }
  int width() const { return width_; }
  int height() const { return height_; }
  // The backend to hand to the engine; null when !ok().
  SdlRenderer* renderer() { return renderer_.get(); }
  SDL_Surface* surface() const { return surface_; }
  // Writes what was last drawn as an opaque PNG.
  bool SavePng(const std::string& path, std::string* error = nullptr);

 private:
  int width_ = 0;
  int height_ = 0;
  SDL_Surface* surface_ = nullptr;
  SDL_Renderer* sdlRenderer_ = nullptr;
  std::unique_ptr<SdlRenderer> renderer_;
  std::string error_;
};
