#pragma once
// Plays a clip through the engine's audio backend. Without a backend it still keeps time, so a
// clip "ends" after its length and the game behaves the same with or without sound.
#include <string>

#include "platform/AudioClip.h"
#include "platform/Component.h"

class AudioSource : public Component {
 public:
  const AudioClip* clip = nullptr;
  float volume = 1;
  bool loop = false;

  void Play();
  void Stop();
  void Pause();
  void UnPause();
  bool isPlaying() const;
  bool isPaused() const { return paused_; }
  // Seconds until a playing clip ends: 0 when it is not playing, infinity when it loops or is paused.
  double SecondsLeft() const;
  void SetVolume(float v);
  std::string ClipName() const { return clip ? clip->name : std::string(); }

  void OnDestroy() override;

 private:
  int voice_ = 0;
  bool playing_ = false;
  bool paused_ = false;
  double startedAt_ = 0;
  double pausedAt_ = 0;
};

// The global listener volume (a master volume over every source).
class AudioListener {
 public:
  static float volume();
  static void SetVolume(float v);
};
