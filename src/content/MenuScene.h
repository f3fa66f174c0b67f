#pragma once
// The menu scene's objects: the logo, the column of main buttons, the six full screens and the
// scene's managers; and the interface pieces the menus and the end screens are made of.
#include <functional>
#include <string>

#include "platform/Math.h"

class Object;
class ScreenPlay;
class SpriteRenderer;
class TextLabel;

class MenuScene {
 public:
  static constexpr int MENU_ORDER = 20;
  static constexpr float BUTTON_WIDTH = 220;
  static constexpr float BUTTON_HEIGHT = 64;

  // Everything of the menu scene except its cameras.
  static void Build();

  // The play screen's content under root. In the match scene it shows the rank change after a
  // match and offers the next match and the way back to the menu.
  static ScreenPlay* BuildPlayScreen(Object* root, bool inMatch, int order);

  // ---- Pieces ----
  // An interface object under parent.
  static Object* Make(const std::string& name, Object* parent, Vec3 local = {});
  static SpriteRenderer* AddSprite(Object* o, const std::string& sprite, int order, Color color = Color::White());
  static TextLabel* AddLabel(Object* o, const std::string& text, float size, int order, Color color = Color::White(),
                             float wrap = 0);
  // A full-screen tinted backdrop that takes the clicks meant for what lies under it.
  static Object* MakeBlocker(const std::string& name, Object* parent, Color color, int order);
  // A flat panel of the white square stretched to size and tinted, as a child of o.
  static SpriteRenderer* AddPanel(Object* o, Vec2 size, Color color, int order);
  // A clickable picture of the given size, with a label drawn over it. The object carries a
  // Button (picture and click area) and the clickable item.
  static Object* MakeButton(const std::string& name, Object* parent, Vec3 local, const std::string& sprite,
                            const std::string& label, Vec2 size, std::function<void()> action, int order,
                            float labelSize = 26);
};
