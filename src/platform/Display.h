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
};

class Display {
 public:
  static DisplayBackend& Get();
  static void Set(DisplayBackend* backend);
};
