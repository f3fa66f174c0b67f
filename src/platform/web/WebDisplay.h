#pragma once
// Full screen and web addresses in the browser: the Fullscreen API on the whole page, and a new
// tab for a link. The page has one size, its own, so that is its one resolution.
#include "platform/Display.h"

class WebDisplay : public DisplayBackend {
 public:
  // A browser enters full screen only soon after a gesture of the player's (a key, a click):
  // asked at any other time, it says no and the page stays as it is.
  void SetFullscreen(bool on) override;
  bool IsFullscreen() const override;
  void SetResolution(int width, int height) override;
  std::vector<std::pair<int, int>> Resolutions() const override;
  bool OpenURL(const std::string& url) override;
  // A page cannot close its own tab.
  bool CanQuit() const override { return false; }
};
