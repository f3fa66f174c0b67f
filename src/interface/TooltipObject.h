#pragma once
// The hover label itself. Under the pointer it steps aside by twice its width, and back on the
// next hover, so that it never hides what it explains.
#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Math.h"

class TextLabel;
class UiItem;

class TooltipObject : public Component {
 public:
  Ref<TextLabel> tooltipText;
  // World units; 0 is measured from the first sprite when created.
  int width = 0;
  int height = 0;
  float xOffset = 0;
  float yOffset = 0;
  Ref<UiItem> uiItem;
  Vec3 defaultPos;
  bool inDefaultPosition = true;
  bool onLeftSide = false;

  void SetDefaultPosition(Vec3 position);
  void HandleHover();

  void Awake() override;
  void Update() override;

 private:
  bool wasHovered_ = false;
};
