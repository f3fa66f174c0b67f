#pragma once
// The keys of the match's actions: six directions, five spells, help mode and the options. Each
// action has up to two keys; the player's own choice is stored, anything else is the default.
// Escape, Return, F11 and Alt stay the popups', the window's and the options' own, and + - Home
// and the arrows the camera's; they cannot be bound. A key can belong to one action only.
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "platform/Input.h"
#include "platform/hex/Direction.h"

enum class BoundAction {
  MoveUpLeft,
  MoveUpRight,
  MoveLeft,
  MoveRight,
  MoveDownLeft,
  MoveDownRight,
  Spell1,
  Spell2,
  Spell3,
  Spell4,
  Spell5,
  Help,
  Options,
  Count
};

class KeyBindings {
 public:
  static constexpr int KEYS_PER_ACTION = 2;
  using Keys = std::array<Key, KEYS_PER_ACTION>;

  static std::vector<BoundAction> Actions();
  // "Move up-left", "Spell 1 (Q)", "Help mode".
  static std::string ActionLabel(BoundAction action);
  // The store key of an action's keys ("keysMoveUpLeft"); its value is the key names, as in
  // "7 U", with "-" for an empty place.
  static std::string StoreKey(BoundAction action);
  static Keys Defaults(BoundAction action);

  // The action's keys: the stored ones, or the defaults when none (or a damaged value) is stored.
  static Keys KeysOf(BoundAction action);
  // The action a key stands for now, if any.
  static std::optional<BoundAction> ActionOf(Key key);
  // The direction of a move action's key; None for any other key.
  static Direction DirectionOf(Key key);
  // The spell slot (0-4) of a spell action's key; -1 for any other key.
  static int SpellSlotOf(Key key);

  // Binds key to the action's place (0 or 1). Refused, with the reason, when the key cannot be
  // bound or already belongs to another action; binding a key an action already holds in its
  // other place swaps the two. Key::None clears the place. Empty when bound.
  static std::string Bind(BoundAction action, int place, Key key);
  static void ResetToDefaults();
  // How the keys read on a label: "7 / U", or "none".
  static std::string KeysText(BoundAction action);
  static std::string KeyText(Key key);
  // The six move keys as the tips and help list them, in the order up-left, up-right, left,
  // right, down-left, down-right ("keys W E A D Z X, or U I H K N M"), or `defaults` (the
  // text's own words for the game's keys) while the player has changed none of them.
  static std::string MoveKeysOr(const std::string& defaults);
  // The five spell keys, first keys only ("Q W E R T").
  static std::string SpellKeys();
  static bool Bindable(Key key);
};
