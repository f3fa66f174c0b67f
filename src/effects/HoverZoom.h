#pragma once
// Makes a control grow while it is under the pointer or pressed, and shrink back after.
#include "platform/Collider2D.h"
#include "platform/Component.h"
#include "platform/Ease.h"
#include "platform/Handle.h"
#include "platform/Math.h"
#include "platform/Tween.h"
#include "platform/UiItem.h"

class HoverZoom : public Component {
 public:
  Ref<UiItem> uiItem;
  Ref<Collider2D> myCollider;
  TweenPtr zoomTween;
  float scaleFactor = 1.2f;
  float scaleDuration = 0.3f;
  Ease ease = Ease::OutQuad;
  bool fasterHoverIn = true;
  bool twoD = true;
  bool hoverEventsEnabled = true;
  Vec3 startScale{1, 1, 1};
  Vec3 zoomedInScale{1, 1, 1};
  bool isHovered = false;

  void Start() override;
  void Update() override;
  void OnDestroy() override;

  // Rest scale := the remembered scale × adjustedStartScale; the zoom grows from there.
  void Init(float adjustedStartScale);
  void SetHoverEventsEnabled(bool enabled);
  void Disable() { SetHoverEventsEnabled(false); }
};
