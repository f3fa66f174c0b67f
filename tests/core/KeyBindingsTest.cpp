// The keys of the match's actions: defaults, the player's own, refusals, and what a damaged
// stored value reads as.
#include <gtest/gtest.h>

#include <string>

#include "core/KeyBindings.h"
#include "persistence/SaveManager.h"
#include "platform/Session.h"

namespace {
// Checks KeyBindings through its lookups from key to action and the text it keeps in SaveManager.
// Bind answers with an empty string when it accepts a key and with the reason when it refuses, so
// the tests compare that string directly. googletest builds a new fixture for each test, and the
// store is emptied after the Session member exists, so a key bound in one test can't reach the
// next.
class KeyBindingsTest : public ::testing::Test {
 protected:
  void SetUp() override { SaveManager::DeleteAll(); }
  Session session;
};

TEST_F(KeyBindingsTest, TheDefaultsAreTheKeypadTheLettersRoundJAndQwert) {
  EXPECT_EQ(KeyBindings::DirectionOf(Key::Num7), Direction::UpLeft);
  EXPECT_EQ(KeyBindings::DirectionOf(Key::M), Direction::DownRight);
  EXPECT_EQ(KeyBindings::DirectionOf(Key::Q), Direction::None);
  // Slots count from zero, so Q to T give 0 to 4, and -1 means the key casts no spell.
  EXPECT_EQ(KeyBindings::SpellSlotOf(Key::Q), 0);
  EXPECT_EQ(KeyBindings::SpellSlotOf(Key::T), 4);
  EXPECT_EQ(KeyBindings::SpellSlotOf(Key::Num6), -1);
  EXPECT_EQ(KeyBindings::KeysText(BoundAction::MoveLeft), "4 / H");
}

TEST_F(KeyBindingsTest, ABoundKeyTakesOverAndIsStoredByName) {
  EXPECT_EQ(KeyBindings::Bind(BoundAction::MoveRight, 0, Key::D), "");
  EXPECT_EQ(KeyBindings::DirectionOf(Key::D), Direction::Right);
  // Place 0 held the keypad 6, which loses its action once D replaces it; K in place 1 stays.
  EXPECT_EQ(KeyBindings::DirectionOf(Key::Num6), Direction::None);
  EXPECT_EQ(SaveManager::GetString(KeyBindings::StoreKey(BoundAction::MoveRight), ""), "D K");
  // Its own other key swaps places rather than being refused.
  EXPECT_EQ(KeyBindings::Bind(BoundAction::MoveRight, 1, Key::D), "");
  // D moves from place 0 to place 1 and K goes the other way, so "D K" becomes "K D".
  EXPECT_EQ(KeyBindings::KeysText(BoundAction::MoveRight), "K / D");
  KeyBindings::ResetToDefaults();
  EXPECT_EQ(KeyBindings::DirectionOf(Key::Num6), Direction::Right);
}

TEST_F(KeyBindingsTest, RefusalsSayWhy) {
  struct Case {
    BoundAction action;
    int place;
    Key key;
    std::string reason;
  };
  // The rows share one store and count on the defaults: Q is slot 0, which the message calls Spell
  // 1.
  const Case cases[] = {
      {BoundAction::MoveLeft, 1, Key::Q, "Q is already Spell 1's key."},
      {BoundAction::Spell2, 0, Key::Return, "Return is the game's own and can't be bound."},
      {BoundAction::Spell2, 0, Key::F11, "F11 is the game's own and can't be bound."},
      {BoundAction::Help, 0, Key::Escape, "Escape is the options' own and can't be bound."},
      {BoundAction::Options, 0, Key::O, "Escape always opens the options: bind the other place."},
      {BoundAction::Options, 0, Key::None, "Escape always opens the options."},
  };
  for (const Case& c : cases) EXPECT_EQ(KeyBindings::Bind(c.action, c.place, c.key), c.reason) << c.reason;
  // Nothing refused was stored.
  for (BoundAction a : KeyBindings::Actions()) EXPECT_EQ(KeyBindings::KeysOf(a), KeyBindings::Defaults(a));
  // This comes after the comparison with the defaults because it does change a binding.
  EXPECT_EQ(KeyBindings::Bind(BoundAction::Options, 1, Key::O), "");
  EXPECT_EQ(KeyBindings::ActionOf(Key::O), BoundAction::Options);
}

TEST_F(KeyBindingsTest, ADamagedStoredValueReadsAsTheDefaults) {
  // One bad part rejects the whole value: an unknown name, too few or too many keys, a reserved
  // key, or a repeated one.
  for (const char* damaged : {"Banana K", "D", "D K L", "Return K", "K K"}) {
    SaveManager::SetString(KeyBindings::StoreKey(BoundAction::MoveRight), damaged);
    EXPECT_EQ(KeyBindings::KeysOf(BoundAction::MoveRight), KeyBindings::Defaults(BoundAction::MoveRight)) << damaged;
  }
  // A store that lost Escape from the options gets it back.
  SaveManager::SetString(KeyBindings::StoreKey(BoundAction::Options), "O -");
  EXPECT_EQ(KeyBindings::ActionOf(Key::Escape), BoundAction::Options);
}
}  // namespace
