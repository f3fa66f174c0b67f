#pragma once
// A piece of music as a tiny tracker holds it: a tempo, and tracks whose patterns of note tokens
// are played in a given order by one instrument each.
//
// Pattern tokens, one per step (a sixteenth note at 4 steps per beat), separated by spaces:
//   C4, F#3, Bb5     a note (octave 4 holds middle C); "A3+C4+E4" is a chord
//   .                the note before goes on sounding
//   -                silence (the note before is released)
//   X:n              token X followed by n-1 holds (or n-1 rests for "-"), e.g. "G4:4", "-:8"
//   k s h o c t      drum hits (kick, snare, closed and open hat, crash, tom); "k+h" together
//   |                ignored; marks bars for the reader
#include <string>
#include <vector>

#include "content/audio/Waveform.h"

struct Instrument {
  Waveform wave = Waveform::Square;
  // A second oscillator, detuned for width or an octave apart for body; None = off.
  Waveform wave2 = Waveform::None;
  float detuneCents = 0.f;
  int octave2 = 0;
  float mix2 = 0.5f;
  float duty = 0.5f;
  float attack = 0.005f;
  float decay = 0.1f;
  float sustainLevel = 0.7f;
  float release = 0.08f;
  float lowpassHz = 0.f;  // 0 = open
  float filterEnvHz = 0.f;  // added to the cutoff at the note's start, fading with decay
  float resonance = 0.f;
  float vibratoSemitones = 0.f;
  float vibratoHz = 5.f;
  float vibratoDelay = 0.2f;
  bool drums = false;
};

struct Track {
  Instrument instrument;
  float gain = 1.f;
  float pan = 0.f;  // -1 left .. 1 right
  int transpose = 0;
  std::vector<std::string> patterns;
  std::vector<int> order;  // empty = every pattern once, in turn
};

struct Song {
  std::string name;
  float bpm = 120.f;
  int stepsPerBeat = 4;
  std::vector<Track> tracks;
  float echoBeats = 0.75f;
  float echoSend = 0.2f;
  float echoFeedback = 0.35f;
};
