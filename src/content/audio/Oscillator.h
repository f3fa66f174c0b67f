#pragma once
// One band-limited oscillator: square (with duty), saw, sine, triangle, or sample-and-hold noise
// whose hold rate follows the pitch, so a noise layer can be tuned like a tone.
#include "content/audio/SynthRandom.h"
#include "content/audio/Waveform.h"

class Oscillator {
 public:
  Oscillator(Waveform wave, uint32_t seed) : mWave(wave), mRandom(seed) {}

  // Advances by one sample at frequency hz (sample rate sr) and returns a value in about [-1, 1].
  float Next(float hz, float duty, float sr);
  void SetPhase(float phase) { mPhase = phase; }

 private:
  Waveform mWave = Waveform::Sine;
  SynthRandom mRandom;
  float mPhase = 0.f;
  float mHeld = 0.f;
};
