#pragma once
// An audio backend without a device: voices keep time by the frames and it records the clips
// started, so tests can ask what was played. The game uses it too when there is no sound, for as
// long as it runs, so the record is bounded.
#include <cstddef>
#include <cstdint>
#include <deque>
#include <map>
#include <string>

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
  // The latest MAX_PLAYED clips started, oldest first.
  std::deque<Played> played;
  static constexpr size_t MAX_PLAYED = 4096;
  // How many clips started before the first of `played`: let go by the bound or ForgetPlayed.
  uint64_t forgotten = 0;
  uint64_t TotalPlayed() const { return forgotten + played.size(); }
  // Lets go of the record so far, for a reader that has taken what it wanted from it.
  void ForgetPlayed() {
    forgotten += played.size();
    played.clear();
  }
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
