#pragma once
// An audio backend without a device: voices keep time by the frames and it records every clip
// started, so tests can ask what was played.
#include <map>
#include <string>
#include <vector>

#include "platform/AudioBackend.h"

class HeadlessAudio : public AudioBackend {
 public:
  int Play(const AudioClip& clip, float volume, bool loop) override;
  void Stop(int voice) override { voices_.erase(voice); }
  void SetVolume(int voice, float volume) override;
  void SetPaused(int voice, bool paused) override;
  bool IsPlaying(int voice) const override;
  float Position(int voice) const override;
  void SetMasterVolume(float v) override { masterVolume = v; }
  void Update(float dt) override;

  struct Played {
    std::string name;
    float volume = 1;
    bool loop = false;
  };
  std::vector<Played> played;
  float masterVolume = 1;

 private:
  struct Voice {
    float length = 0;
    float position = 0;
    float volume = 1;
    bool loop = false;
    bool paused = false;
  };
  std::map<int, Voice> voices_;
  int next_ = 1;
};
