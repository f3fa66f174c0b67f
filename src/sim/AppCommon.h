#pragma once
// Start-up shared by the game and the harness.
#include <cstdint>
#include <optional>
#include <string>

class ReplayShelf;

namespace App {
// Registers all content (art, sounds, templates, scenes). Idempotent, but for the shelf: the
// match scenes built from then on keep their replays on the shelf of the latest call, which
// must outlive them.
void RegisterContent(ReplayShelf& shelf);
// The shelf of a program that records no matches; it lasts as long as the program.
ReplayShelf& NoReplays();
// The content registered with a shelf that lives shorter than the program (its recorder): when
// this goes the scenes are handed NoReplays() instead, so that no scene builder keeps a shelf
// that is gone. Make it right after the shelf, in the same scope.
class ContentRegistration {
 public:
  explicit ContentRegistration(ReplayShelf& shelf) { RegisterContent(shelf); }
  ~ContentRegistration() { RegisterContent(NoReplays()); }
  ContentRegistration(const ContentRegistration&) = delete;
  ContentRegistration& operator=(const ContentRegistration&) = delete;
};
// Seeds the generator of the rules.
void SeedRules(uint32_t seed);
// The window the game opens with: the size and full-screen state stored by the settings, F11
// and Alt+Enter at the last run; 0 × 0 when no size is stored (fit the desktop). A --fullscreen
// or --windowed flag overrides the stored state for this run only.
struct WindowPlan {
  int width = 0;
  int height = 0;
  bool fullscreen = false;
};
WindowPlan PlanWindow(std::optional<bool> fullscreenFlag);
// The art of the window's icon and of the installed desktop icon.
inline const char* ICON_ART = "app_icon";
// The first scene of the game.
inline const char* FIRST_SCENE = "mainmenu";
}  // namespace App
