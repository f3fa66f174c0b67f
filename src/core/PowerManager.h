#pragma once
// The hero's spells in a match: deals the three basic spells, the ultimate and the starting
// rune, makes one of them the active spell, finishes or cancels it, counts the cooldowns down
// by the power tiles collected, keeps the rune slot and maps the keys Q W E R T to the buttons.
// What it decides is the live match's (its spells: the slots, the aimed one, Jump's take-off);
// the buttons draw their slots.
#include <vector>

#include "core/MatchSpells.h"
#include "foundation/Singleton.h"
#include "platform/Handle.h"
#include "platform/Input.h"
#include "rules/PowerClass.h"
#include "rules/PowerType.h"
#include "rules/SpellState.h"

class Power;

class PowerManager : public Singleton<PowerManager>, public MatchSpells {
 public:
  static constexpr int NUM_SLOTS = rules::SpellState::NUM_SLOTS;
  static constexpr int ULTIMATE_SLOT = 3;
  static constexpr int RUNE_SLOT = 4;

  // Three basic slots, the ultimate's and the rune's, in this order.
  std::vector<Ref<Object>> powerContainers;
  // 0–2 basic, 3 the ultimate, 4 the rune while one is held: the buttons of the match's slots,
  // index for index.
  std::vector<Ref<Power>> powers;

  // The button of the spell being aimed, or none.
  Power* CurrentPower() const;

  void Init() override;
  void SetActivePower(Power* power);
  void CancelPower(Power* power);
  void FinishPower();
  void CantCancel();
  PowerType CurrentPowerType() const override;
  bool UsePieInput() const override;
  void AdvanceCooldowns();
  bool HasCandy() const;
  void AddCandy(PowerType type);
  void TrySpellSlot(int slot) override;
  void TryCancelAimedSpell() override;
  // Aiming and resolving, by the spells' targeting rules.
  void ShowPowerTargets(PowerType type, Cell* heroCell) override;
  void PowerCellClicked(PowerType type, Cell* cell) override;
  void PreviewPowerAt(PowerType type, Cell* cell) override;
  void FinishFloePower() override;
  void ShowFloePattern(Cell* cell) override;
  std::string PowerName(PowerType type) const override;
  std::string PowerDesc(PowerType type) const override;
  std::string CandySprite(PowerType type) const override;

  // The button in a slot, or none.
  Power* PowerInSlot(int slot) const;
  // Makes the button in a slot a ready spell of the given type (a rune slot is made when empty).
  Power* Deal(int slot, PowerType type);
  // These basic spells from the first slot on, and no other button: the guided match's.
  void DealOnly(const std::vector<PowerType>& basics);

 private:
  Power* CreatePower(int slot, PowerType type, PowerClass cls);
  void SetAllPowersVisible();
  // Takes every button down, and their slots with them.
  void RemoveAll();
  void ShowCurrentPowerText(const Power& power);
};
