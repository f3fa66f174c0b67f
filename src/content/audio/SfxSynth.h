#pragma once
// Renders an effect recipe to mono floating-point samples (before mastering).
#include <cstddef>
#include <cstdint>
#include <vector>

#include "content/audio/SfxLayer.h"
#include "content/audio/SfxRecipe.h"

class SfxSynth {
 public:
  static constexpr int SAMPLE_RATE = 44100;

  // seed drives the noise of every layer; the same recipe and seed give the same samples.
  static std::vector<float> Render(const SfxRecipe& recipe, uint32_t seed);
  // How many samples Render gives for the recipe, worked out without rendering.
  static size_t FrameCount(const SfxRecipe& recipe);
  // Adds one layer into out (grown as needed), starting at the layer's delay.
  static void RenderLayer(const SfxLayer& layer, uint32_t seed, std::vector<float>& out);
};
