#pragma once
// What the match and the turns ask of the hero's spells: dealing them, the one being aimed, its
// targets and clicks, the spell keys, and what the help popup says of a rune.
#include <string>

#include "platform/Input.h"
#include "rules/PowerType.h"

class Cell;

class MatchSpells {
 public:
  // Deals the spells of a new match.
  virtual void Init() = 0;
  // None while no spell is being aimed.
  virtual PowerType CurrentPowerType() const = 0;
  // Whether the direction buttons count (no spell, or one other than Jump and Snowball).
  virtual bool UsePieInput() const = 0;
  // The key of a spell button (slot 0-4) was pressed: a press of that button.
  virtual void TrySpellSlot(int slot) = 0;
  // Puts the spell being aimed down, as a second press of its button does (not once it can no
  // longer be put down).
  virtual void TryCancelAimedSpell() = 0;
  // Shows the targets of the spell being aimed, from the hero's cell.
  virtual void ShowPowerTargets(PowerType type, Cell* heroCell) = 0;
  // A click on a cell while a spell is aimed.
  virtual void PowerCellClicked(PowerType type, Cell* cell) = 0;
  // While a spell is aimed, every frame: the tile under the pointer (or none), for the spells that
  // show what a click there would do.
  virtual void PreviewPowerAt(PowerType type, Cell* cell) = 0;
  virtual void FinishFloePower() = 0;
  virtual void ShowFloePattern(Cell* cell) = 0;
  virtual std::string PowerName(PowerType type) const = 0;
  virtual std::string PowerDesc(PowerType type) const = 0;
  virtual std::string CandySprite(PowerType type) const = 0;

 protected:
  ~MatchSpells() = default;
};
