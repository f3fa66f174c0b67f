#pragma once
// The menu scene's controller: the logo and the main buttons fade in one after another, one
// full screen shows at a time, Escape asks whether to quit.
#include <vector>

#include "foundation/Singleton.h"
#include "interface/ScreenType.h"
#include "platform/Tween.h"

class Button;
class Camera;
class MainMenuScreen;
class SpriteRenderer;
class UiItem;

class MainMenu : public Singleton<MainMenu> {
 public:
  static constexpr float BUTTON_REVEAL_INTERVAL = 0.2f;
  // The template of "More Help" (its pages are its own content).
  static constexpr const char* HELP_PAGES_TEMPLATE = "PopupHelpPages";
  // The pause before the first button, and how long a button or the logo takes to fade in.
  static constexpr float FIRST_BUTTON_DELAY = 0.2f;
  static constexpr float BUTTON_FADE_SECONDS = 0.5f;
  static constexpr float LOGO_FADE_SECONDS = 1.3f;

  Ref<Camera> uiCamera;
  Ref<SpriteRenderer> logoSprite;
  std::vector<Ref<Button>> mainButtons;
  std::vector<Ref<MainMenuScreen>> screens;
  std::vector<Ref<Object>> mobileDisableObjects;
  // The Back button of a screen shown alone (a narrow screen); Escape presses it while it shows.
  Ref<UiItem> backButton;
  SequencePtr buttonReveal;
  TweenPtr logoTween;

  void Awake() override;
  void Update() override;
  void OnDestroy() override;

  void RefreshMainMenu();
  void ShowScreen(ScreenType type);
  void ShowMainScreen() { ShowScreen(ScreenType::Main); }
  void ShowTenvaneScreen() { ShowScreen(ScreenType::Tenvane); }
  void ShowStatsScreen() { ShowScreen(ScreenType::Stats); }
  void ShowPlayScreen() { ShowScreen(ScreenType::Play); }
  void ShowSettingsScreen() { ShowScreen(ScreenType::Settings); }
  void ShowHelpScreen() { ShowScreen(ScreenType::Help); }
  void ShowControlsScreen() { ShowScreen(ScreenType::Controls); }
  void HandleExitClicked();
  void HandleHelpButton();
  void UpdateLogoColor(float value);
  void TweenInLogo();
  void RevealButtonSequence();

  // The type of the active screen (None when none is).
  ScreenType ShownScreen() const;
};
