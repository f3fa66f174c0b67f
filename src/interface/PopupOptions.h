#pragma once
// The match's options popup: the quick-play switch, and restart or resign behind a confirmation.
#include "platform/Component.h"
#include "platform/Handle.h"

#include <string>

#include "rules/GameMode.h"

class Object;
class TextLabel;
class UiItem;

class PopupOptions : public Component {
 public:
  static constexpr const char* QUICK_PLAY_KEY = "quickPlayOn";

  Ref<UiItem> quickPlayButton;
  Ref<UiItem> restartButton;
  Ref<UiItem> resignButton;
  Ref<UiItem> okButton;
  Ref<UiItem> backButton;
  Ref<Object> quickPlayObject;
  Ref<Object> confirmDialog;
  // The confirmation's question, in the words of the match's mode.
  Ref<TextLabel> confirmText;

  // What leaving early costs, as the confirmation says it in each mode.
  static std::string ConfirmWords(GameMode mode);

  void UpdateQuickPlayObject();
  void HandleQuickPlayClicked();
  void HandleRestartClicked();
  void HandleResignClicked();
  void HandleBackButtonClicked();
  // Leaving a ranked match early counts as a loss, whether it is restarted or resigned; a daily
  // try left early is kept with its score; a placement match left early places nobody. A resign
  // ends the match on the defeat screen.
  void HandleOKButtonClicked();

  bool RestartChosen() const { return restart; }
  // Whether the restart or resign confirmation is up.
  bool IsConfirming() const;

  void Awake() override;

 private:
  // With the restart button hidden the others close up, keeping their spacing.
  void CloseUpButtons();
  bool restart = true;
  bool bound_ = false;
  bool closedUp_ = false;
};
