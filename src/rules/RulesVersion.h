#pragma once
// The number of the rules a match is played by. It goes up when a rule, or the moment a rule
// step happens, changes (anything that can make the same input end another way), and never for
// what is only shown. A replay names the number it was played by: any version of the game with
// the same number plays it, whatever version recorded it.

namespace rules {

inline constexpr int VERSION = 1;

}  // namespace rules
