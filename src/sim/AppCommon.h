#pragma once
// Start-up shared by the game and the harness.
#include <cstdint>
#include <optional>
#include <string>

namespace App {
// Registers all content (art, sounds, templates, scenes). Idempotent.
void RegisterContent();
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
