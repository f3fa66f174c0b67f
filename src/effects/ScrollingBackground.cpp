/*
 * Places sprites end to end from x = -450, then moves them left and sends those far enough out
 * back to the right end.
 */
#include "effects/ScrollingBackground.h"

#include <algorithm>

#include "platform/Engine.h"
#include "platform/Object.h"

void ScrollingBackground::Start() {
  float x = -450;
  size_t n = std::min(spriteRenderers.size(), spriteRendererWidths.size());
  for (size_t i = 0; i < n; ++i) {
    if (SpriteRenderer* r = spriteRenderers[i].Get()) r->transform().localPosition.x = x;
    x += float(spriteRendererWidths[i]);
  }
}

void ScrollingBackground::Update() {
  size_t n = std::min(spriteRenderers.size(), spriteRendererWidths.size());
  if (n == 0) return;
  float total = 0;
  for (size_t i = 0; i < n; ++i) total += float(spriteRendererWidths[i]);
  float step = MOVE_SPEED * Time::deltaTime();
  for (size_t i = 0; i < n; ++i) {
    SpriteRenderer* r = spriteRenderers[i].Get();
    if (!r) continue;
    Vec3& p = r->transform().localPosition;
    p.x -= step;
    float width = float(spriteRendererWidths[i]);
    // With two sprites 1000 wide, one wraps just past -1300. Its neighbour is then near -300, so
    // it lands at -300 + 2000 - 1000 = 700, right at the neighbour's far edge.
    if (p.x < -1.3f * width) {
      SpriteRenderer* next = spriteRenderers[(i + 1) % n].Get();
      float nextX = next ? next->transform().localPosition.x : p.x;
      p.x = nextX + total - width;
    }
  }
}
