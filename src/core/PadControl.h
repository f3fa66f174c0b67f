#pragma once
// The game controller in a match. The left stick or the D-pad picks one of the hero's six
// neighbours, lit as a pointer press lights it, and A acts on it as a click there would; B lets
// the choice go, or puts an aimed spell down. X, Y, LB and RB aim the spells of the first four
// slots and either trigger the rune's; while a spell is aimed the stick or D-pad steps between
// its lit targets and A casts on the chosen one. Held, the stick or D-pad steps on at a steady
// rate. Start opens the options, Back toggles help mode, where the stick walks a cursor over the
// island and A explains what is under it; walked off the island's edge, the cursor goes over to
// the HUD (the menus' pad focus takes it there) and comes back on a push back the way it came,
// or on B. Everything it does goes through the turn controller's own paths, so a replay of the
// pad's presses plays back as the keys' do.
#include <vector>

#include "core/InputState.h"
#include "core/PadRepeat.h"
#include "platform/Handle.h"
#include "platform/Input.h"
#include "platform/hex/Direction.h"
#include "platform/hex/HexPoint.h"

class Cell;
class CellVisual;
class InputManager;
struct MatchDeps;

class PadControl {
 public:
  // A stick pushed past this far picks a direction; it lets go once back inside RELEASE.
  static constexpr float STICK_PRESS = 0.5f;
  static constexpr float STICK_RELEASE = 0.3f;
  // The spell slot a button aims (X, Y, LB, RB: 0-3; either trigger: the rune, 4), else -1.
  static int SpellSlotOf(ControllerButton button);

  // The hex direction nearest a stick position (x right, y up), or None inside `deadZone`.
  static Direction StickDirection(float x, float y, float deadZone);
  // The D-pad's direction for the arms held: Left or Right alone go sideways, with Up or Down
  // they go to that diagonal, and Up or Down alone go to the diagonal on the side of `previous`
  // (the right side unless previous leans left). None when no arm (or two opposite ones) is held.
  static Direction DpadDirection(bool up, bool down, bool left, bool right, Direction previous);
  // Of the candidates, the one a step in `dir` from `from` reaches: the nearest within 60 degrees
  // of that direction, on the board's drawing of the grid. -1 when none lies that way.
  static int StepIndex(HexPoint from, const std::vector<HexPoint>& candidates, Direction dir);

  // Every frame, from the turn controller's input step.
  void Update(InputManager& turns, MatchDeps& deps);
  // The tile chosen while a spell is aimed (none otherwise).
  Cell* Target() const;
  // The neighbour chosen in the hero's turn, or help mode's cursor (none when none).
  Cell* ChosenCell() const;
  // Takes down the pad's own marks (a spell about to show its targets must not find them).
  void DropMarks();
  // In help mode, whether the cursor is over on the HUD, and the way it walked off the island.
  bool OnHud() const { return onHud_; }
  Direction HudEntry() const { return hudEntry_; }
  // Where help mode's cursor is, in interface units, and the way it walked off the island there.
  bool HudCursor(Vec2& at, Vec2& way) const;
  // The HUD gives the cursor back to the island, where it left it.
  void LeaveHud() { onHud_ = false; }

 private:
  void Choose(InputManager& turns, Direction dir);
  void StepTarget(InputManager& turns, MatchDeps& deps, Direction dir);
  void MarkTarget(InputManager& turns, Cell* cell);

  Direction chosen_ = Direction::None;
  Ref<Cell> chosenCell_;
  Ref<Cell> target_;
  Ref<CellVisual> targetMark_;
  // The stick's direction as of the last frame (it lets go further in than it picks).
  Direction stick_ = Direction::None;
  PadRepeat repeat_;
  InputState lastState_ = InputState::None;
  // Floe's ice shown for the chosen target, to be taken down when the spell ends however it ends.
  bool floePreview_ = false;
  bool onHud_ = false;
  // The device help mode's line was last written for (1 the controller), -1 outside help mode.
  int helpLineForPad_ = -1;
  Direction hudEntry_ = Direction::None;
};
