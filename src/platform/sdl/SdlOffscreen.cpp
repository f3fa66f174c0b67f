/*
 * Builds a surface, a software renderer over it and an SdlRenderer that may blend straight into
 * its pixels. Construction stops at the first failure, leaving renderer_ null and the reason in
 * error_.
 */
#include "platform/sdl/SdlOffscreen.h"

#include <SDL_image.h>

SdlOffscreen::SdlOffscreen(int width, int height) : width_(width), height_(height) {
  if (width <= 0 || height <= 0) {
    error_ = "bad size " + std::to_string(width) + "x" + std::to_string(height);
    return;
  }
  surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!surface_) {
    error_ = SDL_GetError();
    return;
  }
  sdlRenderer_ = SDL_CreateSoftwareRenderer(surface_);
  if (!sdlRenderer_) {
    error_ = SDL_GetError();
    return;
  }
  renderer_ = std::make_unique<SdlRenderer>(sdlRenderer_);
  renderer_->SetTargetSurface(surface_);
}

SdlOffscreen::~SdlOffscreen() {
  // Goes first because its textures belong to the SDL renderer, which in turn draws into the
  // surface.
  renderer_.reset();
  if (sdlRenderer_) SDL_DestroyRenderer(sdlRenderer_);
  if (surface_) SDL_FreeSurface(surface_);
}

bool SdlOffscreen::SavePng(const std::string& path, std::string* error) {
  if (!ok()) {
    if (error) *error = error_;
    return false;
  }
  // Runs SDL's batched commands so that they reach the surface before it is copied. Blends pending
  // in SdlRenderer aren't run here, so call EndFrame first.
  SDL_RenderFlush(sdlRenderer_);
  // Dropping alpha keeps the picture opaque whatever blending did to the target's alpha.
  SDL_Surface* rgb = SDL_ConvertSurfaceFormat(surface_, SDL_PIXELFORMAT_RGB24, 0);
  if (!rgb) {
    if (error) *error = SDL_GetError();
    return false;
  }
  bool saved = IMG_SavePNG(rgb, path.c_str()) == 0;
  if (!saved && error) *error = IMG_GetError();
  SDL_FreeSurface(rgb);
  return saved;
}
