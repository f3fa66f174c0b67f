#pragma once
// One full screen of the menu; the menu shows the screens of one type at a time.
#include "interface/ScreenType.h"
#include "platform/Findable.h"

class MainMenuScreen : public Findable {
 public:
  ScreenType screenType = ScreenType::None;
  // While true, Escape is this screen's (it gives up waiting for a key) and asks nothing more.
  virtual bool TakesEscape() const { return false; }
};
