#pragma once
// The match's options popup: the quick-play switch, and restart or resign behind a confirmation.
#include "platform/Component.h"
#include "platform/Handle.h"

class Object;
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

  void UpdateQuickPlayObject();
  void HandleQuickPlayClicked();
  void HandleRestartClicked();
  void HandleResignClicked();
  void HandleBackButtonClicked();
  // Leaving a ranked match early counts as a loss, whether it is restarted or resigned.
  void HandleOKButtonClicked();

  bool RestartChosen() const { return restart; }
  // Whether the restart or resign confirmation is up.
  bool IsConfirming() const;

  void Awake() override;

 private:
  bool restart = true;
  bool bound_ = false;
};
