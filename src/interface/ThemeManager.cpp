/*
 * Gives the main camera, when there is one, the palette's background colour, and picks a label's
 * font name; any type but Outline gets the normal font.
 */
#include "interface/ThemeManager.h"

#include "platform/Camera.h"

void ThemeManager::Init() {
  if (Camera* cam = Helpers::mainCamera())
    cam->backgroundColor = ColorDef::GetColorForElementType(ColorElementType::BackgroundAndHighlights);
}

std::string ThemeManager::GetFont(FontType type) {
  ThemeManager& t = Instance();
  return type == FontType::Outline ? t.outlineFont : t.normalFont;
}
