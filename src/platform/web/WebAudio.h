#pragma once
// The audio backend over Web Audio: each clip becomes an AudioBuffer the first time it plays
// (kept while the clip lives, dropped by Forget as the desktop drops its converted copy), and
// each voice is a buffer source through a gain of its own into one master gain. Browsers keep a
// page silent until the player's first gesture: the context is resumed on the first key, click
// or touch, and until then the voices wait where they are.
#include <map>
#include <memory>

#include "platform/AudioBackend.h"
#include "platform/AudioClipStamp.h"

class WebAudio : public AudioBackend {
 public:
  // Web Audio when the browser has it, otherwise a silent backend after logging
  // "Audio unavailable: …" once.
  static std::unique_ptr<AudioBackend> Open();

  ~WebAudio() override;
  WebAudio(const WebAudio&) = delete;
  WebAudio& operator=(const WebAudio&) = delete;

  int Play(const AudioClip& clip, float volume, bool loop) override;
  void Stop(int voice) override;
  void Forget(const AudioClip& clip) override;
  void SetVolume(int voice, float volume) override;
  void SetPaused(int voice, bool paused) override;
  bool IsPlaying(int voice) const override;
  float Position(int voice) const override;
  void SetMasterVolume(float volume) override;

 private:
  WebAudio() = default;
  struct Buffer {
    AudioClipStamp madeFrom;
    int id = 0;
  };
  // The page's buffer of the clip, made now if need be; 0 when it cannot be.
  int BufferFor(const AudioClip& clip);

  std::map<const AudioClip*, Buffer> buffers_;
  int nextBuffer_ = 1;
  int nextVoice_ = 1;
};
