#pragma once
// A sprite drawn over a cell: a marker of a move or spell preview, a highlight, a fog overlay.
#include "platform/Component.h"
#include "platform/Handle.h"

class SpriteRenderer;

class CellVisual : public Component {
 public:
  Ref<SpriteRenderer> sprite;
};
