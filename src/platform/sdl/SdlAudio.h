#pragma once
// The audio backend over SDL_mixer: each voice is a mixer channel playing a chunk made from the
// clip's samples (converted once to the device's format and kept while the clip lives).
#include <SDL.h>
#include <SDL_mixer.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/AudioBackend.h"
#include "platform/AudioClipStamp.h"

class SdlAudio : public AudioBackend {
 public:
  // The mixer when a device opens, otherwise a silent backend after logging
  // "Audio unavailable: …" once.
  static std::unique_ptr<AudioBackend> Open();

  ~SdlAudio() override;
  SdlAudio(const SdlAudio&) = delete;
  SdlAudio& operator=(const SdlAudio&) = delete;

  int Play(const AudioClip& clip, float volume, bool loop) override;
  void Stop(int voice) override;
  void Forget(const AudioClip& clip) override;
  void SetVolume(int voice, float volume) override;
  void SetPaused(int voice, bool paused) override;
  bool IsPlaying(int voice) const override;
  float Position(int voice) const override;
  void SetMasterVolume(float volume) override;

 private:
  SdlAudio() = default;
  bool Init(std::string& error);

  struct Chunk {
    AudioClipStamp madeFrom;
    std::vector<uint8_t> pcm;  // device format; the chunk points into it
    Mix_Chunk* chunk = nullptr;
  };
  struct Voice {
    int channel = -1;
    float length = 0;
    bool loop = false;
    bool paused = false;
    uint64_t startedAt = 0;   // performance counter
    uint64_t pausedAt = 0;
  };
  Mix_Chunk* ChunkFor(const AudioClip& clip);
  // The voice's channel while it still belongs to it, else -1.
  int ChannelOf(int voice) const;
  float Seconds(uint64_t ticks) const;

  bool opened_ = false;
  int frequency_ = 44100;
  Uint16 format_ = AUDIO_S16SYS;
  int channels_ = 2;
  int mixChannels_ = 32;
  std::map<const AudioClip*, Chunk> chunks_;
  std::map<int, Voice> voices_;
  std::vector<int> channelVoice_;  // the voice each channel was last given to
  int next_ = 1;
};
