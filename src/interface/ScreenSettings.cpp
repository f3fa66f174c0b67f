#include "interface/ScreenSettings.h"

#include <algorithm>
#include <cmath>

#include "core/Game.h"
#include "foundation/ColorBlindSafe.h"
#include "foundation/MonoExtensions.h"
#include "foundation/InterfaceScale.h"
#include "foundation/ReducedMotion.h"
#include "interface/MusicManager.h"
#include "interface/PopupManager.h"
#include "interface/ScreenToggle.h"
#include "interface/SoundManager.h"
#include "interface/VolumeControl.h"
#include "persistence/SaveManager.h"
#include "platform/Display.h"
#include "platform/Engine.h"
#include "platform/Input.h"
#include "platform/Log.h"
#include "platform/Object.h"
#include "platform/StoredSettings.h"
#include "platform/TextLabel.h"
#include "platform/UiItem.h"
#include "progression/RankManager.h"

void ScreenSettings::Awake() {
  if (VolumeSlider* s = soundSlider.Get()) s->SetValueWithoutNotify(float(SaveManager::GetInt("soundVolume", -1)) / 100.f);
  if (VolumeSlider* s = musicSlider.Get()) s->SetValueWithoutNotify(float(SaveManager::GetInt("musicVolume", -1)) / 100.f);
  Game::QuickPlay() = SaveManager::GetBool("quickPlayOn", Game::QuickPlay());
  if (ScreenToggle* t = quickPlayToggle.Get()) t->SetIsOnWithoutNotify(Game::QuickPlay());
  ReducedMotion::On() = SaveManager::GetBool(ReducedMotion::KEY, false);
  if (ScreenToggle* t = reducedMotionToggle.Get()) t->SetIsOnWithoutNotify(ReducedMotion::On());
  ColorBlindSafe::On() = SaveManager::GetBool(ColorBlindSafe::KEY, false);
  if (ScreenToggle* t = colorBlindSafeToggle.Get()) t->SetIsOnWithoutNotify(ColorBlindSafe::On());
  InterfaceScale::SetPercent(SaveManager::GetInt(InterfaceScale::KEY, InterfaceScale::DEFAULT_PERCENT));
  ShowInterfaceScale();
  // A touch device has no resolution to choose.
  if (Object* block = resolutionSettingsContainer.Get()) block->SetActive(!SaveManager::IsMobileBuild());
  if (!SaveManager::IsMobileBuild()) InitializeResolutions();
  Bind();
  initialized = true;
}

void ScreenSettings::Bind() {
  if (bound_) return;
  bound_ = true;
  Ref<ScreenSettings> self(this);
  auto when = [self](auto action) {
    return [self, action](auto&&... args) {
      if (ScreenSettings* s = self.Get(); s && s->listening_) action(*s, args...);
    };
  };
  if (VolumeSlider* s = soundSlider.Get())
    s->AddListener(when([](ScreenSettings& me, float v) { me.HandleSoundSliderMoved(v); }));
  if (VolumeSlider* s = musicSlider.Get())
    s->AddListener(when([](ScreenSettings& me, float v) { me.HandleMusicSliderMoved(v); }));
  if (UiItem* b = applyResolutionButton.Get()) b->AddClick(when([](ScreenSettings& me) { me.ApplyResolutionClicked(); }));
  if (UiItem* b = previousResolutionButton.Get())
    b->AddClick(when([](ScreenSettings& me) { me.PreviousResolutionClicked(); }));
  if (UiItem* b = nextResolutionButton.Get()) b->AddClick(when([](ScreenSettings& me) { me.NextResolutionClicked(); }));
  if (ScreenToggle* t = fullscreenToggle.Get())
    t->AddListener(when([](ScreenSettings& me, ScreenToggle& toggle) { me.OnFullscreenToggled(toggle); }));
  if (ScreenToggle* t = quickPlayToggle.Get())
    t->AddListener(when([](ScreenSettings& me, ScreenToggle& toggle) { me.HandleQuickPlayToggled(toggle.isOn()); }));
  if (ScreenToggle* t = reducedMotionToggle.Get())
    t->AddListener(when([](ScreenSettings&, ScreenToggle& toggle) { HandleReducedMotionToggled(toggle.isOn()); }));
  if (ScreenToggle* t = colorBlindSafeToggle.Get())
    t->AddListener(when([](ScreenSettings& me, ScreenToggle& toggle) { me.HandleColorBlindSafeToggled(toggle.isOn()); }));
}

void ScreenSettings::OnEnable() {
  listening_ = true;
  // The checkbox and the label show the window as it is now.
  if (initialized && !SaveManager::IsMobileBuild()) InitializeResolutions();
}

void ScreenSettings::FollowWindow() {
  if (SaveManager::IsMobileBuild()) return;
  Engine& e = Engine::Get();
  bool fullscreen = Display::Get().IsFullscreen();
  Resolution size{e.screenWidth, e.screenHeight};
  if (fullscreen == seenFullscreen_ && size == seenSize_) return;
  InitializeResolutions();
}

void ScreenSettings::Update() {
  FollowWindow();
  ShowVolumes();
  Input& in = Engine::Get().input();
  // One click per drag of the effects slider, heard at the new volume.
  if (in.GetMouseButtonUp(0) && scrolledSound) {
    scrolledSound = false;
    SoundManager::Instance().PlaySound("Select");
  }
  if (in.GetKeyDown(Key::ScrollLock)) SetRank15();
}

void ScreenSettings::HandleSoundSliderMoved(float position) {
  if (!initialized) return;
  UpdateSoundVolume(position);
  scrolledSound = true;
}

void ScreenSettings::HandleMusicSliderMoved(float position) { UpdateMusicVolume(position); }

void ScreenSettings::UpdateSoundVolume(float value) {
  SaveManager::SetInt("soundVolume", int(value * 100));
  SoundManager::SetSoundVolume(value);
}

void ScreenSettings::UpdateMusicVolume(float value) {
  SaveManager::SetInt("musicVolume", int(value * 100));
  MusicManager::SetMusicVolume(value);
}

void ScreenSettings::HandleMuteButton() { HandleMuteSoundButton(); }

namespace {
// A mute button is also the way back: muted, it gives the volume from before.
void ToggleMute(const char* key, int& beforeMute, VolumeSlider* slider, void (*update)(float)) {
  int now = SaveManager::GetInt(key, -1);
  float to = 0;
  if (now > 0) beforeMute = now;
  else to = float(beforeMute) / 100.f;
  if (slider) slider->SetValueWithoutNotify(to);
  update(to);
}
}  // namespace

void ScreenSettings::HandleMuteSoundButton() {
  ToggleMute("soundVolume", soundBeforeMute_, soundSlider.Get(), &UpdateSoundVolume);
  ShowVolumes();
}

void ScreenSettings::HandleMuteMusicButton() {
  ToggleMute("musicVolume", musicBeforeMute_, musicSlider.Get(), &UpdateMusicVolume);
  ShowVolumes();
}

void ScreenSettings::ShowVolumes() {
  auto show = [](const Ref<VolumeSlider>& slider, const Ref<TextLabel>& value, const Ref<TextLabel>& mute) {
    VolumeSlider* s = slider.Get();
    if (!s) return;
    int percent = int(std::lround(s->value() * 100));
    if (TextLabel* l = value.Get()) l->text = std::to_string(percent) + "%";
    if (TextLabel* l = mute.Get()) l->text = percent > 0 ? "Mute" : "Unmute";
  };
  show(soundSlider, soundValueLabel, muteSoundLabel);
  show(musicSlider, musicValueLabel, muteMusicLabel);
}

void ScreenSettings::HandleQuickPlayToggled(bool on) {
  Game::QuickPlay() = on;
  SaveManager::SetBool("quickPlayOn", on);
}

void ScreenSettings::HandleReducedMotionToggled(bool on) {
  ReducedMotion::On() = on;
  SaveManager::SetBool(ReducedMotion::KEY, on);
}

void ScreenSettings::HandleColorBlindSafeToggled(bool on) {
  ColorBlindSafe::On() = on;
  SaveManager::SetBool(ColorBlindSafe::KEY, on);
  if (onMarksChanged) onMarksChanged();
}

void ScreenSettings::HandleInterfaceScaleChosen(int percent) {
  InterfaceScale::SetPercent(percent);
  SaveManager::SetInt(InterfaceScale::KEY, InterfaceScale::Percent());
  ShowInterfaceScale();
}

void ScreenSettings::ShowInterfaceScale() {
  for (const ScaleChoice& c : scaleChoices)
    if (Object* mark = c.mark.Get()) mark->SetActive(c.percent == InterfaceScale::Percent());
}

void ScreenSettings::HandleSetRankButtonClicked() {
  PopupManager& popups = PopupManager::Instance();
  if (popups.IsShowingPopup()) return;
  Ref<ScreenSettings> self(this);
  auto setRank = [self](int rank) {
    return [self, rank] {
      if (self) self->SetRankTo(rank);
    };
  };
  popups.ShowPopupButtons("Set Rank?", "Would you like to manually set your rank?",
                          {"Cancel", "Rank 1", "Rank 5", "Rank 10"}, {nullptr, setRank(1), setRank(5), setRank(10)});
}

void ScreenSettings::HandlePlacementMatchButtonClicked() {
  Ref<ScreenSettings> self(this);
  PopupManager::Instance().ShowPopupTwoButtons(
      "Placement Match", "Would you like to play a placement match to determine an appropriate rank?", "Yes",
      [self] {
        if (self) self->StartPlacementMatch();
      },
      "Cancel", nullptr);
}

// The same start as the play screen's placement button.
void ScreenSettings::StartPlacementMatch() {
  Game::Mode() = GameMode::Placement;
  Engine::Get().LoadScene("game");
}

void ScreenSettings::SetRankTo(int rank) {
  // The rank manager's placement step is exactly this: the rank, value 0, no streak, a win.
  RankManager::Instance().SetRank(rank);
  RankManager::Instance().SaveGame();
  Engine::Get().LoadScene("mainmenu");
}

// ------------------------------------------------------------------ resolutions

int ScreenSettings::SortByWidthThenHeight(const Resolution& a, const Resolution& b) {
  if (a.first != b.first) return a.first < b.first ? -1 : 1;
  return a.second < b.second ? -1 : 1;
}

void ScreenSettings::InitializeResolutions() {
  mAvailableResolutions.clear();
  for (const Resolution& r : Display::Get().Resolutions()) {
    if (r.first <= MIN_RESOLUTION_WIDTH) continue;
    if (std::find(mAvailableResolutions.begin(), mAvailableResolutions.end(), r) != mAvailableResolutions.end()) continue;
    mAvailableResolutions.push_back(r);
  }
  Engine& e = Engine::Get();
  const Resolution current{e.screenWidth, e.screenHeight};
  // A window resized by hand has a size of its own: it is offered too, so the label shows it.
  if (!mAvailableResolutions.empty() && current.first > 0 && current.second > 0 &&
      std::find(mAvailableResolutions.begin(), mAvailableResolutions.end(), current) == mAvailableResolutions.end())
    mAvailableResolutions.push_back(current);
  std::sort(mAvailableResolutions.begin(), mAvailableResolutions.end(),
            [](const Resolution& a, const Resolution& b) { return SortByWidthThenHeight(a, b) < 0; });
  auto it = std::find(mAvailableResolutions.begin(), mAvailableResolutions.end(), current);
  mResolutionIndex = it == mAvailableResolutions.end() ? 0 : int(it - mAvailableResolutions.begin());
  mGoToFullscreen = Display::Get().IsFullscreen();
  seenFullscreen_ = mGoToFullscreen;
  seenSize_ = current;
  // Quietly: the window's state is no click on the checkbox.
  mManuallySetCheckbox = false;
  UpdateResolutionLabel();
  UpdateFullscreenCheckbox();
  mManuallySetCheckbox = true;
}

void ScreenSettings::UpdateResolutionLabel() {
  if (mAvailableResolutions.empty() || mResolutionIndex < 0 || mResolutionIndex >= int(mAvailableResolutions.size()))
    return;
  const Resolution& r = mAvailableResolutions[size_t(mResolutionIndex)];
  if (TextLabel* l = resolutionLabel.Get()) l->text = std::to_string(r.first) + " x " + std::to_string(r.second);
}

void ScreenSettings::UpdateFullscreenCheckbox() {
  if (ScreenToggle* t = fullscreenToggle.Get()) t->SetIsOnWithoutNotify(mGoToFullscreen);
}

void ScreenSettings::PreviousResolutionClicked() {
  int n = int(mAvailableResolutions.size());
  if (n == 0) return;
  mResolutionIndex = (mResolutionIndex - 1 + n) % n;
  UpdateResolutionLabel();
}

void ScreenSettings::NextResolutionClicked() {
  int n = int(mAvailableResolutions.size());
  if (n == 0) return;
  mResolutionIndex = (mResolutionIndex + 1) % n;
  UpdateResolutionLabel();
}

void ScreenSettings::OnFullscreenToggled(ScreenToggle& toggle) {
  mGoToFullscreen = toggle.isOn();
  if (mManuallySetCheckbox) SoundManager::Instance().PlaySound("Select");
}

void ScreenSettings::ApplyResolutionClicked() {
  if (mAvailableResolutions.empty()) return;
  Resolution chosen = mAvailableResolutions[size_t(mResolutionIndex)];
  DisplayBackend& display = Display::Get();
  display.SetResolution(chosen.first, chosen.second);
  display.SetFullscreen(true);
  Ref<ScreenSettings> self(this);
  // The window settles on its new size by the next frame; then the windowed choice is applied.
  MonoExtensions::CallActionDelayed(this, [self, chosen] {
    if (!self) return;
    DisplayBackend& d = Display::Get();
    Engine& e = Engine::Get();
    if (!(e.screenWidth == chosen.first && e.screenHeight == chosen.second && d.IsFullscreen() == self->mGoToFullscreen))
      d.SetResolution(chosen.first, chosen.second);
    // The choice is remembered whether or not the window had to change again for it: with full
    // screen chosen the window is already full screen here, and the next start must know.
    StoredSettings::SetInt(KEY_RESOLUTION_HEIGHT, chosen.second);
    StoredSettings::SetInt(KEY_RESOLUTION_WIDTH, chosen.first);
    Display::SetFullscreenRemembered(self->mGoToFullscreen);
  });
}
