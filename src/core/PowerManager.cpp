#include "core/GuidedMatch.h"
#include "core/PowerManager.h"

#include <algorithm>
#include <cctype>

#include "actors/Actor.h"
#include "board/Board.h"
#include "board/Cell.h"
#include "core/Game.h"
#include "core/InputManager.h"
#include "core/Power.h"
#include "core/PowerTargeting.h"
#include "core/TargetMarks.h"
#include "foundation/LiveMatch.h"
#include "platform/Object.h"
#include "platform/Templates.h"

namespace {
rules::SpellState& Spells() { return LiveMatch::State().spells; }

// The cast to unsigned char matters: toupper is undefined for negative values, which a plain char
// can hold for non-ASCII text.
std::string Upper(std::string s) {
  for (char& c : s) c = char(std::toupper(static_cast<unsigned char>(c)));
  return s;
}
}  // namespace

// ------------------------------------------------------------------ aiming

void PowerManager::ShowPowerTargets(PowerType type, Cell* heroCell) { PowerTargeting::ShowTargets(type, heroCell); }
void PowerManager::PowerCellClicked(PowerType type, Cell* cell) { PowerTargeting::HandleClick(type, cell); }
void PowerManager::PreviewPowerAt(PowerType type, Cell* cell) { PowerTargeting::PreviewAt(type, cell); }
void PowerManager::FinishFloePower() { PowerTargeting::FinishFloePower(); }
void PowerManager::ShowFloePattern(Cell* cell) { PowerTargeting::ShowFloePattern(cell); }
std::string PowerManager::PowerName(PowerType type) const { return Power::GetPowerName(type); }
std::string PowerManager::PowerDesc(PowerType type) const { return Power::GetPowerDesc(type); }
std::string PowerManager::CandySprite(PowerType type) const { return Power::GetCandySprite(type); }

// ------------------------------------------------------------------ dealing

void PowerManager::RemoveAll() {
  for (auto& r : powers)
    if (Power* p = r.Get()) {
      p->slotIndex = -1;
      Object::Destroy(p->object());
    }
  powers.clear();
  Spells().slots.clear();
  Spells().aimedSlot = -1;
}

void PowerManager::Init() {
  RemoveAll();
  for (int slot = 0; slot < ULTIMATE_SLOT; ++slot) CreatePower(slot, Power::GetNextBasicPower(), PowerClass::Basic);
  // The ultimate starts charging.
  if (Power* ultimate = CreatePower(ULTIMATE_SLOT, Power::GetNextUltimatePower(), PowerClass::Ultimate))
    ultimate->SetPowerMode(PowerMode::Cooldown);
  // Every match starts with a rune of a fourth basic spell.
  CreatePower(RUNE_SLOT, Power::GetNextBasicPower(), PowerClass::Candy);
}

void PowerManager::DealOnly(const std::vector<PowerType>& basics) {
  RemoveAll();
  for (size_t slot = 0; slot < basics.size() && slot < size_t(ULTIMATE_SLOT); ++slot)
    CreatePower(int(slot), basics[slot], PowerClass::Basic);
}

Power* PowerManager::CreatePower(int slot, PowerType type, PowerClass cls) {
  Object* container = Helpers::HasIndex(powerContainers, slot) ? powerContainers[size_t(slot)].Get() : nullptr;
  Object* o = Templates::Has("Power") ? Templates::Instantiate("Power", container) : nullptr;
  Power* power = o ? o->GetComponent<Power>() : nullptr;
  if (!power) {
    // Without the button's template (a bare test scene) the button has no faces.
    if (o) Object::DestroyImmediate(o);
    o = Object::Create("Power", container);
    power = o->AddComponent<Power>();
  }
  if (container) o->SetLayerRecursively(container->layer);
  o->name = "power" + std::to_string(slot);
  power->slotIndex = int(powers.size());
  Spells().slots.emplace_back();
  power->Init(type, cls);
  powers.emplace_back(power);
  return power;
}

Power* PowerManager::PowerInSlot(int slot) const {
  return Helpers::HasIndex(powers, slot) ? powers[size_t(slot)].Get() : nullptr;
}

// An existing button is initialised again in place, so its index and container stay the same. The
// result is null for a slot that holds no button.
Power* PowerManager::Deal(int slot, PowerType type) {
  if (slot == RUNE_SLOT && !HasCandy()) return CreatePower(RUNE_SLOT, type, PowerClass::Candy);
  Power* p = PowerInSlot(slot);
  if (!p) return nullptr;
  PowerClass cls = slot == RUNE_SLOT ? PowerClass::Candy : slot == ULTIMATE_SLOT ? PowerClass::Ultimate : PowerClass::Basic;
  p->Init(type, cls);
  return p;
}

// ------------------------------------------------------------------ casting

void PowerManager::SetActivePower(Power* power) {
  if (!power) return;
  power->SetPowerMode(PowerMode::Using);
  for (auto& r : powers)
    if (Power* p = r.Get(); p && p != power) p->SetPressable(false);
  Spells().aimedSlot = -1;
  for (size_t i = 0; i < powers.size(); ++i)
    if (powers[i].Get() == power) Spells().aimedSlot = int(i);
  InputManager::Instance().GoToState(InputState::UsingPower);
  Game::PlayMatchSound("Select");
  ShowCurrentPowerText(*power);
}

void PowerManager::ShowCurrentPowerText(const Power& power) {
  Game* game = Game::GetPrivateInstance();
  if (!game) return;
  // A rune is spent by its one cast and never recharges, so it has no cooldown to show.
  const std::string uses =
      power.IsRune() ? std::string("ONE USE") : "COOLDOWN: " + std::to_string(Power::GetCooldownValue(power.Type()));
  game->SetInfoText(Upper(Power::GetPowerName(power.Type())) + "\n" + Power::GetPowerDesc(power.Type()) + "\n" + uses,
                    false);
}

void PowerManager::CancelPower(Power* power) {
  if (power) power->SetPowerMode(PowerMode::Ready);
  SetAllPowersVisible();
  TargetMarks::Clear();
  InputManager::Instance().GoToBaseState();
  Game::PlayMatchSound("cantcast");
  if (Game* game = Game::GetPrivateInstance()) game->SetInfoText("Spell Canceled.", false);
}

void PowerManager::CantCancel() {
  if (Power* p = CurrentPower()) p->SetPressable(false);
}

Power* PowerManager::CurrentPower() const { return PowerInSlot(Spells().aimedSlot); }

void PowerManager::FinishPower() {
  InputManager& input = InputManager::Instance();
  Spells().jumpCell.reset();
  if (Power* p = CurrentPower()) {
    if (p->IsRune()) {
      // The rune's slot goes with its button; the slots after it (none: a rune is dealt last)
      // would move up one.
      const size_t at = size_t(Spells().aimedSlot);
      powers.erase(powers.begin() + long(at));
      Spells().slots.erase(Spells().slots.begin() + long(at));
      Spells().aimedSlot = -1;
      p->slotIndex = -1;
      for (size_t i = at; i < powers.size(); ++i)
        if (Power* q = powers[i].Get()) q->slotIndex = int(i);
      Object::Destroy(p->object());
      // A rune lying under the hero fills the slot at once.
      if (Actor* hero = input.welkoRef.Get())
        if (Cell* c = hero->cell.Get()) c->TryPickupCandy();
    } else {
      p->SetPowerMode(PowerMode::Cooldown);
    }
    if (Game* game = Game::GetPrivateInstance())
      if (GuidedMatch* guide = game->guide.Get()) guide->OnSpellCast();
  }
  SetAllPowersVisible();
  input.GoToBaseState();
}

void PowerManager::SetAllPowersVisible() {
  Spells().aimedSlot = -1;
  for (auto& r : powers)
    if (Power* p = r.Get()) p->SetPressable(true);
}

PowerType PowerManager::CurrentPowerType() const {
  Power* p = CurrentPower();
  return p ? p->Type() : PowerType::None;
}

// Also true while no spell is active, because the type is then None.
bool PowerManager::UsePieInput() const {
  PowerType t = CurrentPowerType();
  return t != PowerType::Jump && t != PowerType::Snowball;
}

// ------------------------------------------------------------------ cooldowns, runes and keys

void PowerManager::AdvanceCooldowns() {
  Game::PlayMatchSound("OrbCollect");
  // A copy: a button reaching zero does not change the list, but a callback might.
  std::vector<Ref<Power>> list = powers;
  for (auto& r : list)
    if (Power* p = r.Get(); p && !p->IsRune()) p->AdvanceCooldown();
}

// Slots 0 to 3 make four entries, so a size above 4 means that a rune is held.
bool PowerManager::HasCandy() const { return powers.size() > size_t(RUNE_SLOT); }

void PowerManager::AddCandy(PowerType type) {
  // One rune at a time; the board offers one only while the slot is empty.
  if (HasCandy() || type == PowerType::None) return;
  CreatePower(RUNE_SLOT, type, PowerClass::Candy);
}

void PowerManager::TrySpellSlot(int slot) {
  Power* p = PowerInSlot(slot);
  // A key is a press of its button: a button that cannot be pressed (another spell is being
  // aimed, or this one can no longer be cancelled) ignores its key too.
  if (p && p->CanBePressed()) p->HandleClicked();
}

void PowerManager::TryCancelAimedSpell() {
  Power* p = CurrentPower();
  if (p && p->CanBePressed()) p->HandleClicked();
}
