/*
 * Lets effect tests animate without asset files: once the engine is up, templates and blank 2×2
 * images are registered. Each image name ends in its frame index, which tests read back to tell
 * what is shown.
 */
#pragma once
// An engine, the effect templates and a few small strips to animate.
#include <string>
#include <vector>

#include "../foundation/EngineFixture.h"
#include "content/templates/EffectTemplates.h"
#include "platform/Image.h"
#include "platform/Sprites.h"

class EffectsFixture : public EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    EffectTemplates::Register();
    Strip("fx4", 4);
    Strip("fx3", 3);
    Strip("fx1", 1);
  }
  static void Strip(const std::string& name, int frames) {
    std::vector<std::string> names;
    // Single-digit indices matter, since tests read only the last character of a name.
    for (int i = 0; i < frames; ++i) {
      names.push_back(name + "_" + std::to_string(i));
      Sprites::AddImage(names.back(), Image(2, 2));
    }
    Sprites::AddStrip(name, names);
  }
};
