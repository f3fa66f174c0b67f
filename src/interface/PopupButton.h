#pragma once
// One button of a popup: its label, its callback and its three pictures (idle, pressed, hovered).
#include <functional>
#include <string>

#include "platform/Component.h"
#include "platform/Handle.h"

class SpriteRenderer;
class TextLabel;
class UiItem;

class PopupButton : public Component {
 public:
  Ref<UiItem> uiItem;
  Ref<TextLabel> text;
  std::function<void()> callback;
  Ref<SpriteRenderer> up;
  Ref<SpriteRenderer> down;
  Ref<SpriteRenderer> hover;

  // Runs the callback, then closes the popup.
  void HandleClicked();
  std::string Label() const;
  // Chooses the pictures by the label's wording; the named pictures carry their word themselves.
  void PickPictures(const std::string& label);

  void Awake() override;
  void Update() override;

 private:
  bool bound_ = false;
};
