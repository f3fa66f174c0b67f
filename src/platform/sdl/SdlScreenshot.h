#pragma once
// Offscreen pictures of the engine's current frame, drawn by the SDL software renderer. Needs no
// window or video driver. The header is free of SDL so that any code can call it in builds with
// the SDL backend (WELKO_HAVE_SDL).
#include <string>

#include "platform/Image.h"

class Engine;

class SdlScreenshot {
 public:
  // Draws the current frame at width × height and writes it as a PNG. The engine's renderer and
  // screen size are restored afterwards. On failure returns false and says why in *error.
  static bool Capture(Engine& engine, const std::string& pngPath, int width = 1280, int height = 720,
                      std::string* error = nullptr);
  // The same frame as RGBA pixels.
  static bool CaptureImage(Engine& engine, Image& out, int width = 1280, int height = 720,
                           std::string* error = nullptr);
  // Frees the offscreen renderer kept between captures.
  static void Release();
};
