#include "platform/Display.h"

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
