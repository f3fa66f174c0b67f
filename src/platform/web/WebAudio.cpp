/*
 * Plays clips through the browser's Web Audio: the C++ methods pass integer ids to JavaScript
 * functions that hold the real audio objects. Play takes a clip through BufferFor, which converts
 * its samples to float planes and reuses the result while the clip's stamp still matches, then
 * starts a voice on that buffer. Open has to set up Module.welkoAudio before the other calls use
 * it, and the destructor tears it down. A voice's end is worked out from the context's clock, not
 * from an event.
 */
#include "platform/web/WebAudio.h"

#include <emscripten.h>

#include <algorithm>
#include <vector>

#include "platform/Log.h"
#include "platform/headless/HeadlessAudio.h"

// The page's side: Module.welkoAudio holds the context, the buffers and the voices.
EM_JS(int, welko_audio_open, (), {
  var Ctx = typeof AudioContext !== 'undefined' ? AudioContext
          : typeof webkitAudioContext !== 'undefined' ? webkitAudioContext : null;
  if (!Ctx) return 0;
  var ctx;
  try { ctx = new Ctx(); } catch (e) { return 0; }
  var A = Module.welkoAudio = { ctx: ctx, master: ctx.createGain(), buffers: {}, voices: {} };
  A.master.connect(ctx.destination);
  // The first gesture lets the page sound; each later one also wakes a context the browser
  // suspended (a phone's audio interrupted by a call).
  function resume() { if (ctx.state !== 'running' && ctx.state !== 'closed') ctx.resume().catch(function () {}); }
  ['pointerdown', 'pointerup', 'keydown', 'touchend', 'click'].forEach(function (type) {
    // Listening in the capture phase lets the window see the gesture even if an element below
    // stops it from spreading.
    window.addEventListener(type, resume, true);
  });
  A.start = function (v) {
    // A buffer source can be started only once, so each start, including one after a pause, makes
    // a new source on the voice's lasting gain.
    var s = ctx.createBufferSource();
    s.buffer = v.buffer;
    s.loop = v.loop;
    s.connect(v.gain);
    var offset = v.offset;
    if (v.loop) offset = offset % v.buffer.duration;
    s.start(0, Math.min(offset, v.buffer.duration));
    v.source = s;
    // Backdated by the offset, so that the clock minus startedAt gives the place in the clip:
    // resumed at 2 s when the clock reads 10, it stores 8.
    v.startedAt = ctx.currentTime - offset;
  };
  A.halt = function (v) {
    if (!v.source) return;
    try { v.source.stop(); } catch (e) {}
    v.source.disconnect();
    v.source = null;
  };
  A.elapsed = function (v) { return v.paused || !v.source ? v.offset : ctx.currentTime - v.startedAt; };
  A.done = function (v) { return !v.loop && A.elapsed(v) >= v.buffer.duration; };
  A.drop = function (id) {
    var v = A.voices[id];
    if (!v) return;
    A.halt(v);
    v.gain.disconnect();
    delete A.voices[id];
  };
  return 1;
});

EM_JS(void, welko_audio_close, (), {
  var A = Module.welkoAudio;
  if (!A) return;
  for (var id in A.voices) A.drop(id);
  A.ctx.close();
  Module.welkoAudio = null;
});

// channels planes of frames floats each, one after the other.
EM_JS(int, welko_audio_buffer, (int id, int channels, int frames, int rate, const float* planes), {
  var A = Module.welkoAudio;
  var b;
  try { b = A.ctx.createBuffer(channels, frames, rate); } catch (e) { return 0; }
  for (var c = 0; c < channels; ++c) {
    // The pointer is a byte address and HEAPF32 counts floats, hence the shift by two. With 100
    // frames, channel 1 starts 100 floats after channel 0. The samples are copied, so the caller
    // may free the planes on return.
    var from = (planes >> 2) + c * frames;
    b.copyToChannel(HEAPF32.subarray(from, from + frames), c);
  }
  A.buffers[id] = b;
  return 1;
});

// Voices hold their own reference to the buffer, so those using it are dropped before the table
// entry goes.
EM_JS(void, welko_audio_forget, (int id), {
  var A = Module.welkoAudio;
  var b = A.buffers[id];
  if (!b) return;
  for (var v in A.voices) if (A.voices[v].buffer === b) A.drop(v);
  delete A.buffers[id];
});

EM_JS(void, welko_audio_play, (int voice, int buffer, float volume, int loop), {
  var A = Module.welkoAudio;
  // Voices that played out go, so the table stays small.
  for (var id in A.voices) if (A.done(A.voices[id])) A.drop(id);
  var g = A.ctx.createGain();
  g.gain.value = volume;
  g.connect(A.master);
  var v = A.voices[voice] = { buffer: A.buffers[buffer], gain: g, loop: !!loop, offset: 0, paused: false, source: null };
  A.start(v);
});

// An id without a voice, such as the 0 of a failed Play or one already swept away, is ignored.
EM_JS(void, welko_audio_stop, (int voice), { Module.welkoAudio.drop(voice); });

EM_JS(void, welko_audio_volume, (int voice, float volume), {
  var v = Module.welkoAudio.voices[voice];
  if (v) v.gain.gain.value = volume;
});

EM_JS(void, welko_audio_pause, (int voice, int paused), {
  var A = Module.welkoAudio;
  var v = A.voices[voice];
  if (!v || !!paused == v.paused) return;
  if (paused) {
    // The place must be read before the voice is marked paused and its source cleared, because
    // after either step elapsed returns the stored offset instead of the clock's.
    v.offset = A.elapsed(v);
    v.paused = true;
    A.halt(v);
  } else {
    v.paused = false;
    // A one-shot paused at its very end has nothing left to play and stays finished.
    if (!A.done(v)) A.start(v);
  }
});

EM_JS(int, welko_audio_playing, (int voice), {
  var A = Module.welkoAudio;
  var v = A.voices[voice];
  return v && !v.paused && !A.done(v) ? 1 : 0;
});

// Elapsed time of a loop keeps growing, so it is wrapped: 7 s into a 3 s loop gives 1. A one-shot
// is held at its length, and an unknown voice gives 0.
EM_JS(float, welko_audio_position, (int voice), {
  var A = Module.welkoAudio;
  var v = A.voices[voice];
  if (!v) return 0;
  var t = A.elapsed(v), len = v.buffer.duration;
  if (v.loop && len > 0) t = t % len;
  return Math.min(t, len);
});

EM_JS(void, welko_audio_master, (float volume), { Module.welkoAudio.master.gain.value = volume; });

std::unique_ptr<AudioBackend> WebAudio::Open() {
  // The constructor is private, which make_unique cannot reach.
  if (welko_audio_open()) return std::unique_ptr<AudioBackend>(new WebAudio());
  Log::Warning("Audio unavailable: this browser has no Web Audio");
  return std::make_unique<HeadlessAudio>();
}

WebAudio::~WebAudio() { welko_audio_close(); }

int WebAudio::BufferFor(const AudioClip& clip) {
  if (clip.samples.empty() || clip.channels <= 0 || clip.sampleRate <= 0) return 0;
  // The map is keyed by the clip's address, so the stamp decides whether the samples behind that
  // address are still those the buffer was made from.
  auto it = buffers_.find(&clip);
  if (it != buffers_.end()) {
    const Buffer& b = it->second;
    if (b.madeFrom.Matches(clip)) return b.id;
    welko_audio_forget(b.id);
    buffers_.erase(it);
  }
  const size_t channels = size_t(clip.channels);
  // A trailing partial frame is left out: 7 samples in 2 channels make 3 frames.
  const size_t frames = clip.samples.size() / channels;
  if (frames == 0) return 0;
  // Web Audio takes each channel apart, as floats.
  std::vector<float> planes(frames * channels);
  for (size_t c = 0; c < channels; ++c) {
    float* plane = planes.data() + c * frames;
    const int16_t* in = clip.samples.data() + c;
    // Interleaved samples are picked out one channel at a time; -32768 becomes -1 and 32767 lands
    // just under 1.
    for (size_t f = 0; f < frames; ++f) plane[f] = float(in[f * channels]) * (1.f / 32768.f);
  }
  Buffer b;
  b.madeFrom = AudioClipStamp::Of(clip);
  b.id = nextBuffer_++;
  if (!welko_audio_buffer(b.id, int(channels), int(frames), clip.sampleRate, planes.data())) {
    Log::Error("Couldn't make sound '" + clip.name + "' playable");
    // Nothing is stored on failure, so the next Play of the clip tries again under a new id.
    return 0;
  }
  buffers_[&clip] = b;
  return b.id;
}

void WebAudio::Forget(const AudioClip& clip) {
  auto it = buffers_.find(&clip);
  if (it == buffers_.end()) return;
  welko_audio_forget(it->second.id);  // stops the voices still playing it
  buffers_.erase(it);
}

int WebAudio::Play(const AudioClip& clip, float volume, bool loop) {
  const int buffer = BufferFor(clip);
  if (!buffer) return 0;
  const int voice = nextVoice_++;
  welko_audio_play(voice, buffer, std::clamp(volume, 0.f, 1.f), loop ? 1 : 0);
  return voice;
}

void WebAudio::Stop(int voice) { welko_audio_stop(voice); }

void WebAudio::SetVolume(int voice, float volume) { welko_audio_volume(voice, std::clamp(volume, 0.f, 1.f)); }

void WebAudio::SetPaused(int voice, bool paused) { welko_audio_pause(voice, paused ? 1 : 0); }

bool WebAudio::IsPlaying(int voice) const { return welko_audio_playing(voice) != 0; }

float WebAudio::Position(int voice) const { return welko_audio_position(voice); }

void WebAudio::SetMasterVolume(float volume) { welko_audio_master(std::clamp(volume, 0.f, 1.f)); }
