#pragma once
// The colours of the board's marks: the spell targets and the score tiles. Each mark also has a
// shape of its own, so colour is never the only thing that tells two of them apart; the
// colour-blind-safe set keeps the colours apart in lightness as well as in hue, so they stay
// apart under protanopia, deuteranopia and tritanopia too.
#include "platform/Math.h"

struct MarkPalette {
  // Spell targets: the tint of the target mark, the stronger mark of a final landing, and the tile
  // a controller has chosen among them.
  Color target;
  Color strongTarget;
  Color chosenTarget;
  // Score tiles by the kill's value: top face and its lighter rim.
  Color scoreLow;
  Color scoreLowLight;
  Color scoreMid;
  Color scoreMidLight;
  Color scoreHigh;
  Color scoreHighLight;
  Color scoreTop;
  Color scoreTopLight;

  static const MarkPalette& Standard();
  static const MarkPalette& ColorBlindSafe();
  static const MarkPalette& For(bool colorBlindSafe);
  // The set the player chose (the standard one when no session is running).
  static const MarkPalette& Current();
};
