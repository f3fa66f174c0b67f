#pragma once
// One voice of a sound effect, in the manner of the classic retro effect generators: an
// oscillator with a pitch slide, vibrato and arpeggio, an attack/sustain/decay envelope with an
// optional punch, and a resonant low-pass plus a high-pass. Setters chain so a recipe reads as
// one line per layer.
#include <vector>

#include "content/audio/Waveform.h"

struct SfxLayer {
  Waveform wave = Waveform::Square;
  float startHz = 440.f;
  float endHz = 440.f;
  // Seconds over which the pitch glides (exponentially) from startHz to endHz; 0 = whole layer.
  float slideTime = 0.f;
  float duty = 0.5f;
  float dutySweep = 0.f;  // per second
  float vibratoSemitones = 0.f;
  float vibratoHz = 0.f;
  std::vector<float> arpeggio;  // semitone offsets, one per arpStep
  float arpStep = 0.f;
  bool arpLoop = false;
  float delay = 0.f;
  float attack = 0.002f;
  float sustain = 0.05f;
  float decay = 0.15f;
  float punch = 0.f;  // extra level at the start of the sustain, falling to 1
  float lowpassHz = 0.f;  // 0 = open
  float lowpassEndHz = 0.f;  // 0 = no sweep
  float resonance = 0.f;
  float highpassHz = 0.f;  // 0 = off
  float gain = 1.f;

  static SfxLayer Of(Waveform w) {
    SfxLayer l;
    l.wave = w;
    return l;
  }
  SfxLayer& Pitch(float from, float to, float overSeconds = 0.f) {
    startHz = from;
    endHz = to;
    slideTime = overSeconds;
    return *this;
  }
  SfxLayer& Hz(float hz) { return Pitch(hz, hz); }
  SfxLayer& Env(float a, float s, float d, float p = 0.f) {
    attack = a;
    sustain = s;
    decay = d;
    punch = p;
    return *this;
  }
  SfxLayer& Duty(float d, float sweep = 0.f) {
    duty = d;
    dutySweep = sweep;
    return *this;
  }
  SfxLayer& Vibrato(float semitones, float hz) {
    vibratoSemitones = semitones;
    vibratoHz = hz;
    return *this;
  }
  SfxLayer& Arp(std::vector<float> steps, float stepSeconds, bool loop = false) {
    arpeggio = std::move(steps);
    arpStep = stepSeconds;
    arpLoop = loop;
    return *this;
  }
  SfxLayer& LowPass(float from, float to = 0.f, float res = 0.f) {
    lowpassHz = from;
    lowpassEndHz = to;
    resonance = res;
    return *this;
  }
  SfxLayer& HighPass(float hz) {
    highpassHz = hz;
    return *this;
  }
  SfxLayer& At(float seconds) {
    delay = seconds;
    return *this;
  }
  SfxLayer& Gain(float g) {
    gain = g;
    return *this;
  }

  float Duration() const { return delay + attack + sustain + decay; }
};
