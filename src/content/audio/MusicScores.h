#pragma once
// The scores of the game's music: the menu theme, the match themes, and the end-of-match
// "victory" and "lose" pieces.
#include <string>
#include <vector>

#include "content/audio/Song.h"

class MusicScores {
 public:
  static const std::vector<Song>& All();
  // nullptr for a name without a score.
  static const Song* Find(const std::string& name);
};
