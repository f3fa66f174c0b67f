// The browser's keyboard events by the game's key names: layout-following letters and digits as
// on the desktop, the keypad and the two sides of each modifier by position.
#include <gtest/gtest.h>

#include <string>

#include "platform/web/WebKeys.h"

TEST(WebKeys, EventsNameTheGamesKeys) {
  struct Case {
    const char* key;
    const char* code;
    Key want;
  };
  const Case cases[] = {
      {"q", "KeyQ", Key::Q},           {"Q", "KeyQ", Key::Q},  // with Shift
      {"a", "KeyQ", Key::A},           // a French keyboard: the letter, not the place
      {"7", "Digit7", Key::Num7},      {"7", "Numpad7", Key::Num7},
      {"Home", "Numpad7", Key::Num7},  // the keypad with Num Lock off still moves
      {"0", "Numpad0", Key::Num0},     {"Enter", "NumpadEnter", Key::Return},
      {"Enter", "Enter", Key::Return}, {"Escape", "Escape", Key::Escape},
      {" ", "Space", Key::Space},      {"Tab", "Tab", Key::Tab},
      {"Backspace", "Backspace", Key::Backspace}, {"Delete", "Delete", Key::Delete},
      {"ArrowLeft", "ArrowLeft", Key::Left},      {"ArrowUp", "ArrowUp", Key::Up},
      {"Shift", "ShiftRight", Key::RightShift},   {"Control", "ControlLeft", Key::LeftControl},
      {"Alt", "AltLeft", Key::LeftAlt},           {"AltGraph", "AltRight", Key::RightAlt},
      {"F1", "F1", Key::F1},           {"F11", "F11", Key::F11},  {"F12", "F12", Key::F12},
      {"F13", "F13", Key::None},       {"+", "Equal", Key::Plus}, {"=", "Equal", Key::Plus},
      {"+", "NumpadAdd", Key::Plus},   {"-", "Minus", Key::Minus}, {"-", "NumpadSubtract", Key::Minus},
      {"ScrollLock", "ScrollLock", Key::ScrollLock}, {"Home", "Home", Key::Home},
      {"Dead", "BracketLeft", Key::None}, {"", "", Key::None}, {"Unidentified", "", Key::None},
      {"\xC3\xA9", "Digit2", Key::None},  // a letter the game has no key for
  };
  for (const Case& c : cases)
    EXPECT_EQ(WebKeys::FromEvent(c.key, c.code), c.want) << '"' << c.key << "\" / \"" << c.code << '"';
}
