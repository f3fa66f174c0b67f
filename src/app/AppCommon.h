#pragma once
// Start-up shared by the game and the harness.
#include <cstdint>
#include <string>

namespace App {
// Registers all content (art, sounds, templates, scenes). Idempotent.
void RegisterContent();
// Seeds the generator of the rules.
void SeedRules(uint32_t seed);
// The first scene of the game.
inline const char* FIRST_SCENE = "mainmenu";
}  // namespace App
