/*
 * Plays clips through SDL_mixer, and falls back to a silent backend when no device opens. Play
 * fetches a clip's chunk from ChunkFor, which converts the samples at first use or after the clip
 * changed, then starts it on a free channel and hands out a voice id. Channels get reused, so the
 * voice methods go through ChannelOf before they touch the mixer. Position is worked out from
 * performance-counter times stored with the voice, not asked of the mixer.
 */
#include "platform/sdl/SdlAudio.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/Log.h"
#include "platform/headless/HeadlessAudio.h"

namespace {
// Clamps first, so out-of-range volumes stay within the mixer's 0 to 128: 0.5 gives 64, 1.7 gives
// 128.
int MixVolume(float v) { return int(std::lround(std::clamp(v, 0.f, 1.f) * MIX_MAX_VOLUME)); }
constexpr int kMaxMixChannels = 128;
}  // namespace

std::unique_ptr<AudioBackend> SdlAudio::Open() {
  std::unique_ptr<SdlAudio> audio(new SdlAudio());
  std::string error;
  if (audio->Init(error)) return audio;
  audio.reset();
  Log::Warning("Audio unavailable: " + error);
  return std::make_unique<HeadlessAudio>();
}

bool SdlAudio::Init(std::string& error) {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    error = SDL_GetError();
    return false;
  }
  if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
    error = Mix_GetError();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  // Set as soon as the device is open, since the destructor closes the device and the audio
  // subsystem only when this is true. Failures above this point undo their own steps.
  opened_ = true;
  int channels = 0;
  if (Mix_QuerySpec(&frequency_, &format_, &channels) == 0) {
    error = Mix_GetError();
    return false;  // the destructor closes the device
  }
  channels_ = channels;
  mixChannels_ = Mix_AllocateChannels(32);
  channelVoice_.assign(size_t(mixChannels_), 0);
  return true;
}

SdlAudio::~SdlAudio() {
  if (!opened_) return;
  // Order matters: channels stop first, chunks are freed while the mixer is still open, and the
  // sample buffers they point into go last, with the map.
  Mix_HaltChannel(-1);
  for (auto& [clip, c] : chunks_)
    if (c.chunk) Mix_FreeChunk(c.chunk);
  chunks_.clear();
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

float SdlAudio::Seconds(uint64_t ticks) const { return float(double(ticks) / double(SDL_GetPerformanceFrequency())); }

Mix_Chunk* SdlAudio::ChunkFor(const AudioClip& clip) {
  if (clip.samples.empty() || clip.channels <= 0 || clip.sampleRate <= 0) return nullptr;
  auto it = chunks_.find(&clip);
  if (it != chunks_.end()) {
    const Chunk& c = it->second;
    // The map is keyed by address, so the stamp tells whether the samples are still those the
    // chunk was made from.
    if (c.madeFrom.Matches(clip)) return c.chunk;
    if (c.chunk) Mix_FreeChunk(c.chunk);  // halts the channels still playing it
    chunks_.erase(it);
  }
  SDL_AudioCVT cvt;
  if (SDL_BuildAudioCVT(&cvt, AUDIO_S16SYS, Uint8(clip.channels), clip.sampleRate, format_, Uint8(channels_), frequency_) < 0) {
    Log::Error("Couldn't convert sound '" + clip.name + "': " + SDL_GetError());
    return nullptr;
  }
  Chunk c;
  c.madeFrom = AudioClipStamp::Of(clip);
  size_t bytes = clip.samples.size() * sizeof(int16_t);
  // SDL converts in place, so the buffer needs room for the largest intermediate size, len_mult
  // times the input. It is cut to the real result length afterwards.
  c.pcm.resize(bytes * size_t(std::max(cvt.len_mult, 1)));
  std::memcpy(c.pcm.data(), clip.samples.data(), bytes);
  cvt.buf = c.pcm.data();
  cvt.len = int(bytes);
  if (cvt.needed && SDL_ConvertAudio(&cvt) != 0) {
    Log::Error("Couldn't convert sound '" + clip.name + "': " + SDL_GetError());
    return nullptr;
  }
  c.pcm.resize(cvt.needed ? size_t(cvt.len_cvt) : bytes);
  c.chunk = Mix_QuickLoad_RAW(c.pcm.data(), Uint32(c.pcm.size()));
  if (!c.chunk) return nullptr;
  auto& stored = chunks_[&clip] = std::move(c);
  // Moving the vector keeps its buffer, so the chunk still points at it.
  return stored.chunk;
}

void SdlAudio::Forget(const AudioClip& clip) {
  auto it = chunks_.find(&clip);
  if (it == chunks_.end()) return;
  if (it->second.chunk) Mix_FreeChunk(it->second.chunk);  // halts the channels still playing it
  chunks_.erase(it);
}

int SdlAudio::Play(const AudioClip& clip, float volume, bool loop) {
  Mix_Chunk* chunk = ChunkFor(clip);
  if (!chunk) return 0;
  int channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
  // With no free channel the pool doubles, 32 to 64 to 128, and the play is tried once more. At
  // the limit the sound is dropped and 0 returned, which is never a voice id because ids start at
  // 1.
  if (channel < 0 && mixChannels_ < kMaxMixChannels) {
    mixChannels_ = Mix_AllocateChannels(std::min(mixChannels_ * 2, kMaxMixChannels));
    channelVoice_.resize(size_t(mixChannels_), 0);
    channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
  }
  if (channel < 0 || channel >= mixChannels_) return 0;
  // A channel keeps the volume of its previous voice, so each play must set it anew.
  Mix_Volume(channel, MixVolume(volume));
  int id = next_++;
  channelVoice_[size_t(channel)] = id;
  Voice v;
  v.channel = channel;
  v.length = clip.Length();
  v.loop = loop;
  v.startedAt = SDL_GetPerformanceCounter();
  voices_[id] = v;
  // Forget voices whose channel went to someone else, so the table stays small.
  for (auto it = voices_.begin(); it != voices_.end();) {
    if (it->first != id && ChannelOf(it->first) < 0) it = voices_.erase(it);
    else ++it;
  }
  return id;
}

// If voice 5 played on channel 3 and voice 9 was later given that channel, channelVoice_[3] is 9
// and voice 5 yields -1, so a stale id can't disturb the newer sound.
int SdlAudio::ChannelOf(int voice) const {
  auto it = voices_.find(voice);
  if (it == voices_.end()) return -1;
  int c = it->second.channel;
  if (c < 0 || c >= int(channelVoice_.size()) || channelVoice_[size_t(c)] != voice) return -1;
  return c;
}

void SdlAudio::Stop(int voice) {
  int c = ChannelOf(voice);
  if (c >= 0) {
    Mix_HaltChannel(c);
    channelVoice_[size_t(c)] = 0;
  }
  voices_.erase(voice);
}

void SdlAudio::SetVolume(int voice, float volume) {
  int c = ChannelOf(voice);
  if (c >= 0) Mix_Volume(c, MixVolume(volume));
}

void SdlAudio::SetPaused(int voice, bool paused) {
  int c = ChannelOf(voice);
  if (c < 0) return;
  Voice& v = voices_[voice];
  if (paused == v.paused) return;
  v.paused = paused;
  if (paused) {
    v.pausedAt = SDL_GetPerformanceCounter();
    Mix_Pause(c);
  } else {
    // Moves the start forward by the length of the pause: started at 100, paused at 150, resumed
    // at 190 gives 140, so at 200 the position is 60 ticks.
    v.startedAt += SDL_GetPerformanceCounter() - v.pausedAt;
    Mix_Resume(c);
  }
}

bool SdlAudio::IsPlaying(int voice) const {
  int c = ChannelOf(voice);
  if (c < 0) return false;
  // A paused voice counts as not playing, as in the silent backend.
  return !voices_.at(voice).paused && Mix_Playing(c) != 0;
}

float SdlAudio::Position(int voice) const {
  int c = ChannelOf(voice);
  if (c < 0) return 0;
  const Voice& v = voices_.at(voice);
  uint64_t now = v.paused ? v.pausedAt : SDL_GetPerformanceCounter();
  float t = Seconds(now - v.startedAt);
  // For a 2 second clip, 5 seconds after the start a looping voice is at 1 second, while a
  // non-looping one stays at 2.
  if (v.loop && v.length > 0) t = std::fmod(t, v.length);
  return std::min(t, v.length);
}

void SdlAudio::SetMasterVolume(float volume) { Mix_MasterVolume(MixVolume(volume)); }
