#pragma once
// Aiming and resolving the spells: which tiles each spell offers from the hero's tile, what a
// click on one of them does, and the timed second steps of Jump and Snowball. It keeps no state
// of its own: the step, the take-off tile and the marks on the targets are the live match's
// spells (TargetMarks), the last clicked target and the passing pictures the turn controller's.
#include "core/Constants.h"
#include "core/TargetMarks.h"
#include "platform/hex/HexPoint.h"
#include "rules/PowerType.h"

class Cell;

class PowerTargeting {
 public:
  static constexpr float JUMP_HOP_SECONDS = Constants::BOUNCE_DURATION;
  static constexpr float SNOWBALL_FREEZE_SECONDS = 0.49f;
  static constexpr float RECENTER_SECONDS = 0.3f;
  // Frozen and smokey-flavour statuses that spells give last one turn.
  static constexpr int SPELL_STATUS_TURNS = 1;
  static constexpr int MARKER_ORDER = TargetMarks::MARKER_ORDER;
  static constexpr int ABOMINATION_TICKS = 6;
  static constexpr float ABOMINATION_SCALE = 8;

  static void ShowTargets(PowerType type, Cell* heroCell);
  // A click while a spell is aimed; only a highlighted target does anything.
  static void HandleClick(PowerType type, Cell* cell);

  static void ShowJumpCells(Cell* start);
  static void ShowDashDirections(Cell* start);
  static void ShowSnowballSpaces(Cell* start);
  static void ShowFloeDirections(Cell* start);
  static void ShowFirebombSpaces(Cell* start);
  static void ShowRotisserieIcons(Cell* start);
  // While a spell is aimed, the tile under the pointer (none when it is off the board): shows what
  // a click there would do, for the spells that can tell (Rotisserie: where each monster round the
  // hero is pushed).
  static void PreviewAt(PowerType type, Cell* hovered);
  // Rotisserie's turning sense for a click on the neighbour at this offset from the hero: clockwise
  // from the right-hand side, anticlockwise from the left.
  static bool RotisserieTurnsClockwise(HexPoint clickedOffset);
  // The push that turns the monster at this offset from the hero to the next place round him.
  static HexPoint RotisseriePush(HexPoint offset, bool clockwise);
  static void ShowBlastDirections(Cell* start);
  static void ShowGaleDirections(Cell* start);
  static void ShowAbombination(Cell* start);

  static void SecondJumpStep();
  static void FinishSnowball();
  static void ShowFloePattern(Cell* target);
  static void FinishFloePower();
  static void RemoveAbilityTempVisuals();
};
