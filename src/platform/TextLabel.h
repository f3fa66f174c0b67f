#pragma once
// A rich-text label drawn at its object's transform (see RichText for the tags).
#include <string>

#include "platform/Renderer.h"

enum class TextAlign { Left, Center, Right };
enum class TextVAlign { Top, Middle, Bottom };

class TextLabel : public Renderer {
 public:
  TextLabel() : Renderer(RenderShape::Text) {}
  std::string text;
  float fontSize = 1;    // line height in world units
  float wrapWidth = 0;   // world units; 0 = no wrapping
  TextAlign alignment = TextAlign::Center;
  TextVAlign verticalAlignment = TextVAlign::Middle;
  bool bold = false;
  int maxVisibleCharacters = -1;  // -1 shows everything (the typewriter reveals with it)

  void SetText(const std::string& t) { text = t; }
  // Visible characters of the text (an inline sprite counts one).
  int CharacterCount() const;
  std::string PlainText() const;
};
