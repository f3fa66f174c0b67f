#include "interface/MusicManager.h"

#include <algorithm>
#include <cmath>
#include <random>

#include "core/Game.h"
#include "core/InputManager.h"
#include "platform/AudioBackend.h"
#include "platform/AudioClips.h"
#include "platform/AudioSource.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/Session.h"
#include "rules/UniformInt.h"

namespace {
struct MusicVolume {
  float value = 0.2f;
};
}  // namespace

float& MusicManager::musicVolume() { return Session::Get().State<MusicVolume>().value; }

void MusicManager::Awake() {
  Singleton<MusicManager>::Awake();
  SetInstance(this);
  if (!audioSource) {
    audioSource = object()->GetComponent<AudioSource>();
    if (!audioSource) audioSource = object()->AddComponent<AudioSource>();
  }
}

void MusicManager::OnDestroy() {
  // The next scene's music need not share memory with this one's.
  if (AudioSource* source = audioSource.Get()) {
    const AudioClip* clip = source->clip;
    source->Stop();
    source->clip = nullptr;
    ReleaseClip(clip);
  }
}

void MusicManager::Start() {
  // Tracks render one at a time, when they are about to play (PlayClipForMatch), the end
  // screen's when the match is decided (Update).
  UpdateVolume();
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
    if (InputManager* input = InputManager::GetPrivateInstance(); input && input->inputState == InputState::GameOver) {
      // The end screen's music renders while the match's end plays out.
      if (Game* game = Game::GetPrivateInstance(); game && game->IsGameOver())
        AudioClips::Prefetch(game->Score().won ? "victory" : "lose");
      return;
    }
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
  // When a track is ready depends on the render thread: the draw is the music's own.
  if (pendingSong < 0 || pendingSong >= int(theClips.size()))
    pendingSong = UniformInt(Random::Music(), 0, int(theClips.size()) - 1);
  const std::string name = theClips[size_t(pendingSong)];
  // A name without a clip would be retried every frame: say so once and drop it.
  if (!AudioClips::Has(name)) {
    Log::Warning("Couldn't find sound: '" + name + "'");
    theClips.erase(theClips.begin() + pendingSong);
    pendingSong = -1;
    return;
  }
  // In the window only this track renders, in the background; it starts once it is there
  // rather than stall a frame.
  AudioClips::Prefetch(name);
  if (!AudioClips::IsReady(name)) return;
  matchSong = pendingSong;
  pendingSong = -1;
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
  const AudioClip* previous = source->clip;
  source->clip = clip;
  source->loop = false;
  source->volume = musicVolume();
  source->Play();
  if (previous != clip) ReleaseClip(previous);
}

std::string MusicManager::GetNextClip() {
  if (upNextClips.empty()) {
    upNextClips = theClips;
    // A track ends when the audio device has played it out, so the shuffle must not draw from
    // the rules' generator: the music's own one keeps a match a function of its seed and input.
    Shuffle(upNextClips, Random::Music());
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
  musicVolume() = value;
  if (HasPrivateInstance()) Instance().UpdateVolume();
}

void MusicManager::UpdateVolume() {
  if (AudioSource* source = audioSource.Get()) source->SetVolume(musicVolume());
}

void MusicManager::ReleaseClip(const AudioClip* clip) {
  if (!clip) return;
  std::string name = clip->name;
  if (Engine* e = Engine::Current(); e && e->audio) e->audio->Forget(*clip);
  AudioClips::Release(name);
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
