// Telling OpenGL drawn on the CPU from a GPU's by the name its driver gives.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <string>

#include "platform/sdl/SoftwareRasteriser.h"

namespace {
TEST(SoftwareRasteriserTest, KnowsMesasCpuRasterisersByName) {
  struct Case {
    const char* glRenderer;
    bool software;
  };
  const Case cases[] = {
      {"llvmpipe (LLVM 15.0.6, 256 bits)", true},
      {"LLVMPIPE (LLVM 11.0.1, 128 bits)", true},
      {"softpipe", true},
      {"Mesa X11 swrast", true},
      {"SWRAST", true},
      // Hardware drivers; some are built with LLVM and say so.
      {"AMD Radeon RX 6600 (navi23, LLVM 15.0.6, DRM 3.49, 6.1.0-13-amd64)", false},
      {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", false},
      {"NVIDIA GeForce GTX 1650/PCIe/SSE2", false},
      {"virgl (Red Hat)", false},
      {"", false},
  };
  for (const Case& c : cases) EXPECT_EQ(SoftwareRasteriser::Named(c.glRenderer), c.software) << c.glRenderer;
}

TEST(SoftwareRasteriserTest, NoGlNameWithoutAGlRenderer) {
  EXPECT_EQ(SoftwareRasteriser::GlRendererOf(nullptr), "");
  // The invisible drivers have no GL: the probe answers at once, without a child.
  setenv("SDL_VIDEODRIVER", "dummy", 0);
  EXPECT_EQ(SoftwareRasteriser::ProbeGlRenderer(), "");
}
}  // namespace
