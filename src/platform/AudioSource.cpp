/*
 * Each source pairs its own clock bookkeeping with an optional backend voice. Play records a start
 * time and may obtain a voice number; later calls forward to that voice when it is non-zero, and
 * the time queries fall back to the engine's real time otherwise. The listener volume is one value
 * shared by the whole process.
 */
#include "platform/AudioSource.h"

#include <limits>

#include "platform/AudioBackend.h"
#include "platform/Engine.h"

namespace {
float gListenerVolume = 1;
AudioBackend* Backend() { return Engine::Current() ? Engine::Get().audio : nullptr; }
}  // namespace

float AudioListener::volume() { return gListenerVolume; }
void AudioListener::SetVolume(float v) {
  gListenerVolume = v;
  if (AudioBackend* b = Backend()) b->SetMasterVolume(v);
}

void AudioSource::Play() {
  Stop();
  if (!clip) return;
  playing_ = true;
  paused_ = false;
  startedAt_ = Engine::Get().realtime();
  if (AudioBackend* b = Backend()) voice_ = b->Play(*clip, volume, loop);
}

void AudioSource::Stop() {
  if (voice_)
    if (AudioBackend* b = Backend()) b->Stop(voice_);
  voice_ = 0;
  playing_ = false;
  paused_ = false;
}

void AudioSource::Pause() {
  if (!playing_ || paused_) return;
  paused_ = true;
  pausedAt_ = Engine::Get().realtime();
  if (voice_)
    if (AudioBackend* b = Backend()) b->SetPaused(voice_, true);
}

void AudioSource::UnPause() {
  if (!paused_) return;
  paused_ = false;
  // Moves the start forward by the length of the pause: started at 10, paused at 12 and resumed at
  // 15 gives 13, so 2 seconds still count as played.
  startedAt_ += Engine::Get().realtime() - pausedAt_;
  if (voice_)
    if (AudioBackend* b = Backend()) b->SetPaused(voice_, false);
}

bool AudioSource::isPlaying() const {
  if (!playing_ || paused_ || !clip) return false;
  if (AudioBackend* b = Backend(); b && voice_) return b->IsPlaying(voice_);
  return loop || Engine::Get().realtime() - startedAt_ < clip->Length();
}

double AudioSource::SecondsLeft() const {
  // Must come before the isPlaying test, which is false during a pause and would give 0.
  if (paused_ && playing_) return std::numeric_limits<double>::infinity();
  if (!isPlaying()) return 0;
  if (loop) return std::numeric_limits<double>::infinity();
  if (AudioBackend* b = Backend(); b && voice_) return double(clip->Length()) - double(b->Position(voice_));
  return double(clip->Length()) - (Engine::Get().realtime() - startedAt_);
}

void AudioSource::SetVolume(float v) {
  volume = v;
  if (voice_)
    if (AudioBackend* b = Backend()) b->SetVolume(voice_, v);
}

void AudioSource::OnDestroy() { Stop(); }
