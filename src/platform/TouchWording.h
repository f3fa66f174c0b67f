#pragma once
// Whether the game's words speak of tapping (a touch screen) or clicking (a mouse): "Tap a tile"
// or "Click a tile", and whether keyboard hints are shown at all. The touch build always taps and
// the desktop build always clicks; the browser build serves phones and desktops alike, so there
// the page tells which pointer is in use (WELKO_WORDING_FOLLOWS_POINTER) and the words follow.
class TouchWording {
 public:
  static bool On();
  // The pointer in use is a touch screen (true) or a mouse or pen (false). Only the browser build
  // listens; elsewhere the build decides.
  static void Set(bool touch);
};
