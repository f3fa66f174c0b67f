#pragma once
// Rich text: plain UTF-8 with inline tags. Understood tags:
//   <sprite="SET" name="N">  an inline sprite (the sprite "SET_N"; N may be unquoted)
//   <color=#RRGGBB[AA]> … </color>, <b> … </b>, <size=P%> … </size>, <br>
// Unknown tags are shown as text. An inline sprite counts as one character.
#include <string>
#include <vector>

#include "platform/Math.h"

struct RichRun {
  enum class Kind { Text, Sprite, LineBreak };
  Kind kind = Kind::Text;
  std::string text;    // UTF-8, for Text
  std::string sprite;  // resolved sprite name, for Sprite
  bool hasColor = false;
  Color color;
  bool bold = false;
  float sizeScale = 1;
};

class RichText {
 public:
  static std::vector<RichRun> Parse(const std::string& text);
  // Visible characters (UTF-8 code points outside tags, inline sprites count one, line breaks none).
  static int CountCharacters(const std::vector<RichRun>& runs);
  // The runs cut after `count` visible characters.
  static std::vector<RichRun> Truncate(const std::vector<RichRun>& runs, int count);
  // Text without tags (inline sprites dropped).
  static std::string StripTags(const std::string& text);
  static int Utf8Length(const std::string& s);
  // The first `count` code points of s.
  static std::string Utf8Prefix(const std::string& s, int count);
  // Name of the sprite drawn for <sprite="set" name="name">.
  static std::string InlineSpriteName(const std::string& set, const std::string& name);
};
