/*
 * Connects two sliders to the stored volumes and to the sound and music players. Awake places the
 * knobs from the saved percentages and binds the listeners; from then on a move saves the new
 * percentage and applies the volume at once. Update waits for the mouse button to be released
 * before it plays a sample sound, and only after the effects slider has moved.
 */
#include "interface/SoundSettings.h"

#include "core/Game.h"
#include "interface/MusicManager.h"
#include "interface/SoundManager.h"
#include "interface/VolumeControl.h"
#include "persistence/SaveManager.h"
#include "platform/Engine.h"
#include "platform/Input.h"
#include "platform/Object.h"

void SoundSettings::Awake() {
  // Set without notifying, so opening the panel does not write the value back. With nothing
  // stored, -1 gives -0.01, which the slider clamps to 0.
  if (VolumeSlider* s = soundSlider.Get()) s->SetValueWithoutNotify(float(SaveManager::GetInt("soundVolume", -1)) / 100.f);
  if (VolumeSlider* s = musicSlider.Get()) s->SetValueWithoutNotify(float(SaveManager::GetInt("musicVolume", -1)) / 100.f);
  initialized = true;
  // Listeners are only ever added to a slider, so a second pass would make every move count twice.
  if (bound_) return;
  bound_ = true;
  // Bound once; a slider is only moved while the panel is up.
  Ref<SoundSettings> self(this);
  if (VolumeSlider* s = soundSlider.Get())
    s->AddListener([self](float v) {
      if (self && self->isActiveAndEnabled()) self->HandleSoundSliderMoved(v);
    });
  if (VolumeSlider* s = musicSlider.Get())
    s->AddListener([self](float v) {
      if (self && self->isActiveAndEnabled()) self->HandleMusicSliderMoved(v);
    });
}

void SoundSettings::HandleSoundSliderMoved(float position) {
  if (!initialized) return;
  UpdateSoundVolume(position);
  scrolledSound = true;
}

void SoundSettings::HandleMusicSliderMoved(float position) { UpdateMusicVolume(position); }

void SoundSettings::UpdateSoundVolume(float value) {
  // The percentage is cut, not rounded: 0.755 is stored as 75, while the player gets the full
  // 0.755 until the next load.
  SaveManager::SetInt("soundVolume", int(value * 100));
  SoundManager::SetSoundVolume(value);
}

void SoundSettings::UpdateMusicVolume(float value) {
  SaveManager::SetInt("musicVolume", int(value * 100));
  MusicManager::SetMusicVolume(value);
}

void SoundSettings::Update() {
  if (scrolledSound && Engine::Get().input().GetMouseButtonUp(0)) {
    scrolledSound = false;
    Game::PlayMatchSound("Select");
  }
}
