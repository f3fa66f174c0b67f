#pragma once
// The settings screen: the effect and music volumes, mute buttons, quick play, setting the rank
// by hand, reduced motion, colour-blind safe marks, and on the desktop the choice of screen
// resolution and full screen.
#include <functional>
#include <utility>
#include <vector>

#include "interface/MainMenuScreen.h"
#include "platform/Display.h"
#include "platform/Handle.h"

class Object;
class ScreenToggle;
class TextLabel;
class UiItem;
class VolumeSlider;

class ScreenSettings : public MainMenuScreen {
 public:
  using Resolution = std::pair<int, int>;
  // Only modes wider than this are offered.
  static constexpr int MIN_RESOLUTION_WIDTH = 1000;
  static constexpr const char* KEY_RESOLUTION_HEIGHT = Display::KEY_HEIGHT;
  static constexpr const char* KEY_RESOLUTION_WIDTH = Display::KEY_WIDTH;
  static constexpr const char* KEY_FULLSCREEN = Display::KEY_FULLSCREEN;

  Ref<VolumeSlider> soundSlider;
  Ref<VolumeSlider> musicSlider;
  Ref<UiItem> applyResolutionButton;
  Ref<UiItem> previousResolutionButton;
  Ref<UiItem> nextResolutionButton;
  Ref<ScreenToggle> fullscreenToggle;
  Ref<TextLabel> resolutionLabel;
  Ref<Object> resolutionSettingsContainer;
  // Quick play shortens the monsters' turn; the same switch as the match's options.
  Ref<ScreenToggle> quickPlayToggle;
  // Reduced motion cuts the camera's slides, flattens the bounces and drops the confetti.
  Ref<ScreenToggle> reducedMotionToggle;
  // Colour-blind safe marks: spell targets and score tiles in colours that stay apart under the
  // common forms of colour blindness.
  Ref<ScreenToggle> colorBlindSafeToggle;
  // Called after the colour-blind choice changes, so the marks already painted take it.
  std::function<void()> onMarksChanged;
  // The interface scale's choices (100, 125, 150 %), each a button with a mark that shows while
  // it is the one chosen.
  struct ScaleChoice {
    int percent = 100;
    Ref<Object> mark;
  };
  std::vector<ScaleChoice> scaleChoices;
  // The mute buttons' words ("Mute", or "Unmute" while that volume is 0) and the sliders' values.
  Ref<TextLabel> muteSoundLabel;
  Ref<TextLabel> muteMusicLabel;
  Ref<TextLabel> soundValueLabel;
  Ref<TextLabel> musicValueLabel;
  // The volume a mute button gives back (a percentage); 70 when none was set before.
  static constexpr int DEFAULT_UNMUTE_VOLUME = 70;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override { listening_ = false; }
  void Update() override;

  void HandleMuteButton();
  void HandleMuteSoundButton();
  void HandleMuteMusicButton();
  void HandlePlacementMatchButtonClicked();
  void HandleSetRankButtonClicked();
  void HandleQuickPlayToggled(bool on);
  static void HandleReducedMotionToggled(bool on);
  void HandleColorBlindSafeToggled(bool on);
  void HandleInterfaceScaleChosen(int percent);
  void ShowInterfaceScale();
  void HandleSoundSliderMoved(float position);
  void HandleMusicSliderMoved(float position);
  static void UpdateSoundVolume(float value);
  static void UpdateMusicVolume(float value);
  void SetRank1() { SetRankTo(1); }
  void SetRank5() { SetRankTo(5); }
  void SetRank10() { SetRankTo(10); }
  void SetRank15() { SetRankTo(15); }
  void StartPlacementMatch();

  void InitializeResolutions();
  void UpdateResolutionLabel();
  void UpdateFullscreenCheckbox();
  // Negative when a comes first: by width, then by height.
  static int SortByWidthThenHeight(const Resolution& a, const Resolution& b);
  void PreviousResolutionClicked();
  void NextResolutionClicked();
  void ApplyResolutionClicked();
  void OnFullscreenToggled(ScreenToggle& toggle);

  const std::vector<Resolution>& AvailableResolutions() const { return mAvailableResolutions; }
  int ResolutionIndex() const { return mResolutionIndex; }
  bool GoToFullscreen() const { return mGoToFullscreen; }
  bool initialized = false;
  bool scrolledSound = false;

 private:
  void SetRankTo(int rank);
  void ShowVolumes();
  int soundBeforeMute_ = DEFAULT_UNMUTE_VOLUME;
  int musicBeforeMute_ = DEFAULT_UNMUTE_VOLUME;
  void Bind();
  std::vector<Resolution> mAvailableResolutions;
  int mResolutionIndex = 0;
  bool mGoToFullscreen = false;
  bool mManuallySetCheckbox = false;
  // The controls are listened to only while the screen shows.
  bool listening_ = false;
  bool bound_ = false;
  // What the window was when last looked at: a change by F11, Alt+Enter or a resize shows.
  bool seenFullscreen_ = false;
  Resolution seenSize_{0, 0};
  void FollowWindow();
};
