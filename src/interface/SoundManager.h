#pragma once
// Sound effects by name: each request makes a short-lived sound object that plays the clip once
// and goes; looping sounds run until stopped. The effect volume is class-wide and stored as a
// percentage by the volume controls.
#include <string>
#include <vector>

#include "foundation/Singleton.h"

class AudioSource;
struct AudioClip;

// The root of the template "Sound": one audio source.
class Sound : public Component {
 public:
  Ref<AudioSource> audioSource;
};

class SoundManager : public Singleton<SoundManager> {
 public:
  static constexpr const char* SOUND_TEMPLATE = "Sound";
  // A one-shot sound object lives at least this long.
  static constexpr float MIN_SOUND_SECONDS = 0.3f;

  static inline float soundVolume = 0;

  std::vector<Ref<AudioSource>> audioSources;
  std::vector<Ref<Sound>> loopingSounds;

  void PlaySound(const std::string& soundName);
  void PlaySound(const AudioClip* clip);
  void PlayLoopSound(const std::string& soundName);
  void StopLoopSound(const std::string& soundName);
  static void SetSoundVolume(float value);
  // The stored volumes handed to this player and the music player; a missing one is stored as
  // 70 percent. The master volume becomes 0.4.
  static void LoadSoundValues();
  void UpdateSoundVolumes();

  void Awake() override;
  void Start() override { UpdateSoundVolumes(); }

 private:
  Sound* MakeSound(const AudioClip& clip, const std::string& objectName);
};
