/*
 * Keeps up to two keys for each match action and answers which action, direction or spell slot a
 * key stands for. The tables at the top are indexed by the action's enum value, and only choices
 * that differ from the defaults are stored as text. Nothing is cached: every lookup reads the
 * store again through KeysOf, so a change made by Bind or ResetToDefaults counts from the next
 * question on. Bind keeps a key from belonging to two actions, and the label functions build their
 * text from the same lookup.
 */
#include "core/KeyBindings.h"

#include <sstream>

#include "persistence/SaveManager.h"

namespace {
// In the enum's order. These names are part of the store keys, so renaming one makes the choice
// saved under the old name unreachable.
constexpr const char* ACTION_NAMES[] = {"MoveUpLeft", "MoveUpRight", "MoveLeft", "MoveRight", "MoveDownLeft",
                                        "MoveDownRight", "Spell1", "Spell2", "Spell3", "Spell4", "Spell5", "Help",
                                        "Options"};
// Catches a missing or extra entry, but not two entries in the wrong order.
static_assert(std::size(ACTION_NAMES) == size_t(BoundAction::Count));

constexpr const char* ACTION_LABELS[] = {"Move up-left", "Move up-right", "Move left", "Move right", "Move down-left",
                                         "Move down-right", "Spell 1", "Spell 2", "Spell 3", "Ultimate",
                                         "Rune", "Help mode", "Options"};
static_assert(std::size(ACTION_LABELS) == size_t(BoundAction::Count));

// The keypad (which the game reads as the digits) and the letters round J.
constexpr KeyBindings::Keys DEFAULTS[] = {
    {Key::Num7, Key::U}, {Key::Num9, Key::I}, {Key::Num4, Key::H},    {Key::Num6, Key::K},    {Key::Num1, Key::N},
    {Key::Num3, Key::M}, {Key::Q, Key::None}, {Key::W, Key::None},    {Key::E, Key::None},    {Key::R, Key::None},
    {Key::T, Key::None}, {Key::F1, Key::None}, {Key::Escape, Key::None}};
static_assert(std::size(DEFAULTS) == size_t(BoundAction::Count));

// Indexed by the action's own value, so it must follow the first six entries of the enum.
constexpr Direction MOVE_DIRECTIONS[] = {Direction::UpLeft,   Direction::UpRight,  Direction::Left,
                                         Direction::Right,    Direction::DownLeft, Direction::DownRight};

constexpr BoundAction ACTION_ORDER_MOVES[] = {BoundAction::MoveUpLeft, BoundAction::MoveUpRight,
                                             BoundAction::MoveLeft,   BoundAction::MoveRight,
                                             BoundAction::MoveDownLeft, BoundAction::MoveDownRight};

size_t Index(BoundAction a) { return size_t(a); }

// Reads exactly two words, so "7 U" and "- -" are accepted while "7", "7 U I", an unknown name, an
// unbindable key and a doubled key all give nullopt. "- -" is a real choice: the action then has
// no key at all.
std::optional<KeyBindings::Keys> Parse(const std::string& text) {
  std::istringstream in(text);
  KeyBindings::Keys keys{Key::None, Key::None};
  std::string word;
  int n = 0;
  while (in >> word) {
    if (n >= KeyBindings::KEYS_PER_ACTION) return std::nullopt;
    Key k = word == "-" ? Key::None : KeyFromName(word);
    if (word != "-" && (k == Key::None || !KeyBindings::Bindable(k))) return std::nullopt;
    keys[size_t(n++)] = k;
  }
  if (n != KeyBindings::KEYS_PER_ACTION) return std::nullopt;
  if (keys[0] != Key::None && keys[0] == keys[1]) return std::nullopt;
  return keys;
}

// The inverse of Parse: an empty place is written as "-" so that the word count stays at two.
std::string Write(const KeyBindings::Keys& keys) {
  std::string out;
  for (Key k : keys) out += (out.empty() ? "" : " ") + (k == Key::None ? std::string("-") : KeyName(k));
  return out;
}

// An empty value reads as the defaults (the store keeps no way to forget a key).
void Store(BoundAction action, const KeyBindings::Keys& keys) {
  const std::string key = KeyBindings::StoreKey(action);
  if (keys == KeyBindings::Defaults(action)) {
    if (SaveManager::HasKey(key)) SaveManager::SetString(key, "");
  } else {
    SaveManager::SetString(key, Write(keys));
  }
}
}  // namespace

std::vector<BoundAction> KeyBindings::Actions() {
  std::vector<BoundAction> all;
  for (int i = 0; i < int(BoundAction::Count); ++i) all.push_back(BoundAction(i));
  return all;
}

std::string KeyBindings::ActionLabel(BoundAction action) { return ACTION_LABELS[Index(action)]; }
std::string KeyBindings::StoreKey(BoundAction action) { return std::string("keys") + ACTION_NAMES[Index(action)]; }
KeyBindings::Keys KeyBindings::Defaults(BoundAction action) { return DEFAULTS[Index(action)]; }

// Escape passes here because the options' stored keys contain it and Parse would otherwise refuse
// them; Bind is what keeps it from the other actions.
bool KeyBindings::Bindable(Key key) {
  switch (key) {
    case Key::None:
    case Key::Return:
    case Key::F11:
    case Key::LeftAlt:
    case Key::RightAlt:
    // The camera's: zoom, back to the whole island, and the pan.
    case Key::Plus:
    case Key::Minus:
    case Key::Home:
    case Key::Left:
    case Key::Right:
    case Key::Up:
    case Key::Down:
    case Key::Count: return false;
    default: return true;
  }
}

KeyBindings::Keys KeyBindings::KeysOf(BoundAction action) {
  const std::string stored = SaveManager::GetString(StoreKey(action), "");
  if (stored.empty()) return Defaults(action);
  auto keys = Parse(stored);
  // A value that can't be read is ignored as a whole, not place by place, and it stays in the
  // store.
  if (!keys) return Defaults(action);
  // Escape opens the options whatever else is bound to them.
  if (action == BoundAction::Options && (*keys)[0] != Key::Escape && (*keys)[1] != Key::Escape) (*keys)[0] = Key::Escape;
  return *keys;
}

// Searches in enum order, so if stored values ever give one key to two actions, the earlier action
// gets it.
std::optional<BoundAction> KeyBindings::ActionOf(Key key) {
  if (key == Key::None) return std::nullopt;
  for (BoundAction a : Actions())
    for (Key k : KeysOf(a))
      if (k == key) return a;
  return std::nullopt;
}

Direction KeyBindings::DirectionOf(Key key) {
  auto a = ActionOf(key);
  // Relies on the six moves standing first in the enum.
  if (!a || Index(*a) > Index(BoundAction::MoveDownRight)) return Direction::None;
  return MOVE_DIRECTIONS[Index(*a)];
}

int KeyBindings::SpellSlotOf(Key key) {
  auto a = ActionOf(key);
  if (!a || *a < BoundAction::Spell1 || *a > BoundAction::Spell5) return -1;
  // With the default keys, E is Spell3, index 8, less Spell1's 6: slot 2.
  return int(Index(*a) - Index(BoundAction::Spell1));
}

std::string KeyBindings::Bind(BoundAction action, int place, Key key) {
  if (place < 0 || place >= KEYS_PER_ACTION) return "No such place for a key.";
  // Starts from the keys in force, so changing one place of a default action stores the other
  // default key with it.
  Keys keys = KeysOf(action);
  // Clearing comes before the Bindable check, which refuses Key::None.
  if (key == Key::None) {
    if (action == BoundAction::Options && keys[size_t(place)] == Key::Escape) return "Escape always opens the options.";
    keys[size_t(place)] = Key::None;
    Store(action, keys);
    return "";
  }
  if (!Bindable(key)) return KeyText(key) + " is the game's own and can't be bound.";
  if (key == Key::Escape && action != BoundAction::Options) return "Escape is the options' own and can't be bound.";
  if (action == BoundAction::Options && keys[size_t(place)] == Key::Escape)
    return "Escape always opens the options: bind the other place.";
  if (auto owner = ActionOf(key); owner && *owner != action)
    return KeyText(key) + " is already " + ActionLabel(*owner) + "'s key.";
  const size_t other = size_t(1 - place);
  // With 7 and U bound, putting U in place 0 moves 7 to place 1. Without the swap the value would
  // be "U U", which Parse rejects, and the action would fall back to its defaults.
  if (keys[other] == key) keys[other] = keys[size_t(place)];
  keys[size_t(place)] = key;
  Store(action, keys);
  return "";
}

void KeyBindings::ResetToDefaults() {
  for (BoundAction a : Actions())
    if (SaveManager::HasKey(StoreKey(a))) SaveManager::SetString(StoreKey(a), "");
}

std::string KeyBindings::KeyText(Key key) {
  if (key == Key::None) return "none";
  return KeyName(key);
}

std::string KeyBindings::MoveKeysOr(const std::string& defaults) {
  const std::vector<BoundAction> moves(std::begin(ACTION_ORDER_MOVES), std::end(ACTION_ORDER_MOVES));
  bool changed = false;
  // The order of the two keys counts, so a mere swap is a change too.
  for (BoundAction a : moves) changed = changed || KeysOf(a) != Defaults(a);
  if (!changed) return defaults;
  std::string text = "keys";
  // One row for each place, across all six moves: with only up-left's first key changed to W, the
  // text is "keys W 9 4 6 1 3, or U I H K N M". A "-" holds the position of a move without a key,
  // so the rest still line up with their directions.
  for (int place = 0; place < KEYS_PER_ACTION; ++place) {
    std::string row;
    bool any = false;
    for (BoundAction a : moves) {
      Key k = KeysOf(a)[size_t(place)];
      any = any || k != Key::None;
      // No-break spaces within a row: a line may end only between the rows.
      row += "\u00A0" + (k == Key::None ? std::string("-") : KeyName(k));
    }
    // A row without a single key is left out.
    if (any) text += (place == 0 ? "" : ", or") + row;
  }
  return text;
}

std::string KeyBindings::SpellKeys() {
  std::string out;
  for (int i = int(BoundAction::Spell1); i <= int(BoundAction::Spell5); ++i)
    out += (out.empty() ? "" : " ") + KeyText(KeysOf(BoundAction(i))[0]);
  return out;
}

std::string KeyBindings::KeysText(BoundAction action) {
  std::string out;
  for (Key k : KeysOf(action))
    if (k != Key::None) out += (out.empty() ? "" : " / ") + KeyText(k);
  return out.empty() ? "none" : out;
}
