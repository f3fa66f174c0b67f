#pragma once
// One full screen of the menu; the menu shows the screens of one type at a time.
#include "interface/ScreenType.h"
#include "platform/Findable.h"

class MainMenuScreen : public Findable {
 public:
  ScreenType screenType = ScreenType::None;
};
