#include "content/audio/Sequencer.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <sstream>

#include "content/audio/Oscillator.h"
#include "content/audio/SvFilter.h"
#include "content/audio/SynthRandom.h"

namespace {
constexpr float TWO_PI = 6.28318530718f;

float MidiHz(int midi) { return 440.f * std::exp2(float(midi - 69) / 12.f); }

// A drum token is a single lower-case letter, while a note name needs at least two characters, so
// "c" is a drum hit and "c4" is a note.
bool IsDrum(const std::string& t) { return t.size() == 1 && std::string("ksohct").find(t[0]) != std::string::npos; }

std::vector<std::string> Split(const std::string& s, char sep) {
  std::vector<std::string> out;
  std::string cur;
  for (char c : s) {
    if (c == sep) {
      out.push_back(cur);
      cur.clear();
    } else {
      cur += c;
    }
  }
  out.push_back(cur);
  return out;
}

// One track's mono mix; tails that run past the end wrap round to the start, where the loop
// continues them.
struct Bus {
  std::vector<float>& out;
  int sr = 44100;
  void Add(size_t frame, float x) {
    size_t frames = out.size();
    if (frames == 0) return;
    // Brings back even a tail longer than the whole loop: with 1000 frames, frame 2010 lands on
    // 10. The empty test must come first, as a modulo by zero is undefined.
    if (frame >= frames) frame %= frames;
    out[frame] += x;
  }
};

// Slowly changing controls (filter cutoff, vibrato) are refreshed once per block of samples.
constexpr size_t CONTROL_BLOCK = 16;

// A note's own filter runs only when its cutoff moves; a fixed cutoff is applied once to the
// whole track, which sounds the same and costs far less under long chords.
void RenderNote(const Instrument& ins, int midi, float held, float gain, uint32_t seed, size_t start, Bus& mix) {
  float sr = float(mix.sr);
  float hz = MidiHz(midi);
  float hz2 = hz * std::exp2(float(ins.octave2) + ins.detuneCents / 1200.f);
  Oscillator o1(ins.wave, seed);
  Oscillator o2(ins.wave2, seed ^ 0x5bd1e995u);
  SvFilter filter;
  bool ownFilter = ins.lowpassHz > 0.f && ins.filterEnvHz > 0.f;
  float release = std::max(ins.release, 0.005f);
  size_t heldFrames = size_t(held * sr);
  size_t frames = heldFrames + size_t(release * sr);
  size_t attackFrames = size_t(ins.attack * sr);
  // Multiplying by this once per sample takes decaying to 1/e, about 0.37, after decay seconds,
  // without an exp call for each sample.
  float decayMul = std::exp(-1.f / (std::max(ins.decay, 1e-3f) * sr));
  float decaying = 1.f;  // falls from 1 towards 0 after the attack
  float levelAtRelease = 0.f;
  float bend = 1.f;
  float cut = ins.lowpassHz;
  for (size_t i = 0; i < frames; ++i) {
    float env;
    if (i < heldFrames) {
      if (i < attackFrames) {
        env = float(i) / float(attackFrames);
      } else {
        env = ins.sustainLevel + (1.f - ins.sustainLevel) * decaying;
        decaying *= decayMul;
      }
      // Stored while the note is held so that the release starts from the level really reached,
      // even when the note ends during its attack. A note too short for one held sample keeps 0
      // and stays silent.
      levelAtRelease = env;
    } else {
      float r = 1.f - float(i - heldFrames) / (release * sr);
      env = levelAtRelease * r * r;
    }
    if (i % CONTROL_BLOCK == 0) {
      float t = float(i) / sr;
      if (ins.vibratoSemitones > 0.f && t > ins.vibratoDelay) {
        // The vibrato deepens over a quarter of a second, and its sine counts from the end of the
        // delay, so it starts at zero and the pitch does not jump.
        float fadeIn = std::min(1.f, (t - ins.vibratoDelay) / 0.25f);
        bend = std::exp2(ins.vibratoSemitones * fadeIn * std::sin(TWO_PI * ins.vibratoHz * (t - ins.vibratoDelay)) / 12.f);
      }
      if (ins.filterEnvHz > 0.f) cut = ins.lowpassHz + ins.filterEnvHz * std::exp(-t / std::max(ins.decay, 1e-3f));
    }
    float x = o1.Next(hz * bend, ins.duty, sr);
    if (ins.wave2 != Waveform::None) x = x * (1.f - ins.mix2) + o2.Next(hz2 * bend, ins.duty, sr) * ins.mix2;
    if (ownFilter) x = filter.Process(x, cut, ins.resonance, sr).low;
    mix.Add(start + i, x * env * gain);
  }
}

void RenderDrum(char kind, float gain, uint32_t seed, size_t start, Bus& mix) {
  float sr = float(mix.sr);
  SynthRandom rnd(seed);
  SvFilter filter;
  OnePoleHighPass hp;
  float length = 0.f;
  switch (kind) {
    case 'k': length = 0.35f; break;
    case 's': length = 0.2f; break;
    case 'h': length = 0.05f; break;
    case 'o': length = 0.25f; break;
    case 'c': length = 1.2f; break;
    case 't': length = 0.3f; break;
    default: return;
  }
  size_t frames = size_t(length * sr);
  float phase = 0.f;
  for (size_t i = 0; i < frames; ++i) {
    float t = float(i) / sr;
    float x = 0.f;
    switch (kind) {
      case 'k': {
        // A sine whose pitch drops fast gives the punch; the click gives definition on small speakers.
        float hz = 45.f + 110.f * std::exp(-t / 0.03f);
        // The phase is summed sample by sample because hz falls from 155 Hz towards 45 Hz;
        // sin(TWO_PI * hz * t) would give the wrong pitch during the drop.
        phase += hz / sr;
        x = std::sin(TWO_PI * phase) * std::exp(-t / 0.12f);
        if (t < 0.003f) x += rnd.Bipolar() * 0.3f * (1.f - t / 0.003f);
        break;
      }
      case 't': {
        float hz = 95.f + 60.f * std::exp(-t / 0.05f);
        phase += hz / sr;
        x = std::sin(TWO_PI * phase) * std::exp(-t / 0.1f);
        break;
      }
      case 's': {
        phase += 185.f / sr;
        float tone = std::sin(TWO_PI * phase) * std::exp(-t / 0.03f) * 0.5f;
        float noise = hp.Process(rnd.Bipolar(), 1200.f, sr) * std::exp(-t / 0.055f);
        x = tone + noise * 0.8f;
        break;
      }
      case 'h':
      case 'o':
      case 'c': {
        float tau = kind == 'h' ? 0.012f : kind == 'o' ? 0.07f : 0.35f;
        float n = filter.Process(rnd.Bipolar(), 9000.f, 0.2f, sr).high;
        x = n * std::exp(-t / tau) * (kind == 'c' ? 0.6f : 0.45f);
        break;
      }
      default:
        break;
    }
    // Fades the last 64 samples in a straight line, since a hit can still sound when its length
    // runs out: 'c' has only fallen to exp(-1.2 / 0.35), about 3 percent, and a hard cut there
    // could click.
    if (i + 64 > frames) x *= float(frames - i) / 64.f;
    mix.Add(start + i, x * gain);
  }
}
}  // namespace

// Reads a letter, an optional # or b, an optional minus and exactly one digit: C4 gives (4 + 1) *
// 12 + 0 = 60, while C10 is refused. An accidental may cross the octave: Cb4 gives 59, the same as
// B3.
int Sequencer::NoteNumber(const std::string& token) {
  if (token.size() < 2) return -1;
  static const int base[7] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
  char letter = char(std::toupper(static_cast<unsigned char>(token[0])));
  if (letter < 'A' || letter > 'G') return -1;
  int pc = base[letter - 'A'];
  size_t i = 1;
  if (token[i] == '#') {
    ++pc;
    ++i;
  } else if (token[i] == 'b') {
    --pc;
    ++i;
  }
  if (i >= token.size()) return -1;
  bool negative = token[i] == '-';
  if (negative) ++i;
  if (i + 1 != token.size() || !std::isdigit(static_cast<unsigned char>(token[i]))) return -1;
  int octave = (token[i] - '0') * (negative ? -1 : 1);
  return (octave + 1) * 12 + pc;
}

std::string Sequencer::NoteName(int midi) {
  static const char* names[12] = {"C", "C#", "D", "D#", "E", "F", "F#", "G", "G#", "A", "A#", "B"};
  int octave = midi / 12 - 1;
  return std::string(names[((midi % 12) + 12) % 12]) + std::to_string(octave);
}

// For "C4:2 . - E4" the result is C4 at step 0 with length 3 and E4 at step 4, and *steps becomes
// 5. The number after a colon counts steps, a dot stretches the sounding event, and a dash is a
// rest.
std::vector<Sequencer::NoteEvent> Sequencer::ParsePattern(const std::string& pattern, int* steps) {
  std::vector<NoteEvent> events;
  std::istringstream in(pattern);
  std::string token;
  int step = 0;
  bool open = false;  // the last event is still sounding
  while (in >> token) {
    if (token == "|") continue;
    int repeat = 1;
    if (size_t colon = token.find(':'); colon != std::string::npos) {
      repeat = std::max(1, std::atoi(token.c_str() + colon + 1));
      token = token.substr(0, colon);
    }
    if (token == ".") {
      if (open) events.back().length += repeat;
      step += repeat;
      continue;
    }
    open = false;
    if (token != "-") {
      NoteEvent e;
      e.step = step;
      e.length = repeat;
      for (const std::string& part : Split(token, '+')) {
        if (IsDrum(part)) {
          e.keys.push_back(part[0]);
        } else if (int n = NoteNumber(part); n >= 0) {
          e.keys.push_back(n);
        }
      }
      if (!e.keys.empty()) {
        events.push_back(e);
        open = true;
      }
    }
    step += repeat;
  }
  if (steps) *steps = step;
  return events;
}

int Sequencer::TrackSteps(const Track& track) {
  int total = 0;
  // Has to skip the same bad indices as Render, or the repeat distance would no longer match the
  // sequence laid out there.
  auto count = [&](int p) {
    if (p < 0 || size_t(p) >= track.patterns.size()) return;
    int steps = 0;
    ParsePattern(track.patterns[size_t(p)], &steps);
    total += steps;
  };
  if (track.order.empty()) {
    for (size_t p = 0; p < track.patterns.size(); ++p) count(int(p));
  } else {
    for (int p : track.order) count(p);
  }
  return total;
}

int Sequencer::SongSteps(const Song& song) {
  int steps = 0;
  for (const Track& t : song.tracks) steps = std::max(steps, TrackSteps(t));
  return steps;
}

size_t Sequencer::FrameCount(const Song& song, int sampleRate) {
  return size_t(std::lround(double(SongSteps(song)) * StepSeconds(song) * sampleRate));
}

namespace {
// The track's patterns laid end to end in its order (all of them in turn when it gives none),
// each event's step counted from the start of the whole sequence.
std::vector<Sequencer::NoteEvent> TrackSequence(const Track& track) {
  std::vector<int> order = track.order;
  if (order.empty())
    for (size_t p = 0; p < track.patterns.size(); ++p) order.push_back(int(p));
  std::vector<Sequencer::NoteEvent> sequence;
  int at = 0;
  for (int p : order) {
    if (p < 0 || size_t(p) >= track.patterns.size()) continue;
    int steps = 0;
    for (Sequencer::NoteEvent e : Sequencer::ParsePattern(track.patterns[size_t(p)], &steps)) {
      e.step += at;
      sequence.push_back(std::move(e));
    }
    at += steps;
  }
  return sequence;
}

// One event of the track from the frame it starts at, held that long; every event moves the
// seed on once, and each of its keys takes a seed of its own.
void RenderEvent(const Track& track, const Sequencer::NoteEvent& e, size_t start, float held, uint32_t& seed,
                 Bus& mix) {
  seed = seed * 1664525u + 1013904223u;
  if (track.instrument.drums) {
    for (int k : e.keys) RenderDrum(char(k), track.gain, seed++, start, mix);
  } else {
    float g = track.gain / std::sqrt(float(e.keys.size()));
    for (int k : e.keys) RenderNote(track.instrument, k + track.transpose, held, g, seed++, start, mix);
  }
}
}  // namespace

std::vector<float> Sequencer::Render(const Song& song, int sampleRate) {
  const int songSteps = SongSteps(song);
  const float stepSec = StepSeconds(song);
  const size_t frames = FrameCount(song, sampleRate);
  std::vector<float> out(frames * 2, 0.f);
  std::vector<float> bus(frames, 0.f);
  uint32_t seed = SynthRandom::SeedFromName(song.name);

  for (const Track& track : song.tracks) {
    int trackSteps = TrackSteps(track);
    if (trackSteps <= 0) continue;
    std::fill(bus.begin(), bus.end(), 0.f);
    Bus mix{bus, sampleRate};
    // Lay the sequence out once, then repeat it to fill the song.
    const std::vector<NoteEvent> sequence = TrackSequence(track);
    for (int base = 0; base < songSteps; base += trackSteps) {
      for (const NoteEvent& e : sequence) {
        int step = base + e.step;
        if (step >= songSteps) break;
        size_t start = size_t(std::lround(double(step) * stepSec * sampleRate));
        float held = float(std::min(e.length, songSteps - step)) * stepSec;
        RenderEvent(track, e, start, held, seed, mix);
      }
    }
    const Instrument& ins = track.instrument;
    if (!ins.drums && ins.lowpassHz > 0.f && ins.filterEnvHz <= 0.f) {
      SvFilter filter;
      for (float& x : bus) x = filter.Process(x, ins.lowpassHz, ins.resonance, float(sampleRate)).low;
    }
    // Constant-power pan.
    float angle = (std::clamp(track.pan, -1.f, 1.f) + 1.f) * 0.25f * 3.14159265f;
    float left = std::cos(angle), right = std::sin(angle);
    for (size_t f = 0; f < frames; ++f) {
      out[f * 2] += bus[f] * left;
      out[f * 2 + 1] += bus[f] * right;
    }
  }

  // A ping-pong echo run twice round the loop, so the echoes of the last bars land on the first
  // ones and the clip repeats without a seam in its reverberation.
  size_t d = size_t(song.echoBeats * 60.f / song.bpm * float(sampleRate));
  if (song.echoSend > 0.f && d > 0 && d < frames) {
    std::vector<float> dl(d, 0.f), dr(d, 0.f);
    std::vector<float> wet(frames * 2, 0.f);
    size_t i = 0;
    for (int pass = 0; pass < 2; ++pass) {
      for (size_t f = 0; f < frames; ++f, i = (i + 1) % d) {
        float yl = dl[i], yr = dr[i];
        float in = (out[f * 2] + out[f * 2 + 1]) * 0.5f * song.echoSend;
        dl[i] = in + yr * song.echoFeedback;
        dr[i] = yl * song.echoFeedback;
        if (pass == 1) {
          wet[f * 2] = yl;
          wet[f * 2 + 1] = yr;
        }
      }
    }
    for (size_t i = 0; i < out.size(); ++i) out[i] += wet[i];
  }
  return out;
}


namespace {
// What one step of the sliced rendering does: notes until about this many samples of voices are
// made, or a block of one pass.
constexpr double SAMPLES_PER_SLICE = 3000;
constexpr size_t FRAMES_PER_SLICE = size_t(1) << 14;
}  // namespace

Sequencer::Slices::Slices(const Song& song, int sampleRate)
    : song_(song),
      sampleRate_(sampleRate),
      songSteps_(SongSteps(song)),
      stepSec_(StepSeconds(song)),
      frames_(FrameCount(song, sampleRate)),
      seed_(SynthRandom::SeedFromName(song.name)) {}

// Each stage is the matching loop of Render, cut into pieces that carry on where the last
// stopped, so that the samples come out the same to the bit.
bool Sequencer::Slices::Step() {
  switch (stage_) {
    case Stage::TrackStart: {
      // The song's buffers are made in steps of their own: a few megabytes each.
      if (out_.size() != frames_ * 2) {
        out_.assign(frames_ * 2, 0.f);
        return false;
      }
      if (bus_.size() != frames_) {
        bus_.assign(frames_, 0.f);
        return false;
      }
      if (track_ >= song_.tracks.size()) {
        stage_ = Stage::EchoStart;
        return false;
      }
      const Track& track = song_.tracks[track_];
      trackSteps_ = TrackSteps(track);
      if (trackSteps_ <= 0) {
        ++track_;
        return false;
      }
      std::fill(bus_.begin(), bus_.end(), 0.f);
      sequence_ = TrackSequence(track);
      base_ = 0;
      event_ = 0;
      stage_ = Stage::Notes;
      return false;
    }
    case Stage::Notes: {
      const Track& track = song_.tracks[track_];
      Bus mix{bus_, sampleRate_};
      // A slice is a few notes' worth of samples: one long chord may be as much work as a bar.
      for (double work = 0; work < SAMPLES_PER_SLICE && base_ < songSteps_;) {
        if (event_ >= sequence_.size() || base_ + sequence_[event_].step >= songSteps_) {
          base_ += trackSteps_;
          event_ = 0;
          continue;
        }
        const NoteEvent& e = sequence_[event_++];
        int step = base_ + e.step;
        size_t start = size_t(std::lround(double(step) * stepSec_ * sampleRate_));
        float held = float(std::min(e.length, songSteps_ - step)) * stepSec_;
        work += (double(held) + double(track.instrument.release) + 0.05) * sampleRate_ * double(e.keys.size());
        RenderEvent(track, e, start, held, seed_, mix);
      }
      if (base_ >= songSteps_) {
        const Instrument& ins = track.instrument;
        filter_ = SvFilter();
        at_ = 0;
        stage_ = !ins.drums && ins.lowpassHz > 0.f && ins.filterEnvHz <= 0.f ? Stage::Filter : Stage::Pan;
        float angle = (std::clamp(track.pan, -1.f, 1.f) + 1.f) * 0.25f * 3.14159265f;
        left_ = std::cos(angle);
        right_ = std::sin(angle);
      }
      return false;
    }
    case Stage::Filter: {
      const Instrument& ins = song_.tracks[track_].instrument;
      const size_t end = std::min(frames_, at_ + FRAMES_PER_SLICE);
      for (; at_ < end; ++at_)
        bus_[at_] = filter_.Process(bus_[at_], ins.lowpassHz, ins.resonance, float(sampleRate_)).low;
      if (at_ >= frames_) {
        at_ = 0;
        stage_ = Stage::Pan;
      }
      return false;
    }
    case Stage::Pan: {
      const size_t end = std::min(frames_, at_ + FRAMES_PER_SLICE);
      for (; at_ < end; ++at_) {
        out_[at_ * 2] += bus_[at_] * left_;
        out_[at_ * 2 + 1] += bus_[at_] * right_;
      }
      if (at_ >= frames_) {
        ++track_;
        stage_ = Stage::TrackStart;
      }
      return false;
    }
    case Stage::EchoStart: {
      bus_ = {};
      sequence_ = {};
      delay_ = size_t(song_.echoBeats * 60.f / song_.bpm * float(sampleRate_));
      if (!(song_.echoSend > 0.f && delay_ > 0 && delay_ < frames_)) {
        stage_ = Stage::Done;
        return true;
      }
      dl_.assign(delay_, 0.f);
      dr_.assign(delay_, 0.f);
      pass_ = 0;
      ring_ = 0;
      at_ = 0;
      stage_ = Stage::Echo;
      return false;
    }
    case Stage::Echo: {
      const size_t end = std::min(frames_, at_ + FRAMES_PER_SLICE);
      for (; at_ < end; ++at_, ring_ = (ring_ + 1) % delay_) {
        float yl = dl_[ring_], yr = dr_[ring_];
        float in = (out_[at_ * 2] + out_[at_ * 2 + 1]) * 0.5f * song_.echoSend;
        dl_[ring_] = in + yr * song_.echoFeedback;
        dr_[ring_] = yl * song_.echoFeedback;
        // The second pass reads each frame once, before its echo is added: the same sums as
        // Render's separate wet pass, without a second copy of the song.
        if (pass_ == 1) {
          out_[at_ * 2] += yl;
          out_[at_ * 2 + 1] += yr;
        }
      }
      if (at_ >= frames_) {
        at_ = 0;
        if (++pass_ == 2) {
          dl_ = {};
          dr_ = {};
          stage_ = Stage::Done;
          return true;
        }
      }
      return false;
    }
    case Stage::Done: return true;
  }
  return true;
}
