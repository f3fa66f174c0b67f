/*
 * Sums a recipe's layers into one mono buffer, then runs the echo over the whole mix. A layer gets
 * a fresh oscillator and filters, and its samples pass through low-pass, high-pass, envelope and
 * gain in that order. The small helpers for start, count and echo tail are shared by the rendering
 * and by FrameCount, so a change to one of them moves both the sound and its predicted length.
 */
#include "content/audio/SfxSynth.h"

#include <algorithm>
#include <cmath>

#include "content/audio/Oscillator.h"
#include "content/audio/SvFilter.h"

namespace {
constexpr float SR = float(SfxSynth::SAMPLE_RATE);

float Envelope(const SfxLayer& l, float t) {
  // The attack rises straight to the punch level so the sustain does not start with a jump.
  if (t < l.attack) return (1.f + l.punch) * (l.attack > 0.f ? t / l.attack : 1.f);
  t -= l.attack;
  if (t < l.sustain) return 1.f + l.punch * (1.f - t / std::max(l.sustain, 1e-6f));
  t -= l.sustain;
  if (t < l.decay) {
    // A squared fall sounds like a natural ring-out rather than a linear fade.
    float r = 1.f - t / l.decay;
    return r * r;
  }
  return 0.f;
}

float PitchAt(const SfxLayer& l, float t) {
  float span = l.slideTime > 0.f ? l.slideTime : std::max(l.attack + l.sustain + l.decay, 1e-3f);
  float k = std::min(t / span, 1.f);
  // The slide interpolates the ratio, so equal times cover equal musical intervals: 200 to 800 Hz
  // passes 400 Hz halfway. Both ends must be above zero.
  float hz = l.startHz * std::pow(l.endHz / l.startHz, k);
  float semis = 0.f;
  if (!l.arpeggio.empty() && l.arpStep > 0.f) {
    size_t i = size_t(t / l.arpStep);
    i = l.arpLoop ? i % l.arpeggio.size() : std::min(i, l.arpeggio.size() - 1);
    semis += l.arpeggio[i];
  }
  if (l.vibratoSemitones != 0.f) semis += l.vibratoSemitones * std::sin(6.28318530718f * l.vibratoHz * t);
  return semis != 0.f ? hz * std::exp2(semis / 12.f) : hz;
}


// Where a layer starts and how many samples it lasts.
size_t LayerStart(const SfxLayer& l) { return size_t(l.delay * SR); }
size_t LayerCount(const SfxLayer& l) { return size_t((l.attack + l.sustain + l.decay) * SR) + 1; }
// The samples added after the layers for the echoes to ring out to about -40 dB (0 without echo).
size_t EchoTail(const SfxRecipe& recipe) {
  if (!(recipe.echoSeconds > 0.f && recipe.echoFeedback > 0.f)) return 0;
  size_t d = std::max<size_t>(1, size_t(recipe.echoSeconds * SR));
  // Counts the repeats until the feedback's power falls to 0.01: a feedback of 0.5 gives 6.64, so
  // 7. The 0.9 cap keeps the logarithm below zero and the tail at 44 repeats or fewer.
  int repeats = int(std::ceil(std::log(0.01f) / std::log(std::min(recipe.echoFeedback, 0.9f))));
  return d * size_t(std::max(repeats, 1));
}
}  // namespace

void SfxSynth::RenderLayer(const SfxLayer& l, uint32_t seed, std::vector<float>& out) {
  size_t start = LayerStart(l);
  size_t count = LayerCount(l);
  if (out.size() < start + count) out.resize(start + count, 0.f);
  Oscillator osc(l.wave, seed);
  SvFilter lowpass;
  OnePoleHighPass highpass;
  float len = std::max(l.attack + l.sustain + l.decay, 1e-3f);
  for (size_t i = 0; i < count; ++i) {
    float t = float(i) / SR;
    float duty = l.duty + l.dutySweep * t;
    float x = osc.Next(PitchAt(l, t), duty, SR);
    if (l.lowpassHz > 0.f) {
      float cut = l.lowpassHz;
      if (l.lowpassEndHz > 0.f) cut = l.lowpassHz * std::pow(l.lowpassEndHz / l.lowpassHz, std::min(t / len, 1.f));
      x = lowpass.Process(x, cut, l.resonance, SR).low;
    }
    if (l.highpassHz > 0.f) x = highpass.Process(x, l.highpassHz, SR);
    out[start + i] += x * Envelope(l, t) * l.gain;
  }
}

std::vector<float> SfxSynth::Render(const SfxRecipe& recipe, uint32_t seed) {
  std::vector<float> out;
  uint32_t layerSeed = seed;
  for (const SfxLayer& layer : recipe.layers) {
    RenderLayer(layer, layerSeed, out);
    // A new seed per layer keeps two noise layers from doubling the same noise; the unsigned
    // overflow simply wraps.
    layerSeed = layerSeed * 1664525u + 1013904223u;
  }
  if (size_t tail = EchoTail(recipe)) {
    size_t d = std::max<size_t>(1, size_t(recipe.echoSeconds * SR));
    out.resize(out.size() + tail, 0.f);
    // Must run forwards and in place: out[i - d] already holds its own echoes, so one pass gives
    // every repeat. At feedback 0.5 a click returns at 0.5, 0.25, 0.125.
    for (size_t i = d; i < out.size(); ++i) out[i] += out[i - d] * recipe.echoFeedback;
  }
  return out;
}

size_t SfxSynth::FrameCount(const SfxRecipe& recipe) {
  size_t frames = 0;
  for (const SfxLayer& layer : recipe.layers) frames = std::max(frames, LayerStart(layer) + LayerCount(layer));
  return frames + EchoTail(recipe);
}
