/*
 * Renders one engine frame through an offscreen renderer and hands it out as a PNG file or as
 * pixels. Both capture calls go through Draw, which swaps the engine's renderer and screen size
 * for the length of one Render call. The offscreen object is shared between captures until
 * Release, a failed setup or a capture of another size ends it.
 */
#include "platform/sdl/SdlScreenshot.h"

#include <memory>

#include "platform/Engine.h"
#include "platform/sdl/SdlOffscreen.h"

namespace {
// Kept between captures so uploaded textures and rendered text are reused.
std::unique_ptr<SdlOffscreen>& Shared() {
  static std::unique_ptr<SdlOffscreen> offscreen;
  return offscreen;
}

SdlOffscreen* Draw(Engine& engine, int width, int height, std::string* error) {
  auto& off = Shared();
  // Captures that alternate between two sizes rebuild the object each time and lose the reuse.
  if (!off || off->width() != width || off->height() != height) off = std::make_unique<SdlOffscreen>(width, height);
  if (!off->ok()) {
    if (error) *error = "cannot draw offscreen: " + off->error();
    off.reset();
    return nullptr;
  }
  // Render draws through these engine fields, so the window's values are set aside and put back
  // right after it.
  RenderBackend* savedRenderer = engine.renderer;
  int savedW = engine.screenWidth, savedH = engine.screenHeight;
  engine.renderer = off->renderer();
  engine.screenWidth = width;
  engine.screenHeight = height;
  engine.Render();
  engine.renderer = savedRenderer;
  engine.screenWidth = savedW;
  engine.screenHeight = savedH;
  return off.get();
}
}  // namespace

bool SdlScreenshot::Capture(Engine& engine, const std::string& pngPath, int width, int height, std::string* error) {
  SdlOffscreen* off = Draw(engine, width, height, error);
  if (!off) return false;
  std::string why;
  if (off->SavePng(pngPath, &why)) return true;
  if (error) *error = "cannot write " + pngPath + ": " + why;
  return false;
}

bool SdlScreenshot::CaptureImage(Engine& engine, Image& out, int width, int height, std::string* error) {
  SdlOffscreen* off = Draw(engine, width, height, error);
  if (!off) return false;
  if (off->renderer()->ReadPixels(out)) return true;
  if (error) *error = "cannot read the offscreen pixels";
  return false;
}

void SdlScreenshot::Release() { Shared().reset(); }
