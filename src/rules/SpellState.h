#pragma once
// The spells' part of a match: the spell buttons in slot order, which one is being aimed and at
// which step, where Jump took off, and the marks on the board that a click may act on.
#include <optional>
#include <vector>

#include "platform/hex/Direction.h"
#include "platform/hex/HexPoint.h"
#include "rules/PowerClass.h"
#include "rules/PowerMode.h"
#include "rules/PowerType.h"

namespace rules {

// One spell button: its spell and kind, whether it is ready, aimed or charging, the power tiles
// it still needs, and whether it takes a press (not while another spell is aimed, nor once an
// aimed spell can no longer be put down).
struct SpellSlot {
  PowerType type = PowerType::None;
  PowerClass powerClass = PowerClass::None;
  PowerMode mode = PowerMode::None;
  int cooldown = 0;
  bool pressable = true;
};

// How a mark on a tile looks: the light sheen of the neighbour the hero is about to step to, a
// spell's target (a final landing is a strong one), an arrow in the direction of the push, or
// Rotisserie's turn icon on the left or the right.
enum class MarkLook : int32_t { Step = 0, Target = 1, StrongTarget = 2, Arrow = 3, TurnLeft = 4, TurnRight = 5 };

// A mark on a tile. A clickable one is a legal target: a click there acts on it. A mark that is
// only drawn (Dash's landing sheen under the arrow that is its target) is not.
struct TargetMark {
  HexPoint point;
  MarkLook look = MarkLook::Target;
  // The arrow's direction; None for the other looks.
  Direction arrow = Direction::None;
  bool clickable = true;
};

struct SpellState {
  static constexpr int NUM_SLOTS = 5;
  // Three basic slots, the ultimate's and the rune's, in this order; the rune's only while one is
  // held (a guided match deals fewer). A rune, being dealt last, is always the last slot.
  std::vector<SpellSlot> slots;
  // The slot of the spell being aimed, -1 for none.
  int aimedSlot = -1;
  // 1 while the aimed spell's first target is chosen, 2 once Jump has hopped and its landing is
  // chosen.
  int aimStep = 0;
  // Where Jump took off, or where a vortex flung the hero on from.
  std::optional<HexPoint> jumpCell;
  // The marks in the order they were made.
  std::vector<TargetMark> marks;
  // The last tile with a clickable mark that was clicked: the target a spell's later step acts on
  // (Jump's landing, the Snowball's freeze).
  std::optional<HexPoint> chosen;
  // While the pointer is held with Floe aimed, the tiles it has laid: Floe's pattern, which the
  // release freezes (when it is more than one tile), or the hero's own tile, which takes the
  // pattern back.
  std::vector<HexPoint> pressed;

  bool Pressed(HexPoint p) const {
    for (HexPoint q : pressed)
      if (q == p) return true;
    return false;
  }

  // Whether a click on this tile acts on a mark there.
  bool ClickableAt(HexPoint p) const {
    for (const TargetMark& m : marks)
      if (m.clickable && m.point == p) return true;
    return false;
  }
  bool AnyClickable() const {
    for (const TargetMark& m : marks)
      if (m.clickable) return true;
    return false;
  }
  // The tiles of the clickable marks, in the order they were made.
  std::vector<HexPoint> ClickablePoints() const {
    std::vector<HexPoint> out;
    for (const TargetMark& m : marks)
      if (m.clickable) out.push_back(m.point);
    return out;
  }
};

}  // namespace rules
