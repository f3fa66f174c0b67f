#pragma once
// Turns the scene's renderers into backend draws: every camera in depth order draws the
// renderers of its layers, sorted by sorting layer, then drawing order, then creation order.
#include "platform/Math.h"

class Camera;
class Engine;
class RenderBackend;
class TextLabel;

class RenderSystem {
 public:
  static void Draw(Engine& engine, RenderBackend& backend);
  // Draw calls issued by the last Draw (for tests and benchmarks).
  static int LastDrawCount();
  // Where a label's text lands on the screen as that camera draws it (lines wrapped at its width,
  // measured by that backend): screen pixels, origin top left. False when nothing would be drawn.
  static bool TextBounds(const TextLabel& label, const Camera& camera, RenderBackend& backend, int screenHeight,
                         Rect& out);
};
