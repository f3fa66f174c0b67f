#pragma once
// Turns the scene's renderers into backend draws: every camera in depth order draws the
// renderers of its layers, sorted by sorting layer, then drawing order, then creation order.
class Engine;
class RenderBackend;

class RenderSystem {
 public:
  static void Draw(Engine& engine, RenderBackend& backend);
  // Draw calls issued by the last Draw (for tests and benchmarks).
  static int LastDrawCount();
};
