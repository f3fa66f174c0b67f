#pragma once
// A drawing backend that draws nothing and remembers what it was asked to draw.
#include <vector>

#include "platform/RenderBackend.h"

class HeadlessRenderer : public RenderBackend {
 public:
  void BeginFrame(Color clear) override;
  void DrawSprite(const SpriteDraw& d) override { sprites.push_back(d); }
  void DrawText(const TextDraw& d) override { texts.push_back(d); }
  // DejaVu Sans averages a little over half its size per character.
  Vec2 MeasureText(const std::string& utf8, float pixelSize, bool bold) override;
  void EndFrame() override { ++frames; }

  Color lastClear;
  std::vector<SpriteDraw> sprites;
  std::vector<TextDraw> texts;
  int frames = 0;
};
