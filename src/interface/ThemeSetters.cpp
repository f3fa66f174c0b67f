/*
 * Applies palette colours and fonts to labels, sprites and button states when each component
 * starts. A button derives its hover and down colours from one base colour, so calling Init again
 * recolours all three states together.
 */
#include "interface/ThemeSetters.h"

void FontSetter::Start() {
  if (!text) text = object()->GetComponent<TextLabel>();
  if (!text) return;
  // Bold is decided by comparing font names, so if both theme fonts had the same name, every label
  // would turn bold.
  text->bold = ThemeManager::GetFont(fontType) == ThemeManager::Instance().outlineFont;
  if (setColor) text->color = ColorDef::GetColorForElementType(ColorElementType::UiText);
}

void ColorSetter::Start() {
  if (colorElementType == ColorElementType::None) return;
  Color c = ColorDef::GetColorForElementType(colorElementType);
  if (sprite) sprite->color = c;
  if (toolkitSprite) toolkitSprite->color = c;
  if (textLabel) textLabel->color = c;
}

void ButtonColorSetter::Start() {
  hoverReporting = true;
  // None keeps the base colour set on the component.
  if (overrideColorType != ColorElementType::None) baseColor = ColorDef::GetColorForElementType(overrideColorType);
  Init(baseColor);
}

void ButtonColorSetter::Init(Color newBaseColor) {
  baseColor = newBaseColor;
  SetColor(up.Get(), baseColor);
  SetColor(hover.Get(), GetHoverColor());
  SetColor(down.Get(), GetDownColor());
}

Color ButtonColorSetter::Shifted(float amount) const {
  // With the default grey of 0.5 and darken set, hover becomes 0.45 and down 0.4; without darken
  // they become 0.55 and 0.6. Alpha is forced to 1.
  float d = darken ? -amount : amount;
  return {baseColor.r + d, baseColor.g + d, baseColor.b + d, 1};
}

void ButtonColorSetter::SetColor(Object* stateObject, Color color) {
  if (!stateObject) return;
  // The state's own picture and, when it has one, its toolkit sprite.
  for (SpriteRenderer* sr : stateObject->GetComponentsInChildren<SpriteRenderer>(true)) sr->color = color;
}
