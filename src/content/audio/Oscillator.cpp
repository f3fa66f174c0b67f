#include "content/audio/Oscillator.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr float TWO_PI = 6.28318530718f;

// Polynomial band-limited step: rounds off the jumps of square and saw so high notes do not
// fold back into audible whistles.
float PolyBlep(float t, float dt) {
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
}  // namespace

float Oscillator::Next(float hz, float duty, float sr) {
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
