#pragma once
// The player's "Colour-blind safe" choice for this run, a record of the Session: the marks that
// tell the board's meanings apart (spell targets, score tiles) take colours that stay apart under
// the common forms of colour blindness. Only what is drawn changes.
class ColorBlindSafe {
 public:
  // The store key of the choice; a store without it reads as off.
  static constexpr const char* KEY = "colorBlindSafe";
  static bool& On();
};
