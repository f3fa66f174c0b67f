#pragma once
// Whether a window's OpenGL is drawn on the CPU. On an X server without a GPU, SDL's first choice
// is OpenGL on Mesa's software rasteriser (llvmpipe): every frame then goes through a whole GL
// pipeline on the CPU, which costs far more memory and time than our span blender drawing into
// the window's surface, so the window switches to that path there.
#include <SDL.h>

#include <string>
#include <string_view>

class SoftwareRasteriser {
 public:
  // Whether a GL_RENDERER string names one of Mesa's software rasterisers ("llvmpipe",
  // "softpipe", "swrast"), in any case. A hardware driver built with LLVM ("radeonsi, LLVM 15")
  // is not one.
  static bool Named(std::string_view glRenderer);
  // The GL_RENDERER string of an OpenGL (or OpenGL ES) SDL renderer, read from its context; empty
  // for any other renderer or when it cannot be read.
  static std::string GlRendererOf(SDL_Renderer* renderer);
  // The GL_RENDERER string that SDL's first choice of renderer would have on the display, asked
  // in a short-lived child process, so that this one never loads the GL libraries (a software
  // rasteriser's stay resident once loaded: tens of megabytes). Call it before SDL_Init. Empty
  // when there is no display, the renderer is not OpenGL, or the child gives no answer within
  // `timeoutMs`.
  static std::string ProbeGlRenderer(int timeoutMs = 3000);
};
