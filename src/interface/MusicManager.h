#pragma once
// The one music player of a scene: whenever nothing plays it starts a random clip of the scene's
// music, until the match's end, when only the end screen's clip plays on. The music volume is
// class-wide.
#include <string>
#include <vector>

#include "core/MatchMusic.h"
#include "foundation/Singleton.h"

class AudioSource;
struct AudioClip;

class MusicManager : public Singleton<MusicManager>, public MatchMusic {
 public:
  // The music's volume in this session (0.2 until the stored value is read).
  static float& musicVolume();

  // The scene's music by clip name: a clip is only rendered when it is first played.
  std::vector<std::string> theClips;
  int matchSong = -1;
  Ref<AudioSource> audioSource;
  std::vector<std::string> upNextClips;
  bool isPaused = false;
  // The track drawn to play next, while it renders in the background; -1 when none.
  int pendingSong = -1;

  void PlayNextClip() override { PlayClipForMatch(-1); }
  void PlayClipForMatch(int clip);
  void PlayClip(const std::string& clipName);
  void PlayAudioClip(const AudioClip* clip);
  // Empty when the scene has no music.
  std::string GetNextClip();
  void Pause() override;
  std::string CurrentClipName() const;
  static void SetMusicVolume(float value);
  void UpdateVolume();

  void Awake() override;
  void OnEnable() override { UpdateVolume(); }
  void Start() override;
  void Update() override;
  // Quiet while a clip plays, until a little before it ends.
  int64_t QuietFrames(float dt, float unscaledDt) const override;
  void OnDestroy() override;
  void OnApplicationFocus(bool focused) override;
  void OnApplicationPause(bool paused) override;

 private:
  void SetPausedByApplication(bool paused);
  // Lets go of a music clip that stopped playing: only the track playing stays in memory.
  void ReleaseClip(const AudioClip* clip);
  // Whether this manager paused the player for the application (and so may resume it).
  bool pausedForApplication_ = false;
};
