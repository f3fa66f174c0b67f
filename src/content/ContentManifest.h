#pragma once
// Every content name the game looks up: sprites, animation strips, sounds, music and object
// templates. Names built from parts (a league, a rival, a kind, a spell, a direction) are
// expanded over every value the game can pass, through the same tables the game uses, so a new
// kind or spell shows up here without editing this list. Nothing is painted or rendered here:
// the lists are plain names, cheap enough to build at any time.
#include <string>
#include <vector>

class ContentManifest {
 public:
  // Still sprites shown by name (frames of strips are covered by their strip).
  static std::vector<std::string> Sprites();
  // Animation strips loaded by name; each must have at least one frame.
  static std::vector<std::string> Strips();
  static std::vector<std::string> Sounds();
  static std::vector<std::string> Music();
  static std::vector<std::string> TemplateNames();
};
