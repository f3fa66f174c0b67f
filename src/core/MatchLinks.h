#pragma once
// The match flow's sound effects, played through the game's sound player.
#include <string>

class MatchLinks {
 public:
  // Plays a sound effect through the game's sound player (nothing when there is none).
  static void PlaySound(const std::string& name);
};
