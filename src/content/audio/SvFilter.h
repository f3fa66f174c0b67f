#pragma once
// A state-variable filter (trapezoidal form, stable at every cutoff) with low-, band- and
// high-pass outputs, and a one-pole high-pass for removing rumble.
#include <algorithm>
#include <cmath>

class SvFilter {
 public:
  struct Out {
    float low = 0.f, band = 0.f, high = 0.f;
  };
  // resonance 0 (none) .. 1 (near self-oscillation).
  Out Process(float x, float cutoffHz, float resonance, float sr) {
    // The tangent is the costly part; most callers hold the cutoff for many samples.
    if (cutoffHz != mCutoff || resonance != mResonance) {
      mCutoff = cutoffHz;
      mResonance = resonance;
      float fc = std::clamp(cutoffHz, 20.f, sr * 0.45f);
      mG = std::tan(3.14159265f * fc / sr);
      mK = 2.f - 1.9f * std::clamp(resonance, 0.f, 1.f);
      mA1 = 1.f / (1.f + mG * (mG + mK));
    }
    float v3 = x - mIc2;
    float v1 = mA1 * mIc1 + mG * mA1 * v3;
    float v2 = mIc2 + mG * v1;
    mIc1 = 2.f * v1 - mIc1;
    mIc2 = 2.f * v2 - mIc2;
    return Out{v2, v1, x - mK * v1 - v2};
  }

 private:
  float mIc1 = 0.f;
  float mIc2 = 0.f;
  float mCutoff = -1.f;
  float mResonance = -1.f;
  float mG = 0.f;
  float mK = 2.f;
  float mA1 = 1.f;
};

class OnePoleHighPass {
 public:
  float Process(float x, float cutoffHz, float sr) {
    if (cutoffHz != mCutoff) {
      mCutoff = cutoffHz;
      mA = std::exp(-6.28318530718f * std::max(cutoffHz, 1.f) / sr);
    }
    float y = mA * (mY + x - mX);
    mX = x;
    mY = y;
    return y;
  }

 private:
  float mX = 0.f;
  float mY = 0.f;
  float mCutoff = -1.f;
  float mA = 0.f;
};
