#pragma once
// Sprites laid side by side that drift left forever, each wrapping round behind the others.
#include <vector>

#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/SpriteRenderer.h"

class ScrollingBackground : public Component {
 public:
  std::vector<Ref<SpriteRenderer>> spriteRenderers;
  std::vector<int> spriteRendererWidths;  // same length as spriteRenderers
  float MOVE_SPEED = 10;                  // units per second

  void Start() override;
  void Update() override;
};
