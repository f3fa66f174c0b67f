#pragma once
// Base of every popup panel: an optional drag handle that moves the panel within its limits, and
// an optional button that folds the handle's part away and back.
#include <string>

#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Math.h"

class Collider2D;
class TextLabel;
class UiItem;

enum class PopupType : int32_t {
  None = 0,
  UseOrSettle = 1,
};

class Popup : public Component {
 public:
  // Limits of a dragged popup's position, in interface units.
  static constexpr float MIN_X = -130;
  static constexpr float MAX_X = -72;
  static constexpr float MIN_Y = -16;
  static constexpr float MAX_Y = 16;

  Ref<Collider2D> blockingCollider;
  Ref<UiItem> dragUiItem;
  bool draggable = true;
  Ref<UiItem> showHideButton;
  Ref<TextLabel> showHideButtonText;
  Vec3 lastMousePos;
  // The template the popup was made from (what the harness reports).
  std::string templateName;

  virtual std::string soundString() const { return "draw"; }
  virtual void Init();
  void KeepOnScreen();
  void ShowHideClicked();

  void Awake() override;
  void Update() override { DragStep(); }

 protected:
  void DragStep();

 private:
  bool showHideBound_ = false;
};
