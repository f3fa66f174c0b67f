/*
 * Keeps one frame's draw calls and estimates text size.
 */
#include "platform/headless/HeadlessRenderer.h"

#include "platform/RichText.h"

void HeadlessRenderer::BeginFrame(Color clear) {
  lastClear = clear;
  sprites.clear();
  texts.clear();
}

Vec2 HeadlessRenderer::MeasureText(const std::string& utf8, float pixelSize, bool bold) {
  // Four characters at size 20 measure 44 wide, 49.6 in bold.
  return {float(RichText::Utf8Length(utf8)) * pixelSize * (bold ? 0.62f : 0.55f), pixelSize};
}
