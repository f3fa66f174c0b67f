#pragma once
// Registers every piece of content the game looks up by name: sprites and animations, sounds and
// music, object templates and the two scenes. Safe to call more than once.
class GameContent {
 public:
  static void RegisterAll();
  static void RegisterScenes();
  static void RegisterTemplates();
};
