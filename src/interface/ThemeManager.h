#pragma once
// The interface theme: the palette's camera background and the two fonts of the labels.
#include <string>

#include "foundation/Singleton.h"
#include "interface/ColorDef.h"

enum class FontType : int32_t { None = 0, Regular = 1, Outline = 2 };

class ThemeManager : public Singleton<ThemeManager> {
 public:
  // Font names of the rich-text labels; the outline face is drawn bold.
  std::string normalFont = "DejaVuSans";
  std::string outlineFont = "DejaVuSans-Bold";

  // Sets the main camera's background to the palette's background colour.
  void Init();
  static std::string GetFont(FontType type);
};
