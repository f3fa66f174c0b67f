#pragma once
// The recipe of one named sound effect: its layers, an optional echo, and a loudness trim that
// corrects for how loud a timbre sounds compared with its measured level.
#include <string>
#include <vector>

#include "content/audio/SfxLayer.h"

struct SfxRecipe {
  std::string name;
  std::vector<SfxLayer> layers;
  float echoSeconds = 0.f;  // 0 = no echo
  float echoFeedback = 0.f;
  float trimDb = 0.f;

  SfxRecipe& Add(const SfxLayer& layer) {
    layers.push_back(layer);
    return *this;
  }
  SfxRecipe& Echo(float seconds, float feedback) {
    echoSeconds = seconds;
    echoFeedback = feedback;
    return *this;
  }
  SfxRecipe& Trim(float db) {
    trimDb = db;
    return *this;
  }
};
