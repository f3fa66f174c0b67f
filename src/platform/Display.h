#pragma once
// The window side of the platform: full screen, resolutions, opening a web address. Without a
// window every call is a harmless no-op.
#include <string>
#include <utility>
#include <vector>

class DisplayBackend {
 public:
  virtual ~DisplayBackend() = default;
  virtual void SetFullscreen(bool on) = 0;
  virtual bool IsFullscreen() const = 0;
  virtual void SetResolution(int width, int height) = 0;
  virtual std::vector<std::pair<int, int>> Resolutions() const = 0;
  virtual bool OpenURL(const std::string& url) = 0;
  // Whether the program can end itself and leave the player at their desktop (a browser page
  // cannot close its own tab: there the menu offers no Quit).
  virtual bool CanQuit() const { return true; }
};

class Display {
 public:
  // The stored settings' record of the window, read at the next start.
  static constexpr const char* KEY_FULLSCREEN = "Screenmanager Is Fullscreen mode";
  static constexpr const char* KEY_WIDTH = "Screenmanager Resolution Width";
  static constexpr const char* KEY_HEIGHT = "Screenmanager Resolution Height";

  static DisplayBackend& Get();
  static void Set(DisplayBackend* backend);
  // Full screen on or off, remembered for the next start: the one road of the settings' Apply,
  // F11 and Alt+Enter.
  static void SetFullscreenRemembered(bool on);
  static void ToggleFullscreenRemembered() { SetFullscreenRemembered(!Get().IsFullscreen()); }
  // The first window on a desktop of that size when none is stored: 80 % of its height at 16:9,
  // within 90 % of its width, never below 640 × 360.
  static std::pair<int, int> FirstWindowSize(int desktopWidth, int desktopHeight);
};
