#pragma once
// What an audio backend provides: voices that play a clip once or looping.
#include "platform/AudioClip.h"

class AudioBackend {
 public:
  virtual ~AudioBackend() = default;
  // Returns a voice id (> 0), or 0 when nothing could play.
  virtual int Play(const AudioClip& clip, float volume, bool loop) = 0;
  virtual void Stop(int voice) = 0;
  virtual void SetVolume(int voice, float volume) = 0;
  virtual void SetPaused(int voice, bool paused) = 0;
  virtual bool IsPlaying(int voice) const = 0;
  // Seconds played of the voice's clip.
  virtual float Position(int voice) const = 0;
  virtual void SetMasterVolume(float volume) = 0;
  // Drops whatever the backend keeps of the clip (its converted copy); voices still playing it stop.
  virtual void Forget(const AudioClip& /*clip*/) {}
  // Called once per frame with the real time that passed (backends that keep time themselves may ignore it).
  virtual void Update(float /*dt*/) {}
};
