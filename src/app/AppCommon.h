#pragma once
// Start-up shared by the game and the harness.
#include <cstdint>
#include <string>

namespace App {
// Registers all content (art, sounds, templates, scenes). Idempotent.
void RegisterContent();
// Seeds the generator of the rules.
void SeedRules(uint32_t seed);
// Puts every class-wide value of the rules back to its start (a harness run in the same process
// as another must print what a fresh run prints).
void ResetClassWideState();
// The first scene of the game.
inline const char* FIRST_SCENE = "mainmenu";
}  // namespace App
