#pragma once
// What a drawing backend provides. Coordinates here are screen pixels, origin top left, y down.
#include <string>

#include "platform/Image.h"
#include "platform/Math.h"

struct SpriteDraw {
  int texture = -1;
  Rect source;           // texture pixels
  Rect dest;             // screen pixels before rotation
  Vec2 pivot;            // rotation centre, relative to dest's top left, pixels
  float angle = 0;       // degrees, clockwise on screen
  bool flipX = false;
  bool flipY = false;
  Color tint = Color::White();
};

struct TextDraw {
  std::string utf8;
  float pixelSize = 16;  // line height in pixels
  Vec2 topLeft;
  Color color = Color::White();
  bool bold = false;
};

class RenderBackend {
 public:
  virtual ~RenderBackend() = default;
  virtual void BeginFrame(Color clear) = 0;
  virtual void DrawSprite(const SpriteDraw& d) = 0;
  virtual void DrawText(const TextDraw& d) = 0;
  // Width and height in pixels of the text drawn at that size.
  virtual Vec2 MeasureText(const std::string& utf8, float pixelSize, bool bold) = 0;
  virtual void EndFrame() = 0;
  // The last drawn frame (RGBA), when the backend can read it back.
  virtual bool ReadPixels(Image& /*out*/) { return false; }
};
