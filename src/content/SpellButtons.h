#pragma once
// The five spell buttons of the match HUD: the "Power" button template (faces, cooldown digits,
// touch area), the slot anchors along the bottom of the screen with a key hint under each
// (desktop build only), and the spell manager that fills them.
#include <vector>

#include "platform/Component.h"
#include "platform/Handle.h"

class Game;
class MatchHud;
class Object;
class TextLabel;

class SpellButtons {
 public:
  // Pixel size of a basic button's face and of the ultimate's.
  static constexpr float BUTTON_PIXELS = 96;
  static constexpr float ULTIMATE_PIXELS = 120;
  static constexpr float SLOT_SPACING = 112;
  static constexpr float ROW_HEIGHT = 72;
  // Half the row's width from its centre: the first basic button's left edge, the rune's right.
  static constexpr float ROW_LEFT = 2.2f * SLOT_SPACING + BUTTON_PIXELS / 2;
  static constexpr float ROW_RIGHT = 2.1f * SLOT_SPACING + BUTTON_PIXELS / 2;
  // What the row must keep clear of along the bottom edge: the barrier panel on the left (its
  // right edge this far from the screen's left edge) and the direction pad on the right.
  static constexpr float BARRIER_RIGHT_FROM_EDGE = 285;
  static constexpr float PAD_LEFT_FROM_EDGE = 186;
  static constexpr float ROW_MARGIN = 8;

  // Registers "Power" if it is missing.
  static void RegisterTemplates();
  // The spell manager and its five slots under the HUD's root.
  static void Build(Object* root, MatchHud& hud, Game& game);
};

// Keeps the spell row between the barrier and the direction pad: centred on wide screens,
// shifted and made smaller where the bottom edge is short (4:3 and narrower).
class SpellRow : public Component {
 public:
  float lastHalfWidth = -1;
  float lastHalfHeight = -1;
  // The hints under the buttons, in slot order: the bound keys, or the controller's buttons
  // while a controller is the last thing used.
  std::vector<Ref<TextLabel>> hints;
  int hintsForController = -1;
  void ShowHints(bool controller);
  void LateUpdate() override;
  void Start() override { LateUpdate(); }
  // It moves only its own row, and only when the screen's width changed.
  int64_t QuietFrames(float dt, float unscaledDt) const override;
};
