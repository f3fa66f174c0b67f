#include "interface/MusicManager.h"

#include <algorithm>
#include <cmath>
#include <random>

#include "core/InputManager.h"
#include "core/MatchLinks.h"
#include "platform/AudioClips.h"
#include "platform/AudioSource.h"
#include "platform/Log.h"
#include "platform/Random.h"

void MusicManager::Awake() {
  Singleton<MusicManager>::Awake();
  SetInstance(this);
  Helpers::setMusicVolume = &MusicManager::SetMusicVolume;
  if (!audioSource) {
    audioSource = object()->GetComponent<AudioSource>();
    if (!audioSource) audioSource = object()->AddComponent<AudioSource>();
  }
  Ref<MusicManager> self(this);
  MatchLinks::playNextClip = [self] {
    if (self) self->PlayNextClip();
  };
  MatchLinks::pauseMusic = [self] {
    if (self) self->Pause();
  };
}

void MusicManager::OnDestroy() {
  MatchLinks::playNextClip = nullptr;
  MatchLinks::pauseMusic = nullptr;
}

void MusicManager::Start() {
  UpdateVolume();
  for (const std::string& n : theClips) AudioClips::Prefetch(n);
  // The end screens' music, so a match's end does not wait for it.
  if (Helpers::IsGameScene())
    for (const char* n : {"victory", "lose"}) AudioClips::Prefetch(n);
}

void MusicManager::Update() {
  AudioSource* source = audioSource.Get();
  if (!source || isPaused) return;
  if (source->isPlaying()) return;
  // The end screens set their clip to loop after it started; keep it going round.
  if (source->loop && source->clip && !source->isPaused()) {
    source->Play();
    return;
  }
  if (Helpers::IsGameScene())
    if (InputManager* input = InputManager::GetPrivateInstance(); input && input->inputState == InputState::GameOver)
      return;
  PlayClipForMatch(-1);
}

int64_t MusicManager::QuietFrames(float, float unscaledDt) const {
  AudioSource* source = audioSource.Get();
  if (!source || isPaused) return QUIET_FOREVER;
  if (!source->isPlaying()) {
    if (source->loop && source->clip && !source->isPaused()) return 0;
    if (Helpers::IsGameScene())
      if (InputManager* input = InputManager::GetPrivateInstance(); input && input->inputState == InputState::GameOver)
        return QUIET_FOREVER;
    return theClips.empty() ? QUIET_FOREVER : 0;
  }
  double left = source->SecondsLeft();
  if (std::isinf(left) || unscaledDt <= 0) return QUIET_FOREVER;
  // Two frames of margin for the player's own adding up of its position.
  return std::max<int64_t>(0, int64_t(left / unscaledDt) - 2);
}

void MusicManager::PlayClipForMatch(int clip) {
  if (clip != -1) {
    PlayNextClip();
    return;
  }
  if (theClips.empty()) return;
  // In the window the music renders in the background; start it once it is there rather than
  // stall a frame.
  bool anyReady = false;
  for (const std::string& n : theClips) {
    AudioClips::Prefetch(n);
    anyReady = anyReady || AudioClips::IsReady(n);
  }
  if (!anyReady) return;
  // When the first track is ready depends on the render thread: the draw is the music's own.
  matchSong = std::uniform_int_distribution<int>(0, int(theClips.size()) - 1)(Random::Music());
  if (!AudioClips::IsReady(theClips[size_t(matchSong)])) return;
  const std::string name = theClips[size_t(matchSong)];
  // A name without a clip would be retried every frame: say so once and drop it.
  if (!AudioClips::Has(name)) {
    Log::Warning("Couldn't find sound: '" + name + "'");
    theClips.erase(theClips.begin() + matchSong);
    return;
  }
  PlayClip(name);
}

void MusicManager::PlayClip(const std::string& clipName) {
  const AudioClip* clip = AudioClips::Find(clipName);
  if (!clip) {
    Log::Warning("Couldn't find sound: '" + clipName + "'");
    return;
  }
  PlayAudioClip(clip);
}

void MusicManager::PlayAudioClip(const AudioClip* clip) {
  AudioSource* source = audioSource.Get();
  if (!clip || !source) return;
  Log::Info("Music Manager Now Playing " + clip->name);
  source->clip = clip;
  source->loop = false;
  source->volume = musicVolume;
  source->Play();
}

std::string MusicManager::GetNextClip() {
  if (upNextClips.empty()) {
    upNextClips = theClips;
    // A track ends when the audio device has played it out, so the shuffle must not draw from
    // the rules' generator: the music's own one keeps a match a function of its seed and input.
    std::shuffle(upNextClips.begin(), upNextClips.end(), Random::Music());
  }
  if (upNextClips.empty()) return {};
  return Helpers::PopFirst(upNextClips);
}

void MusicManager::Pause() {
  if (AudioSource* source = audioSource.Get()) source->Pause();
}

std::string MusicManager::CurrentClipName() const {
  AudioSource* source = audioSource.Get();
  return source && source->isPlaying() ? source->ClipName() : std::string();
}

void MusicManager::SetMusicVolume(float value) {
  musicVolume = value;
  if (HasPrivateInstance()) Instance().UpdateVolume();
}

void MusicManager::UpdateVolume() {
  if (AudioSource* source = audioSource.Get()) source->SetVolume(musicVolume);
}

void MusicManager::OnApplicationFocus(bool focused) { SetPausedByApplication(!focused); }
void MusicManager::OnApplicationPause(bool paused) { SetPausedByApplication(paused); }

void MusicManager::SetPausedByApplication(bool paused) {
  isPaused = paused;
  AudioSource* source = audioSource.Get();
  if (!source) return;
  if (paused && source->isPlaying()) {
    source->Pause();
    pausedForApplication_ = true;
  } else if (!paused && pausedForApplication_) {
    source->UnPause();
    pausedForApplication_ = false;
  }
}
