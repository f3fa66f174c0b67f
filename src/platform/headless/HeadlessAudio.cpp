/*
 * Simulates voices by adding frame time to their positions, and logs each start in a bounded
 * record. A voice that does not loop disappears once it reaches its length.
 */
#include "platform/headless/HeadlessAudio.h"

int HeadlessAudio::Play(const AudioClip& clip, float volume, bool loop) {
  played.push_back(Played{clip.name, volume, loop});
  if (played.size() > MAX_PLAYED) {
    played.pop_front();
    ++forgotten;
  }
  int id = next_++;
  voices_[id] = Voice{clip.Length(), 0, volume, loop, false};
  return id;
}

void HeadlessAudio::SetVolume(int voice, float volume) {
  if (auto it = voices_.find(voice); it != voices_.end()) it->second.volume = volume;
}

void HeadlessAudio::SetPaused(int voice, bool paused) {
  if (auto it = voices_.find(voice); it != voices_.end()) it->second.paused = paused;
}

bool HeadlessAudio::IsPlaying(int voice) const {
  auto it = voices_.find(voice);
  // A paused voice reports false here but keeps its entry and position.
  return it != voices_.end() && !it->second.paused;
}

float HeadlessAudio::Position(int voice) const {
  auto it = voices_.find(voice);
  return it == voices_.end() ? 0.f : it->second.position;
}

void HeadlessAudio::Update(float dt) {
  for (auto it = voices_.begin(); it != voices_.end();) {
    Voice& v = it->second;
    if (!v.paused) v.position += dt;
    if (!v.loop && v.position >= v.length) {
      it = voices_.erase(it);
    } else {
      // Length 2 and position 4.5 wrap to 0.5. The length test keeps an empty looping clip from
      // spinning forever.
      if (v.loop && v.length > 0)
        while (v.position >= v.length) v.position -= v.length;
      ++it;
    }
  }
}
