#pragma once
// The interface of the match scene: score and goal, the four combo bars with the multiplier
// label, the barrier pips with their number, the info line with the speaker's portrait, the tip
// pane, the help, options and panic controls, keyboard hints, the help dimmer, plain victory and
// defeat screens and a plain popup that stands in until the scene has a popup manager.
//
// Interface units are pixels of a 720-pixel-high screen centred on the interface camera at 100 %
// (fewer units span the screen at a larger interface scale); every frame the HUD re-anchors its
// pieces to the screen's edges so it fits 16:9, 4:3 and any window at any scale.
#include <functional>
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Math.h"

class EnemyMover;
class Object;
class ReplayShelf;
class TextLabel;
class SpriteRenderer;

// A piece of the HUD kept at a fixed offset from a point of the screen's edge: anchor (−1, 1) is
// the top-left corner, (0, 0) the centre.
// A piece may have another offset for a narrow screen (MatchHud::Narrow).
struct HudAnchor {
  Ref<Object> object;
  Vec2 anchor;
  Vec2 offset;
  bool hasNarrow = false;
  Vec2 narrowOffset;
  // Whether the narrow offset goes with a narrow bottom edge rather than a narrow top.
  bool bottom = false;
};

class MatchHud : public Component {
 public:
  static constexpr int HUD_ORDER = 10;

  std::vector<HudAnchor> anchors;
  // Stretched over the whole screen every frame.
  std::vector<Ref<SpriteRenderer>> fullScreen;
  float lastHalfWidth = 0;
  float lastHalfHeight = 0;

  // The match scene: cameras, board, match controller, turn controller and this HUD; its end
  // screens keep the match's replay on shelf, which must outlive the scene.
  static void BuildScene(ReplayShelf& shelf);
  // The same with a stand-in for the monsters' own moves of the enemy turn.
  static void BuildSceneWithMoves(ReplayShelf& shelf, EnemyMover& monsters);
  // The match controller, the turn controller and the HUD wired to them (the scene's cameras and
  // board must exist); the monsters make their own moves unless a stand-in is given.
  static void Build(ReplayShelf& shelf, EnemyMover* monsters = nullptr);
  // The pip templates of the combo bars and the barrier, the end flash and the popup stand-in's
  // pieces; registers only what is missing.
  static void RegisterTemplates();

  // Half the screen's width and height in interface units.
  static float HalfWidth();
  static float HalfHeight();
  // The room the HUD leaves for the island, in interface units: below the rival panel and the
  // score, above the spell buttons and the barrier, clear of the controls on the right.
  static constexpr float FREE_TOP = 162, FREE_BOTTOM = 132, FREE_LEFT = 16, FREE_RIGHT = 140;
  // Narrower than this (4:3 at 125 % and more, 16:9 at 150 %) the rival panel and the score would
  // meet: help and options stand one above the other in the top-right corner, the score and the
  // combo go down the right edge under the rival panel, and the island keeps clear of them.
  static constexpr float NARROW_WIDTH = 930;
  static constexpr float FREE_RIGHT_NARROW = 368;
  static bool Narrow(float layoutHw) { return 2 * layoutHw < NARROW_WIDTH; }
  static float FreeRight(float layoutHw) { return Narrow(layoutHw) ? FREE_RIGHT_NARROW : FREE_RIGHT; }
  // Narrower than this the spell row would shrink to well under its size between the barrier and
  // the direction pad (4:3 at 125 % and more, 16:9 at 150 %): the barrier (and the panic button
  // over it) stand above the row instead, which then runs from the left edge, and the island
  // keeps clear of them. From 960 units on the row only narrows a little (to 82 % at 4:3, 100 %).
  static constexpr float BOTTOM_NARROW_WIDTH = 960;
  static constexpr float FREE_BOTTOM_NARROW = 192;
  static bool BottomNarrow(float layoutHw) { return 2 * layoutHw < BOTTOM_NARROW_WIDTH; }
  static float FreeBottom(float layoutHw) { return BottomNarrow(layoutHw) ? FREE_BOTTOM_NARROW : FREE_BOTTOM; }
  // How far from the left edge the bottom edge is taken by the barrier.
  static float BarrierRightFromEdge(float layoutHw);
  // That room as viewport fractions (0..1, y up) for a screen of half width hw and half height hh.
  static void FreeViewport(float hw, float hh, Vec2& min, Vec2& max);
  void Anchor(Object* o, Vec2 anchor, Vec2 offset);
  void Anchor(Object* o, Vec2 anchor, Vec2 offset, Vec2 narrowOffset, bool bottom = false);
  // Pieces placed inside another with a place of their own on a narrow screen.
  struct NarrowPlace {
    Ref<Object> object;
    Vec3 wide, narrow;
  };
  std::vector<NarrowPlace> narrowPlaces;
  // Shown only on a wide screen.
  std::vector<Ref<Object>> wideOnly;
  // Shown while the island is zoomed in.
  Ref<Object> wholeIslandButton;
  void LateUpdate() override;

  // The tip pane sits beside the island where the window leaves room for it there (16:9 and
  // wider), else at the top of the island's room, away from the hero's start near its bottom;
  // either way sized to its text.
  Ref<Object> tipPane;
  Ref<Object> tipBack;
  Ref<TextLabel> tipLabel;
  // What the pane was last placed for: it is placed again only when it is shown anew, its text
  // changes or the window's shape does, not every frame (the island's extent costs a walk of
  // every cell).
  std::string tipPlacedFor;
  float tipPlacedAt = -1;
  static constexpr float TIP_WIDTH = 640, TIP_SIDE_MIN = 280, TIP_SIDE_MAX = 420, TIP_MARGIN = 12;
  static constexpr float TIP_PADDING_X = 20, TIP_PADDING_Y = 14;
  // The least a pane too tall for the island's room is drawn at.
  static constexpr float TIP_MIN_FIT = 0.6f;
  void PlaceTipPane(float hw);
  // About how many lines a text takes wrapped at `wrap` units in this font size (generous: a
  // DejaVu letter is taken as 0.6 of the size), breaking only at plain spaces as labels do.
  static int EstimateLines(const std::string& text, float fontSize, float wrap);
  // The right edge of the island as framed for a screen of half width hw, in interface units
  // from the screen's centre; hw when there is no island.
  static float IslandRightEdge(float hw);
  // Never holds the fast-forward up; it still steps every frame.
  int64_t QuietFrames(float, float) const override;
  void Start() override { LateUpdate(); }
};
