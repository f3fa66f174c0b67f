#pragma once
// Base of everything drawn: a colour, a sorting layer and an integer drawing order. Within a
// camera, lower layers draw first, then lower orders; equal orders keep creation order.
#include "platform/Component.h"
#include "platform/Math.h"

// What a renderer draws, so the drawing pass needs no dynamic_cast.
enum class RenderShape { Other, Sprite, Text };

class Renderer : public Component {
 public:
  using RegistryBase = Renderer;
  static constexpr uint32_t REGISTRY_KIND = ComponentKind::Renderer;
  explicit Renderer(RenderShape s = RenderShape::Other) : shape(s) { AddKind(REGISTRY_KIND); }
  const RenderShape shape;
  Color color = Color::White();
  int sortingOrder = 0;
  int sortingLayer = 0;
  // Hidden without being disabled (a renderer that should not draw but keeps its state).
  bool visible = true;
};
