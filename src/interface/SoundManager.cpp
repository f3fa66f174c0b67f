/*
 * Turns a sound name into a clip and then into a child object made from the sound template.
 * One-shots start through a delayed action and are scheduled for removal by clip length, while
 * loops start at once and stay in loopingSounds until they are stopped by clip name. The
 * class-wide volume is copied into each source as MakeSound builds it, so it has to be loaded
 * before the first sound for that sound to be heard at the stored level.
 */
#include "interface/SoundManager.h"

#include <algorithm>

#include "foundation/MonoExtensions.h"
#include "interface/MusicManager.h"
#include "persistence/SaveManager.h"
#include "platform/AudioClips.h"
#include "platform/AudioSource.h"
#include "platform/Log.h"

namespace {
void LogMissing(const std::string& name) { Log::Warning("Couldn't find sound: '" + name + "'"); }
}  // namespace

void SoundManager::Awake() {
  Singleton<SoundManager>::Awake();
  SetInstance(this);
}

void SoundManager::PlaySound(const std::string& soundName) {
  const AudioClip* clip = AudioClips::Find(soundName);
  if (!clip) {
    LogMissing(soundName);
    return;
  }
  Sound* sound = MakeSound(*clip, soundName + " Sound");
  if (!sound) return;
  // The delayed action holds a handle instead of the raw pointer, because the sound object may be
  // gone by the time it runs; Get() then yields null and nothing plays.
  Ref<Sound> ref(sound);
  // Started on the next frame, like every sound of this frame.
  MonoExtensions::CallActionDelayed(sound, [ref] {
    if (Sound* s = ref.Get())
      if (AudioSource* source = s->audioSource.Get()) source->Play();
  });
  // The floor keeps very short clips alive past their delayed start: a 0.1 second clip gets 0.3
  // seconds, a 2 second clip keeps its 2.
  MonoExtensions::DestroySelf(sound->object(), std::max(clip->Length(), MIN_SOUND_SECONDS));
}

void SoundManager::PlaySound(const AudioClip* clip) {
  // Only the name is passed on, so the clip is looked up again by name; a null clip is ignored
  // without a warning.
  if (clip) PlaySound(clip->name);
}

void SoundManager::PlayLoopSound(const std::string& soundName) {
  const AudioClip* clip = AudioClips::Find(soundName);
  // A loop that already plays this clip makes the request a no-op, so callers may repeat it
  // freely. Handles whose sound has been destroyed are skipped.
  for (const Ref<Sound>& r : loopingSounds)
    if (Sound* s = r.Get())
      if (AudioSource* source = s->audioSource.Get(); source && source->ClipName() == soundName) return;
  if (!clip) {
    LogMissing(soundName);
    return;
  }
  Sound* sound = MakeSound(*clip, soundName + " Sound");
  if (!sound) return;
  if (AudioSource* source = sound->audioSource.Get()) {
    source->loop = true;
    source->Play();
  }
  loopingSounds.emplace_back(sound);
}

void SoundManager::StopLoopSound(const std::string& soundName) {
  for (auto it = loopingSounds.begin(); it != loopingSounds.end(); ++it) {
    Sound* s = it->Get();
    AudioSource* source = s ? s->audioSource.Get() : nullptr;
    if (source && source->ClipName() == soundName) {
      Object::Destroy(s->object());
      // Erasing invalidates the iterator, so the loop must end here. One removal is enough, since
      // PlayLoopSound refuses a second loop of the same clip.
      loopingSounds.erase(it);
      return;
    }
  }
}

void SoundManager::SetSoundVolume(float value) {
  soundVolume = value;
  // The value is static and is kept even when no manager exists yet; Start applies it later.
  if (HasPrivateInstance()) Instance().UpdateSoundVolumes();
}

void SoundManager::LoadSoundValues() {
  AudioListener::SetVolume(0.4f);
  if (!SaveManager::HasKey("soundVolume")) SaveManager::SetInt("soundVolume", 70);
  // Stored as a whole percentage and used as a fraction: 70 becomes 0.7.
  SetSoundVolume(float(SaveManager::GetInt("soundVolume", 70)) / 100.f);
  if (!SaveManager::HasKey("musicVolume")) SaveManager::SetInt("musicVolume", 70);
  MusicManager::SetMusicVolume(float(SaveManager::GetInt("musicVolume", 70)) / 100.f);
}

void SoundManager::UpdateSoundVolumes() {
  for (const Ref<AudioSource>& r : audioSources)
    if (AudioSource* source = r.Get()) source->SetVolume(soundVolume);
}

Sound* SoundManager::MakeSound(const AudioClip& clip, const std::string& objectName) {
  auto* sound = Helpers::CreateInstance<Sound>(SOUND_TEMPLATE, object());
  if (!sound) return nullptr;
  sound->object()->name = objectName;
  if (AudioSource* source = sound->audioSource.Get()) {
    source->clip = &clip;
    source->volume = soundVolume;
  }
  return sound;
}
