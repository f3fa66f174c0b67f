/*
 * Rebinds keys in two steps: a click stores the action and place to fill, then a later Update
 * passes a released key to TryBind. The wait held in waiting_ links the two, and Refresh redraws
 * the labels and message from it and the current bindings.
 */
#include "interface/ScreenControls.h"

#include "persistence/SaveManager.h"
#include "platform/Engine.h"
#include "platform/Input.h"
#include "platform/TextLabel.h"

void ScreenControls::OnEnable() {
  waiting_.reset();
  message_ = HINT_TEXT;
  Refresh();
}

void ScreenControls::Refresh() {
  for (KeyLabel& k : keyLabels) {
    TextLabel* l = k.label.Get();
    if (!l) continue;
    const bool waiting = waiting_ && waiting_->first == k.action && waiting_->second == k.place;
    l->text = waiting ? WAITING_TEXT : KeyBindings::KeyText(KeyBindings::KeysOf(k.action)[size_t(k.place)]);
  }
  if (TextLabel* m = messageText.Get()) m->text = message_;
}

void ScreenControls::HandleKeyClicked(BoundAction action, int place) {
  waiting_ = {action, place};
  waitFrame_ = Engine::Get().frameCount();
  message_ = "Press the new key for " + KeyBindings::ActionLabel(action) + " (Backspace clears it).";
  Refresh();
}

void ScreenControls::HandleResetClicked() {
  KeyBindings::ResetToDefaults();
  SaveManager::SaveGame();
  waiting_.reset();
  message_ = "The default keys are back.";
  Refresh();
}

void ScreenControls::Update() {
  // The click's frame is skipped, so a key released along with it is not taken. When several keys
  // come up in one frame, the lowest-numbered one wins.
  if (!waiting_ || Engine::Get().frameCount() == waitFrame_) return;
  Input& in = Engine::Get().input();
  for (int k = 1; k < int(Key::Count); ++k)
    if (in.GetKeyUp(Key(k))) {
      TryBind(Key(k));
      return;
    }
}

void ScreenControls::TryBind(Key key) {
  // Copied out of waiting_, so action stays valid for the message after the wait is reset.
  auto [action, place] = *waiting_;
  Input& in = Engine::Get().input();
  if (key == Key::Escape) {
    // Resetting the wait turns TakesEscape false at once, so this release is marked used first.
    in.UseKeyUp(Key::Escape);
    waiting_.reset();
    message_ = HINT_TEXT;
    Refresh();
    return;
  }
  // Backspace clears the place by binding Key::None, so it cannot itself be bound here. An empty
  // answer means the binding was accepted.
  const std::string refused = KeyBindings::Bind(action, place, key == Key::Backspace ? Key::None : key);
  if (!refused.empty()) {
    // Still waiting: another key may do.
    message_ = refused;
    Refresh();
    return;
  }
  SaveManager::SaveGame();
  waiting_.reset();
  message_ = KeyBindings::ActionLabel(action) + ": " + KeyBindings::KeysText(action);
  Refresh();
}
