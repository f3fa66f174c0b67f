#pragma once
// Draws one sprite at its object's transform.
#include <string>

#include "platform/Renderer.h"
#include "platform/ShownSprite.h"
#include "platform/Sprites.h"

class SpriteRenderer : public Renderer {
 public:
  SpriteRenderer() : Renderer(RenderShape::Sprite) {}
  ShownSprite sprite;
  bool flipX = false;
  bool flipY = false;

  // Looks the sprite up by name (the placeholder, logged once, when it is missing).
  void SetSprite(const std::string& name) { sprite = name.empty() ? nullptr : Sprites::Get(name); }
  void SetSprite(const Sprite* s) { sprite = s; }
  std::string SpriteName() const {
    const Sprite* s = sprite;
    return s ? s->name : std::string();
  }
  // World-space box of the drawn sprite (rotation ignored).
  Bounds WorldBounds() const;
};
