#pragma once
// A panel that slides out to a position and back when its control is clicked.
#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Math.h"
#include "platform/Object.h"
#include "platform/Tween.h"
#include "platform/UiItem.h"

class SlidingDrawer : public Component {
 public:
  Ref<UiItem> uiItem;
  Vec3 slideLocalPos;
  bool extended = false;
  Vec3 startLocalPos;
  Ref<Object> arrowTransform;
  TweenPtr slideTween;

  void Start() override;
  void OnEnable() override;
  void Toggle();

 private:
  void BindClick();
  bool clickBound_ = false;
};
