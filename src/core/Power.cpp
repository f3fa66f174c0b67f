/*
 * Deals spells from shared bags and runs a spell button whose state lives in the live match's
 * slot, not in the button. Init writes class, type and mode into that slot; later mode changes go
 * through SetPowerMode, which also picks the faces. A press enters at HandleClicked, which hands
 * activation and cancelling to PowerManager, and that calls back into SetPowerMode and
 * SetPressable. Collected power tiles arrive through AdvanceCooldown until the button is ready
 * again.
 */
#include "core/Power.h"

#include <algorithm>

#include "core/Game.h"
#include "core/InputManager.h"
#include "core/PowerManager.h"
#include "foundation/Helpers.h"
#include "foundation/LiveMatch.h"
#include "platform/Collider2D.h"
#include "platform/Log.h"
#include "platform/SpriteRenderer.h"
#include "platform/TextLabel.h"
#include "platform/UiItem.h"

std::vector<PowerType>& Power::NextPowerTypes() { return LiveMatch::State().spellBags.basic; }
std::vector<PowerType>& Power::NextUltimateTypes() { return LiveMatch::State().spellBags.ultimate; }

namespace {
// Erases from the bag itself, so a held type stays out until the next refill. Runes and the
// ultimate count as held too.
void RemoveHeldTypes(std::vector<PowerType>& bag) {
  PowerManager* manager = PowerManager::GetPrivateInstance();
  if (!manager) return;
  for (const auto& r : manager->powers)
    if (Power* p = r.Get()) std::erase(bag, p->Type());
}

PowerType Draw(std::vector<PowerType>& bag) {
  if (bag.empty()) return PowerType::None;
  int i = Helpers::RandomIntFromRange(0, int(bag.size()));
  PowerType t = bag[size_t(i)];
  bag.erase(bag.begin() + i);
  return t;
}
}  // namespace

// ------------------------------------------------------------------ bags

PowerType Power::GetNextBasicPower() {
  // With only A left in the bag and A on a button, the removal empties it, so the second refill
  // below is needed. If every basic spell is held, Draw gives None.
  if (NextPowerTypes().empty()) NextPowerTypes() = GetBasicPowers();
  RemoveHeldTypes(NextPowerTypes());
  // Only possible when the buttons were dealt by hand: refill with what is not held.
  if (NextPowerTypes().empty()) {
    NextPowerTypes() = GetBasicPowers();
    RemoveHeldTypes(NextPowerTypes());
  }
  return Draw(NextPowerTypes());
}

PowerType Power::GetNextUltimatePower() {
  if (NextUltimateTypes().empty()) NextUltimateTypes() = GetUltimatePowers();
  return Draw(NextUltimateTypes());
}

// ------------------------------------------------------------------ the button

rules::SpellSlot& Power::Slot() {
  // The reference points into a vector that grows as buttons are created, so don't keep it across
  // a CreatePower.
  std::vector<rules::SpellSlot>& slots = LiveMatch::State().spells.slots;
  return slotIndex >= 0 && size_t(slotIndex) < slots.size() ? slots[size_t(slotIndex)] : ownSlot_;
}

const rules::SpellSlot& Power::Slot() const { return const_cast<Power*>(this)->Slot(); }

void Power::Init(PowerType powerType, PowerClass cls) {
  if (UiItem* item = uiItem.Get()) {
    // Deal runs Init again on an existing button; without clearing, one press would call
    // HandleClicked twice.
    item->ClearClicks();
    Ref<Power> self(this);
    item->AddClick([self] {
      if (self) self->HandleClicked();
    });
  }
  // Class and type must be in the slot before SetPowerMode, which chooses the faces from them.
  Slot().powerClass = cls;
  Slot().type = powerType;
  if (auto* circle = dynamic_cast<CircleCollider2D*>(myCollider.Get()))
    circle->radius = cls == PowerClass::Ultimate ? ULTIMATE_TOUCH_RADIUS : TOUCH_RADIUS;
  SetPowerMode(PowerMode::Ready);
}

std::string Power::ReadySpriteName() const {
  if (IsRune()) return GetCandySprite(Type());
  return "hud_skillicon_" + PowerTypeName(Type()) + "_on";
}

std::string Power::UpSpriteName() const {
  SpriteRenderer* up = upSprite.Get();
  return up ? up->SpriteName() : std::string();
}

void Power::ShowFaces(const std::string& up, const std::string& down) {
  if (SpriteRenderer* s = upSprite.Get()) s->SetSprite(up);
  if (SpriteRenderer* s = downSprite.Get()) s->SetSprite(down);
}

void Power::SetPowerMode(PowerMode newMode) {
  rules::SpellSlot& slot = Slot();
  slot.mode = newMode;
  const PowerType type = slot.type;
  const std::string name = PowerTypeName(type);
  switch (newMode) {
    case PowerMode::Ready:
      if (IsRune())
        ShowFaces(GetCandySprite(type), GetCandySprite(type));
      else
        ShowFaces("hud_skillicon_" + name + "_on", "hud_skillicon_" + name + "_press");
      break;
    case PowerMode::Using: {
      std::string cancel = slot.powerClass == PowerClass::Ultimate ? "hud_cancel" : "hud_cancel_small";
      ShowFaces(cancel, cancel);
      break;
    }
    case PowerMode::Cooldown:
      ShowFaces("hud_skillicon_" + name + "_dark", "hud_skillicon_" + name + "_dark");
      break;
    default: break;
  }
  if (TextLabel* t = cooldownText.Get()) t->text.clear();
  if (newMode == PowerMode::Cooldown) {
    // Entering cooldown always starts from the table's full count.
    slot.cooldown = GetCooldownValue(type);
    ShowCooldown();
  }
}

void Power::ShowCooldown() {
  if (TextLabel* t = cooldownText.Get()) t->text = Game::GetStringFromInt(std::max(Cooldown(), 0));
}

void Power::HandleClicked() {
  InputManager* input = InputManager::GetPrivateInstance();
  if (!input) return;
  const InputState state = input->inputState;
  if (state == InputState::Help) {
    input->ShowSpellHelp(GetPowerName(Type()), GetPowerDesc(Type()), ReadySpriteName(), HELP_TICKS_PER_FRAME);
    return;
  }
  const bool heroTurn = state == InputState::Playing || state == InputState::UsingPower;
  // Checked before the modes, so a frozen hero's press passes the turn even on a cooling button.
  if (heroTurn && input->IsWelkoFrozen()) {
    // A frozen hero can only pass, and a spell button does that too.
    input->EndTurn();
    return;
  }
  PowerManager& manager = PowerManager::Instance();
  if (Mode() == PowerMode::Using) {
    manager.CancelPower(this);
  } else if (Mode() == PowerMode::Ready && state == InputState::Playing) {
    manager.SetActivePower(this);
  }
}

void Power::AdvanceCooldown() {
  // Ready buttons are counted too and drop below zero. From 2, two tiles give 1, then 0 and Ready;
  // the sound test comes before the mode changes, so it plays only on that step.
  Slot().cooldown -= 1;
  ShowCooldown();
  if (Cooldown() <= 0) {
    if (Mode() == PowerMode::Cooldown) Game::PlayMatchSound("Cooldown");
    SetPowerMode(PowerMode::Ready);
  }
}

void Power::SetCooldown(int n) {
  // The mode goes first, since it overwrites the count with the table's value.
  SetPowerMode(PowerMode::Cooldown);
  Slot().cooldown = n;
  ShowCooldown();
}

bool Power::CanBePressed() const { return Slot().pressable; }

void Power::SetPressable(bool on) {
  // The flag stops key presses, which never touch the collider; the collider stops pointer
  // presses.
  Slot().pressable = on;
  if (Collider2D* c = myCollider.Get()) c->SetEnabled(on);
}

void Power::Update() {
  UiItem* item = uiItem.Get();
  const bool held = item && item->IsHeld() && CanBePressed();
  if (SpriteRenderer* s = upSprite.Get()) s->visible = !held;
  if (SpriteRenderer* s = downSprite.Get()) s->visible = held;
}
