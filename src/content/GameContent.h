#pragma once
// Registers every piece of content the game looks up by name: sprites and animations, sounds and
// music, object templates and the two scenes. Safe to call more than once.
class ReplayShelf;

class GameContent {
 public:
  // Everything; the match scenes built from then on keep their replays on shelf, which must
  // outlive them (a program registers again with its next shelf before this one goes).
  static void RegisterAll(ReplayShelf& shelf);
  static void RegisterScenes(ReplayShelf& shelf);
  static void RegisterTemplates();
  // Reads the stored colour-blind choice and repaints the marks already painted in its colours.
  // Every scene starts with it; the settings call it again when the choice changes.
  static void LoadMarkColors();
  static void RepaintMarks();
};
