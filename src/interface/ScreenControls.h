#pragma once
// The controls screen of the settings: every action of the match with its two keys. A click on
// a key's button waits for the next key pressed and binds it (Escape gives up); a key another
// action holds is refused with a message; "Reset to Defaults" brings back the game's own keys.
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/KeyBindings.h"
#include "interface/MainMenuScreen.h"
#include "platform/Handle.h"

class TextLabel;

class ScreenControls : public MainMenuScreen {
 public:
  static constexpr const char* WAITING_TEXT = "press...";
  static constexpr const char* HINT_TEXT = "Click a key to change it. Escape gives up.";

  // A key's button label, by action and place.
  struct KeyLabel {
    BoundAction action;
    int place;
    Ref<TextLabel> label;
  };
  std::vector<KeyLabel> keyLabels;
  Ref<TextLabel> messageText;

  void OnEnable() override;
  void OnDisable() override { waiting_.reset(); }
  void Update() override;
  bool TakesEscape() const override { return waiting_.has_value(); }

  // A key's button was clicked: the next key pressed goes there.
  void HandleKeyClicked(BoundAction action, int place);
  void HandleResetClicked();
  // The labels and the message, as the bindings are now.
  void Refresh();
  const std::string& Message() const { return message_; }

 private:
  void TryBind(Key key);

  std::optional<std::pair<BoundAction, int>> waiting_;
  // The frame the wait began: the click's own release is not the key.
  uint64_t waitFrame_ = 0;
  std::string message_;
};
