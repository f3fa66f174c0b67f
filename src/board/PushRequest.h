#pragma once
// How a cell is shoved. The default is the first step of a plain push with no spell behind it.
#include "rules/PowerType.h"

struct PushRequest {
  // The shoved actor keeps sliding on (a slide's own further steps).
  bool slipperyFeet = false;
  // The first step of a push: the list of flyers already shoved starts anew.
  bool initialPush = true;
  // The step comes from sliding terrain (ice), not from a shove.
  bool terrainSliding = false;
  // A flyer shoved this way passes over water.
  bool flyOverWater = false;
  // Heavy actors move too.
  bool pushesHeavies = false;
  // The spell behind the push, if any.
  PowerType pushPower = PowerType::None;
};
