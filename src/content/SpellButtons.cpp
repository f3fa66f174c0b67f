/*
 * Builds the match's row of spell buttons and keeps it fitted to the screen. Build registers the
 * button template, makes the spell manager and then five slots, handing the containers to the
 * manager, the hint labels to SpellRow and the hint objects to the Game. From then on SpellRow
 * works alone: its LateUpdate rewrites the hints when the input device changes and lays the row
 * out again when the HUD's half sizes change.
 */
#include "content/SpellButtons.h"

#include <algorithm>
#include <string>

#include "content/MatchHud.h"
#include "content/SceneSetup.h"
#include "core/KeyBindings.h"
#include "core/Game.h"
#include "core/Power.h"
#include "core/PowerManager.h"
#include "platform/Collider2D.h"
#include "platform/Engine.h"
#include "platform/Input.h"
#include "platform/Object.h"
#include "platform/SpriteRenderer.h"
#include "platform/Templates.h"
#include "platform/TextLabel.h"
#include "platform/UiItem.h"

namespace {
constexpr int FACE_ORDER = MatchHud::HUD_ORDER + 4;
constexpr float COOLDOWN_DIGITS_SIZE = 44;
constexpr float HINT_SIZE = 18;
constexpr float HINT_BELOW = 60;
const char* const KEYS[PowerManager::NUM_SLOTS] = {"Q", "W", "E", "R", "T"};

Object* BuildPower(Object* parent) {
  Object* root = SceneSetup::UiObject("Power", parent);
  auto* power = root->AddComponent<Power>();
  Object* up = SceneSetup::UiObject("Up", root);
  power->upSprite = SceneSetup::AddSprite(up, "", FACE_ORDER);
  Object* down = SceneSetup::UiObject("Down", root);
  SpriteRenderer* downSprite = SceneSetup::AddSprite(down, "", FACE_ORDER);
  // Both faces share one place and one sorting order, so one of them has to start hidden.
  downSprite->visible = false;
  power->downSprite = downSprite;
  // The power tiles still needed, in the score's digits over the dark face.
  Object* digits = SceneSetup::UiObject("Cooldown", root);
  auto* label = digits->AddComponent<TextLabel>();
  label->fontSize = COOLDOWN_DIGITS_SIZE;
  label->alignment = TextAlign::Center;
  label->sortingOrder = FACE_ORDER + 2;
  power->cooldownText = label;
  auto* circle = root->AddComponent<CircleCollider2D>();
  circle->radius = Power::TOUCH_RADIUS;
  power->myCollider = circle;
  power->uiItem = root->AddComponent<UiItem>();
  return root;
}
}  // namespace

void SpellButtons::RegisterTemplates() {
  // The check lets Build run again, for a later match, without registering the name twice.
  if (!Templates::Has("Power")) Templates::Register("Power", BuildPower);
}

void SpellButtons::Build(Object* root, MatchHud&, Game& game) {
  RegisterTemplates();
  Object* managerObject = Object::Create("PowerManager");
  PowerManager* manager = managerObject->AddComponent<PowerManager>();
  PowerManager::SetInstance(manager);

  Object* row = SceneSetup::UiObject("Spells", root);
  auto* spellRow = row->AddComponent<SpellRow>();
  // Three basic spells, a gap, the larger ultimate, then the rune.
  const float xs[PowerManager::NUM_SLOTS] = {-2.2f * SLOT_SPACING, -1.2f * SLOT_SPACING, -0.2f * SLOT_SPACING,
                                             0.95f * SLOT_SPACING, 2.1f * SLOT_SPACING};
  // Slot order ties the lists together: ShowHints finds a label's binding by its index in hints,
  // so the labels must be added in the same order as the spell actions.
  for (int slot = 0; slot < PowerManager::NUM_SLOTS; ++slot) {
    Object* container = SceneSetup::UiObject("PowerSlot" + std::to_string(slot), row, {xs[slot], 0, 0});
    manager->powerContainers.emplace_back(container);
    // The key under each button; the match controller hides these on touch builds.
    Object* hint = SceneSetup::UiObject(std::string("Hotkey ") + KEYS[slot], row, {xs[slot], -HINT_BELOW, 0});
    auto* l = hint->AddComponent<TextLabel>();
    // The key as bound (the object keeps the slot's own letter as its name).
    const Key key = KeyBindings::KeysOf(BoundAction(int(BoundAction::Spell1) + slot))[0];
    l->text = key == Key::None ? std::string() : KeyBindings::KeyText(key);
    l->fontSize = HINT_SIZE;
    l->alignment = TextAlign::Center;
    l->sortingOrder = MatchHud::HUD_ORDER + 6;
    l->color = Color{1, 1, 1, 0.85f};
    l->bold = true;
    spellRow->hints.emplace_back(l);
    game.hotkeys.emplace_back(hint);
  }
}

// Compares the same three things that LateUpdate reacts to. If LateUpdate comes to depend on
// something else, it must be tested here too, or the row may be left resting while it needs an
// update.
int64_t SpellRow::QuietFrames(float, float) const {
  const bool sameHints = hintsForController == int(Engine::Get().input().controllerInUse());
  return MatchHud::HalfWidth() == lastHalfWidth && MatchHud::HalfHeight() == lastHalfHeight && sameHints
             ? QUIET_FOREVER
             : QUIET_BUT_STEP;
}

void SpellRow::ShowHints(bool controller) {
  // Remembering the mode stops LateUpdate from calling again each frame. The starting value -1
  // equals neither 0 nor 1, so the first update refreshes the hints whatever device is in use.
  hintsForController = int(controller);
  for (size_t slot = 0; slot < hints.size(); ++slot) {
    TextLabel* l = hints[slot].Get();
    if (!l) continue;
    const Key key = KeyBindings::KeysOf(BoundAction(int(BoundAction::Spell1) + int(slot)))[0];
    const ControllerButton pad[PowerManager::NUM_SLOTS] = {ControllerButton::West, ControllerButton::North,
                                                           ControllerButton::LeftShoulder,
                                                           ControllerButton::RightShoulder,
                                                           ControllerButton::RightTrigger};
    // The slot test guards the five-entry pad table; a hint beyond it would fall back to its bound
    // key.
    if (controller && slot < size_t(PowerManager::NUM_SLOTS))
      l->text = ControllerButtonLabel(pad[slot]);
    else
      l->text = key == Key::None ? std::string() : KeyBindings::KeyText(key);
  }
}

void SpellRow::LateUpdate() {
  if (bool controller = Engine::Get().input().controllerInUse(); hintsForController != int(controller))
    ShowHints(controller);
  const float hw = MatchHud::HalfWidth(), hh = MatchHud::HalfHeight();
  // The hint refresh stands above this return because the device can change while the screen size
  // stays the same.
  if (hw == lastHalfWidth && hh == lastHalfHeight) return;
  lastHalfWidth = hw;
  lastHalfHeight = hh;
  // The corner pieces are laid out no closer than at 4:3 (MatchHud).
  float layoutHw = std::max(hw, hh * 4.f / 3.f);
  // For half sizes 480 by 360 and a barrier edge of 285, left is -187 and right is 286. The row is
  // 577.6 wide, so the scale becomes 473 / 577.6, about 0.82.
  float left = -layoutHw + MatchHud::BarrierRightFromEdge(layoutHw) + SpellButtons::ROW_MARGIN;
  float right = layoutHw - SpellButtons::PAD_LEFT_FROM_EDGE - SpellButtons::ROW_MARGIN;
  float width = SpellButtons::ROW_LEFT + SpellButtons::ROW_RIGHT;
  float scale = std::min(1.f, (right - left) / width);
  // Centred where it fits, otherwise in the middle of the room there is.
  float x = 0;
  // The origin is not the row's middle: it reaches 294.4 to the left and 283.2 to the right. The
  // last term corrects for that; in the 4:3 case x is about 54 and the row's left end lands on
  // -187.
  if (-SpellButtons::ROW_LEFT * scale < left || SpellButtons::ROW_RIGHT * scale > right)
    x = (left + right) / 2 - (SpellButtons::ROW_RIGHT - SpellButtons::ROW_LEFT) * scale / 2;
  float y = -hh + SpellButtons::ROW_HEIGHT * scale;
  transform().localPosition = {x, y, 0};
  transform().localScale = {scale, scale, 1};
}
