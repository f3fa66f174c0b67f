#include "platform/Display.h"

#include "platform/StoredSettings.h"

#include <algorithm>

namespace {
class NoDisplay : public DisplayBackend {
 public:
  void SetFullscreen(bool on) override { fullscreen_ = on; }
  bool IsFullscreen() const override { return fullscreen_; }
  void SetResolution(int, int) override {}
  std::vector<std::pair<int, int>> Resolutions() const override { return {{1280, 720}}; }
  bool OpenURL(const std::string&) override { return false; }

 private:
  bool fullscreen_ = false;
};
NoDisplay gNone;
DisplayBackend* gDisplay = nullptr;
}  // namespace

DisplayBackend& Display::Get() { return gDisplay ? *gDisplay : gNone; }
void Display::Set(DisplayBackend* backend) { gDisplay = backend; }

void Display::SetFullscreenRemembered(bool on) {
  Get().SetFullscreen(on);
  StoredSettings::SetInt(KEY_FULLSCREEN, on ? 1 : 0);
  StoredSettings::Save();
}

std::pair<int, int> Display::FirstWindowSize(int desktopWidth, int desktopHeight) {
  if (desktopWidth <= 0 || desktopHeight <= 0) return {1280, 720};
  int h = int(desktopHeight * 0.8);
  int w = h * 16 / 9;
  const int maxW = int(desktopWidth * 0.9);
  // A 1920 × 1080 desktop keeps 1536 × 864. On 1080 × 1920 the width of 2730 exceeds 972, so the
  // window becomes 972 × 546.
  if (w > maxW) {
    w = maxW;
    h = w * 9 / 16;
  }
  return {std::max(w, 640), std::max(h, 360)};
}
