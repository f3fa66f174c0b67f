#pragma once
// The player's interface scale for this run, a record of the Session: 100, 125 or 150 % for all
// text and controls. The interface camera shows a screen's height as 720 units at 100 %, and as
// fewer (so everything is drawn larger) at the larger choices; every layout that reads the
// screen's edges reads them here.
#include <array>

class InterfaceScale {
 public:
  // The store key of the choice, in percent.
  static constexpr const char* KEY = "interfaceScale";
  static constexpr std::array<int, 3> CHOICES{100, 125, 150};
  static constexpr int DEFAULT_PERCENT = 100;
  // Half the screen's height in interface units at 100 %.
  static constexpr float BASE_HALF_HEIGHT = 360.f;

  static int Percent();
  // Sets the choice; anything but one of CHOICES is taken as 100 %.
  static void SetPercent(int percent);
  // The stored number as a choice: 100 unless it is one of CHOICES.
  static int FromStored(int stored);
  // The scale drawn: the choice, on every screen from 4:3 to 21:9 and on a phone held sideways;
  // the layouts reflow to the room it leaves, which at 150 % on 4:3 is 640 by 480 units. Only a
  // window narrower than 4:3 draws less, so that it keeps those 640 units across.
  static float Factor();
  static constexpr float MIN_LAYOUT_WIDTH = 640.f;

  // Half the screen's height and width in interface units at the scale drawn.
  static float HalfHeight() { return BASE_HALF_HEIGHT / Factor(); }
  static float HalfWidth();
  // The half width the edge pieces are laid out on: never narrower than 4:3, so that narrower
  // windows do not push them into the middle.
  static float LayoutHalfWidth();
};
