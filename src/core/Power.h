#pragma once
// One spell button: a basic spell, the ultimate or a rune. It draws its slot of the live match's
// spells (its face for its mode, the power tiles still needed) and a press activates, cancels or
// (in help mode) explains it.
// The class-wide part holds the two bags from which spells are dealt (the spells' table is
// SpellDef's); the bags outlive the match, so successive matches cycle the spells.
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Handle.h"
#include "rules/PowerClass.h"
#include "rules/PowerMode.h"
#include "rules/PowerType.h"
#include "rules/SpellDef.h"
#include "rules/SpellState.h"

class Collider2D;
class SpriteRenderer;
class TextLabel;
class UiItem;

class Power : public Component {
 public:
  // Touch radius of a basic button and (larger) of the ultimate, in interface pixels.
  static constexpr float TOUCH_RADIUS = 50;
  static constexpr float ULTIMATE_TOUCH_RADIUS = 66;
  static constexpr int HELP_TICKS_PER_FRAME = 4;

  Ref<UiItem> uiItem;
  Ref<SpriteRenderer> upSprite;
  Ref<SpriteRenderer> downSprite;
  Ref<TextLabel> cooldownText;
  Ref<Collider2D> myCollider;
  // Its place among the match's spell slots; -1 for a button of no match (it then keeps its slot
  // to itself).
  int slotIndex = -1;

  // Its slot of the match's spells.
  rules::SpellSlot& Slot();
  const rules::SpellSlot& Slot() const;
  PowerType Type() const { return Slot().type; }
  PowerClass Class() const { return Slot().powerClass; }
  PowerMode Mode() const { return Slot().mode; }
  int Cooldown() const { return Slot().cooldown; }

  // Basic and ultimate spells still to be dealt: the live match's bags, which outlive the scenes.
  static std::vector<PowerType>& NextPowerTypes();
  static std::vector<PowerType>& NextUltimateTypes();

  void Init(PowerType powerType, PowerClass cls);
  void SetPowerMode(PowerMode newMode);
  void HandleClicked();
  // One power tile collected.
  void AdvanceCooldown();
  // On cooldown with n power tiles still needed.
  void SetCooldown(int n);
  // Shows the pressed face while the button is held.
  void Update() override;
  // Only its own faces change, so it never holds the fast-forward up; it still steps every frame.
  int64_t QuietFrames(float, float) const override { return QUIET_BUT_STEP; }

  bool IsRune() const { return Class() == PowerClass::Candy; }
  // Whether the button takes a press (its touch area is on while it does).
  bool CanBePressed() const;
  void SetPressable(bool on);
  // The face shown when the button is up in its current mode.
  std::string UpSpriteName() const;
  std::string ReadySpriteName() const;

  // The spells' table, by the names the buttons have always used.
  static std::string GetPowerName(PowerType t) { return SpellDef::GetPowerName(t); }
  static std::string GetPowerDesc(PowerType t) { return SpellDef::GetPowerDesc(t); }
  static int GetCooldownValue(PowerType t) { return SpellDef::GetCooldownValue(t); }
  static std::string GetCandySprite(PowerType t) { return SpellDef::GetCandySprite(t); }
  static PowerClass GetPowerClass(PowerType t) { return SpellDef::GetPowerClass(t); }
  static std::vector<PowerType> GetBasicPowers() { return SpellDef::GetBasicPowers(); }
  static std::vector<PowerType> GetUltimatePowers() { return SpellDef::GetUltimatePowers(); }
  static PowerType GetNextBasicPower();
  static PowerType GetNextUltimatePower();

 private:
  rules::SpellSlot ownSlot_;
  void ShowFaces(const std::string& up, const std::string& down);
  void ShowCooldown();
};
