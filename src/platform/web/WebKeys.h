#pragma once
// The game's keys from the browser's keyboard events. As on the desktop, letters, digits and the
// plus and minus keys follow the keyboard's layout (the event's `key`), while the numeric keypad
// and the modifiers are told apart by where they sit (its `code`).
#include <string>

#include "platform/Input.h"

class WebKeys {
 public:
  // Key::None for a key the game does not know.
  static Key FromEvent(const std::string& key, const std::string& code);
};
