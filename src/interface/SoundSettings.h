#pragma once
// The two-slider volume panel: one slider for the effects, one for the music, each stored as a
// percentage when moved.
#include "platform/Component.h"
#include "platform/Handle.h"

class VolumeSlider;

class SoundSettings : public Component {
 public:
  Ref<VolumeSlider> soundSlider;
  Ref<VolumeSlider> musicSlider;
  bool initialized = false;
  bool scrolledSound = false;

  static void UpdateSoundVolume(float value);
  static void UpdateMusicVolume(float value);
  void HandleSoundSliderMoved(float position);
  void HandleMusicSliderMoved(float position);

  void Awake() override;
  void Update() override;

 private:
  bool bound_ = false;
};
