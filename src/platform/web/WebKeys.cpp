/*
 * Turns a browser key event into a game key by trying rules in order, the first match winning: the
 * key's position, then single characters, function keys and names. Position goes first because by
 * meaning alone a keypad key looks like its twin on the main keyboard.
 */
#include "platform/web/WebKeys.h"

namespace {
struct Named {
  const char* name;
  Key key;
};

// By position: the keypad and the two sides of each modifier.
constexpr Named BY_CODE[] = {
    {"NumpadEnter", Key::Return},   {"NumpadAdd", Key::Plus},         {"NumpadSubtract", Key::Minus},
    {"ShiftLeft", Key::LeftShift},  {"ShiftRight", Key::RightShift},  {"ControlLeft", Key::LeftControl},
    {"ControlRight", Key::RightControl}, {"AltLeft", Key::LeftAlt}, {"AltRight", Key::RightAlt},
};

// By meaning: the named keys.
constexpr Named BY_KEY[] = {
    {"Escape", Key::Escape},        {"Esc", Key::Escape},           {"Enter", Key::Return},
    {" ", Key::Space},              {"Spacebar", Key::Space},       {"Tab", Key::Tab},
    {"Backspace", Key::Backspace},  {"Delete", Key::Delete},        {"Del", Key::Delete},
    {"ArrowLeft", Key::Left},       {"Left", Key::Left},            {"ArrowRight", Key::Right},
    {"Right", Key::Right},          {"ArrowUp", Key::Up},           {"Up", Key::Up},
    {"ArrowDown", Key::Down},       {"Down", Key::Down},            {"ScrollLock", Key::ScrollLock},
    {"Scroll", Key::ScrollLock},    {"Home", Key::Home},            {"+", Key::Plus},
    {"=", Key::Plus},               {"-", Key::Minus},              {"AltGraph", Key::RightAlt},
};
}  // namespace

// The arithmetic on Key relies on A to Z, Num0 to Num9 and F1 to F12 each being consecutive in the
// enum.
Key WebKeys::FromEvent(const std::string& key, const std::string& code) {
  // The keypad's digits whether or not Num Lock is on.
  if (code.size() == 7 && code.compare(0, 6, "Numpad") == 0 && code[6] >= '0' && code[6] <= '9')
    return Key(int(Key::Num0) + (code[6] - '0'));
  for (const Named& n : BY_CODE)
    if (code == n.name) return n.key;
  if (key.size() == 1) {
    char c = key[0];
    // With Shift or Caps Lock the browser reports a capital; both cases are the same key.
    if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
    if (c >= 'a' && c <= 'z') return Key(int(Key::A) + (c - 'a'));
    if (c >= '0' && c <= '9') return Key(int(Key::Num0) + (c - '0'));
  }
  // "F10" reads as 1, then 1 * 10 + 0 = 10, giving F1 + 9. A lone "F" was taken as a letter above.
  if (key.size() >= 2 && key.size() <= 3 && key[0] == 'F') {
    int n = 0;
    for (size_t i = 1; i < key.size(); ++i) {
      if (key[i] < '0' || key[i] > '9') return Key::None;
      n = n * 10 + (key[i] - '0');
    }
    if (n >= 1 && n <= 12) return Key(int(Key::F1) + (n - 1));
    return Key::None;
  }
  // Single characters that are neither letter nor digit, such as a space or "+", also get here.
  for (const Named& n : BY_KEY)
    if (key == n.name) return n.key;
  // Shift and the rest when the event has no position (some virtual keyboards).
  if (key == "Shift") return Key::LeftShift;
  if (key == "Control") return Key::LeftControl;
  if (key == "Alt") return Key::LeftAlt;
  return Key::None;
}
