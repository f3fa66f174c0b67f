#pragma once
// Base of everything drawn: a colour, a sorting layer and an integer drawing order. Within a
// camera, lower layers draw first, then lower orders; equal orders keep creation order.
#include "platform/Component.h"
#include "platform/Math.h"

class Renderer : public Component {
 public:
  Color color = Color::White();
  int sortingOrder = 0;
  int sortingLayer = 0;
  // Hidden without being disabled (a renderer that should not draw but keeps its state).
  bool visible = true;
};
