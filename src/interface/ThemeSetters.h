#pragma once
// Small setters placed on sprites, labels and buttons: they take the palette's colours and fonts
// before their first frame.
#include "interface/ThemeManager.h"
#include "platform/Handle.h"
#include "platform/Object.h"
#include "platform/SpriteRenderer.h"
#include "platform/TextLabel.h"

class FontSetter : public Component {
 public:
  Ref<TextLabel> text;
  FontType fontType = FontType::Regular;
  bool setColor = true;
  void Start() override;
};

class ColorSetter : public Component {
 public:
  Ref<SpriteRenderer> sprite;
  Ref<SpriteRenderer> toolkitSprite;
  Ref<TextLabel> textLabel;
  ColorElementType colorElementType = ColorElementType::None;
  void Start() override;
};

// A three-state button: its up, hover and down pictures are separate objects.
class ButtonColorSetter : public Component {
 public:
  Color baseColor{0.5f, 0.5f, 0.5f, 1};
  Ref<Object> up;
  Ref<Object> hover;
  Ref<Object> down;
  ColorElementType overrideColorType = ColorElementType::None;
  bool darken = true;
  bool hoverReporting = false;

  void Start() override;
  void Init(Color newBaseColor);
  Color GetHoverColor() const { return Shifted(0.05f); }
  Color GetDownColor() const { return Shifted(0.1f); }
  static void SetColor(Object* stateObject, Color color);

 private:
  Color Shifted(float amount) const;
};
