#pragma once
// The match scene's end screens: the victory and the defeat sequence, and the rank screen (the
// play screen's copy) that their OK buttons lead to. Hands them to the match controller.
class DefeatScreen;
class EndSequences;
class Game;
class Object;
class ReplayShelf;
class VictoryScreen;

class EndScreens {
 public:
  // Over the HUD, under the floating reminder texts (500) and the popups.
  static constexpr int END_ORDER = 400;

  // The "Confetti" piece; registers it only when missing.
  static void RegisterTemplates();
  // The three screens under root (inactive), set as the match controller's end screens; the
  // sequences the match controller starts on them. "Save replay" keeps the match on shelf,
  // which must outlive the screens.
  static EndSequences& Build(Object* root, Game& game, ReplayShelf& shelf);
  // One end screen under root (inactive), whose OK button leads to rankScreen.
  static VictoryScreen* BuildVictory(Object* root, Object* rankScreen, ReplayShelf& shelf);
  static DefeatScreen* BuildDefeat(Object* root, Object* rankScreen, ReplayShelf& shelf);
};
