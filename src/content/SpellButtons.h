#pragma once
// The five spell buttons of the match HUD: the "Power" button template (faces, cooldown digits,
// touch area), the slot anchors along the bottom of the screen with a key hint under each
// (desktop build only), and the spell manager that fills them.
class Game;
class MatchHud;
class Object;

class SpellButtons {
 public:
  // Pixel size of a basic button's face and of the ultimate's.
  static constexpr float BUTTON_PIXELS = 96;
  static constexpr float ULTIMATE_PIXELS = 120;
  static constexpr float SLOT_SPACING = 112;
  static constexpr float ROW_HEIGHT = 72;

  // Registers "Power" if it is missing.
  static void RegisterTemplates();
  // The spell manager and its five slots under the HUD's root.
  static void Build(Object* root, MatchHud& hud, Game& game);
};
