#pragma once
// A step or bump of the hero that the rules turn down: why, in the player's words, and the cue
// that says so (a short buzz, the tile flashing red and jolting away from the hero, the reason
// on the info line). Only shows; the turn goes on exactly as without it.
#include <string>

#include "platform/hex/HexPoint.h"

class Cell;

class RefusedMove {
 public:
  // Why the hero cannot step onto this free tile ("Water: Welko can't swim"); empty when he can,
  // or when something stands there to bump.
  static std::string WhyNoStep(const Cell& destination);
  // Why a bump cannot move the tile's first actor at all: a heavy one on dry ground. Empty
  // otherwise (even when the bump happens to move nothing, as against a monster behind it).
  static std::string WhyNoBudge(const Cell& destination);
  // The whole cue: the sound "cantcast", the tile's flash and jolt along `dir` (the step the hero
  // tried) and the reason on the info line.
  static void Show(Cell& destination, HexPoint dir, const std::string& reason);
  // The flash and jolt alone, for a bump that moved nothing for other reasons.
  static void Flash(Cell& destination, HexPoint dir);
};
