#pragma once
// One band-limited oscillator: square (with duty), saw, sine, triangle, or sample-and-hold noise
// whose hold rate follows the pitch, so a noise layer can be tuned like a tone.
#include <algorithm>
#include <cmath>

#include "content/audio/SynthRandom.h"
#include "content/audio/Waveform.h"

class Oscillator {
 public:
  Oscillator(Waveform wave, uint32_t seed) : mWave(wave), mRandom(seed) {}

  // Inline: it runs once per sample per voice, the innermost loop of all synthesis.
  // Advances by one sample at frequency hz (sample rate sr) and returns a value in about [-1, 1].
  float Next(float hz, float duty, float sr);

 private:
  Waveform mWave = Waveform::Sine;
  SynthRandom mRandom;
  float mPhase = 0.f;
  float mHeld = 0.f;
};

namespace oscillator_detail {
constexpr float TWO_PI = 6.28318530718f;

// Polynomial band-limited step: rounds off the jumps of square and saw so high notes do not
// fold back into audible whistles.
inline float PolyBlep(float t, float dt) {
  if (t < dt) {
    t /= dt;
    return t + t - t * t - 1.f;
  }
  if (t > 1.f - dt) {
    t = (t - 1.f) / dt;
    return t * t + t + t + 1.f;
  }
  return 0.f;
}
}  // namespace oscillator_detail

inline float Oscillator::Next(float hz, float duty, float sr) {
  using namespace oscillator_detail;
  float dt = std::clamp(hz / sr, 0.f, 0.49f);
  float t = mPhase;
  float out = 0.f;
  switch (mWave) {
    case Waveform::Sine:
      out = std::sin(TWO_PI * t);
      break;
    case Waveform::Saw:
      out = 2.f * t - 1.f - PolyBlep(t, dt);
      break;
    case Waveform::Triangle:
      // Its harmonics fall off fast enough that the naive shape does not alias audibly.
      out = 4.f * std::fabs(t - 0.5f) - 1.f;
      break;
    case Waveform::Square: {
      float d = std::clamp(duty, 0.05f, 0.95f);
      out = t < d ? 1.f : -1.f;
      out += PolyBlep(t, dt);
      float t2 = t - d;
      if (t2 < 0.f) t2 += 1.f;
      out -= PolyBlep(t2, dt);
      // A narrow pulse spends most of its time low; removing its average keeps it off DC.
      out -= 2.f * d - 1.f;
      break;
    }
    case Waveform::Noise: {
      // Hold a random value for 1/16 of a period: low pitches rumble, high ones hiss.
      float steps = 16.f;
      if (std::floor((t + dt) * steps) != std::floor(t * steps) || t + dt >= 1.f) mHeld = mRandom.Bipolar();
      out = mHeld;
      break;
    }
    case Waveform::None:
      break;
  }
  mPhase += dt;
  if (mPhase >= 1.f) mPhase -= std::floor(mPhase);
  return out;
}
